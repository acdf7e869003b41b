#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "printing/page_dialog.h"
#include "printing/print_list.h"

class QWidget;

namespace grocella {

class Application;
class Help;
class PageDialogWindow;
class QtPagePrinter;
class QtPrintDevice;

// The page definition of the desktop: the default printer's description, and the page dialog
// opened on the page as the printer measures it. The dialog and its printer are made when the
// page is first defined.
class DesktopPageDefinition final : public PageDefinition {
public:
    DesktopPageDefinition(Application& app, QtPrintDevice& device, Help& help, QWidget* parent);
    ~DesktopPageDefinition() override;

    std::string defaultPrinter() override;
    void definePage() override;

private:
    // Prints the dialog's test sheet as a print run of its own; false when it did not begin.
    bool printTestSheet(const std::function<TestSheet(std::int16_t LinesPerPage)>& sheet);

    Application& m_app;
    QtPrintDevice& m_device;
    Help& m_help;
    QWidget* m_parent;
    std::unique_ptr<QtPagePrinter> m_printer;
    PageDialogWindow* m_dialog = nullptr; // a child of the main window
};

} // namespace grocella
