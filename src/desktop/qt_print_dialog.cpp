/*
 * Runs Qt's print dialog in two roles, to print and to choose a printer, both on the QPrinter that
 * the print device draws with. What the user picks therefore holds for the next document without
 * being passed back. The answers carry only a cancel error or, for printing, whether the text file
 * box is ticked.
 */
#include "desktop/qt_print_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/file_dialogs.h"
#include "desktop/qt_print_device.h"
#include "desktop/qt_text.h"

namespace grocella {

namespace {

// The print dialog without page ranges, selection or current page: the list prints whole.
void printWhole(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
}

} // namespace

void QtPrintDialog::addHelpButton(QDialog& dialog, int context) {
    if (!m_showHelp)
        return;
    // The button box is looked up among the dialog's children; a dialog without one simply gets no
    // Help button.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    buttons->addButton(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    // The dialog is the connection's context, so the handler goes when the dialog does.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                     [this, context] { m_showHelp(context); });
}

PrintDialogAnswer QtPrintDialog::showPrint(const PrintDialogRequest& request) {
    QPrintDialog dialog(&m_device.printer(), m_parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    printWhole(dialog);
    // The dialog owns the box, so its state has to be read before the dialog leaves scope.
    auto* toTextFile = new QCheckBox(QStringLiteral("Print to text &file"), &dialog);
    toTextFile->setObjectName(QStringLiteral("printToTextFile"));
    if (QLayout* layout = dialog.layout())
        layout->addWidget(toTextFile);
    addHelpButton(dialog, request.helpContext);
    PrintDialogAnswer answer;
    // On cancel the box is not read, and toFile keeps its initial value.
    if (dialog.exec() != QDialog::Accepted)
        answer.error = FileDialogErr::Cancel;
    else
        answer.toFile = toTextFile->isChecked();
    return answer;
}

PrinterSetupAnswer QtPrintDialog::showPrinterSetup(const PrinterSetupRequest& request) {
    QPrintDialog dialog(&m_device.printer(), m_parent);
    dialog.setObjectName(QStringLiteral("printerSetupDialog"));
    dialog.setWindowTitle(fromCp1252(request.title));
    printWhole(dialog);
    // The dialog chooses the printer here; it prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    addHelpButton(dialog, request.helpContext);
    PrinterSetupAnswer answer;
    if (dialog.exec() != QDialog::Accepted)
        answer.error = FileDialogErr::Cancel;
    return answer;
}

} // namespace grocella
