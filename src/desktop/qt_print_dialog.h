#pragma once

#include <functional>

#include "printing/print_interfaces.h"

class QDialog;
class QWidget;

namespace grocella {

class QtPrintDevice;

// The print dialog and the printer setup dialog over QPrintDialog, on the printer that
// printing draws on. Choosing Qt's PDF printer sends the pages to a PDF file; the box "Print
// to text file" asks for the print file instead.
class QtPrintDialog final : public PrintDialog {
public:
    explicit QtPrintDialog(QtPrintDevice& device) : m_device(device) {}

    void setParent(QWidget* parent) { m_parent = parent; }
    // Opens a help context; without it the dialogs show no Help button.
    void setHelpHandler(std::function<void(int context)> showHelp) {
        m_showHelp = std::move(showHelp);
    }

    PrintDialogAnswer showPrint(const PrintDialogRequest& request) override;
    PrinterSetupAnswer showPrinterSetup(const PrinterSetupRequest& request) override;

private:
    void addHelpButton(QDialog& dialog, int context);

    QtPrintDevice& m_device;
    QWidget* m_parent = nullptr;
    std::function<void(int context)> m_showHelp;
};

} // namespace grocella
