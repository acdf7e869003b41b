#pragma once

#include <memory>

#include "desktop/qt_clipboard.h"
#include "desktop/qt_print_device.h"
#include "desktop/qt_print_dialog.h"
#include "desktop/qt_print_preview.h"

namespace grocella {

class Application;
class FileDialogs;
class Help;
class MainWindow;
class PrintProgressWindow;
class DesktopPageDefinition;

// The desktop's side of printing: the printer (or its PDF stand-in), the preview, the progress
// window and the print dialogs, handed to the application once it has started; and the
// clipboard that the list laid out as for printing is copied to.
class DesktopPrinting {
public:
    DesktopPrinting();
    ~DesktopPrinting();
    DesktopPrinting(const DesktopPrinting&) = delete;
    DesktopPrinting& operator=(const DesktopPrinting&) = delete;

    // After app.start: the PDF stand-in lies in the data folder, the Printing menu takes over
    // the print file's caption and the hint line tells where PDF pages go.
    void attach(Application& app, MainWindow& window, FileDialogs& fileDialogs, Help& help);

    QtPrintDevice& printer() { return m_printer; }
    QtPreviewSurface& preview() { return m_preview; }
    PrintProgressWindow& progress() { return *m_progress; }
    QtPrintDialog& printDialog() { return m_printDialog; }

private:
    QtPrintDevice m_printer;
    QtPreviewSurface m_preview;
    QtPrintDialog m_printDialog{m_printer};
    QtClipboard m_clipboard;
    PrintProgressWindow* m_progress = nullptr; // a child of the main window
    std::unique_ptr<DesktopPageDefinition> m_pageDefinition;
};

} // namespace grocella
