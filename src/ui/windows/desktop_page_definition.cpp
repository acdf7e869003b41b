/*
 * Opens the page dialog on a fresh measurement of the page and prints the dialog's test sheet
 * through the print engine. definePage makes the dialog once, then at each call loads the current
 * font into the device, measures, and hands the result over; the dialog calls back into
 * printTestSheet. The callbacks hold this object, so it must outlive the dialog's use of them.
 */
#include "ui/windows/desktop_page_definition.h"

#include <exception>

#include "app/application.h"
#include "platform/help.h"
#include "desktop/qt_page_printer.h"
#include "desktop/qt_print_device.h"
#include "printing/page_geometry.h"
#include "printing/print_engine.h"
#include "ui/dialogs/page_dialog_window.h"

namespace grocella {

DesktopPageDefinition::DesktopPageDefinition(Application& app, QtPrintDevice& device, Help& help,
                                             QWidget* parent)
    : m_app(app), m_device(device), m_help(help), m_parent(parent) {}

// Defined here, where QtPagePrinter is a complete type, as unique_ptr needs it to delete one.
DesktopPageDefinition::~DesktopPageDefinition() = default;

std::string DesktopPageDefinition::defaultPrinter() {
    // The description the dialog stores in PrtDevice, so that an unchanged printer compares
    // equal at the next print.
    return defaultPrinterDescription();
}

void DesktopPageDefinition::definePage() {
    PrintEngine& engine = *m_app.printEngine;
    if (!m_dialog) {
        m_printer = std::make_unique<QtPagePrinter>();
        m_dialog = new PageDialogWindow(m_app, *m_printer, engine.PreviewOn, m_parent);
        QObject::connect(m_dialog, &PageDialogWindow::helpRequested, m_parent,
                         [this](int context) { m_help.showContext(context); });
        m_dialog->printTestSheet = [this](const auto& sheet) { return printTestSheet(sheet); };
    }
    // The page as the printer measures it with the printer font of the settings.
    m_device.setFontName(m_app.settings.PrtFontName);
    m_device.setFontSize(m_app.settings.PrtFontSize);
    // A copy, so measuring for the dialog leaves the engine's own geometry as it is.
    PageGeometry geometry = engine.geometry();
    try {
        PrtSizeCalc(m_device, m_app.settings, m_app.reporter, false, geometry);
    } catch (const ColumnCountError&) {
        m_app.reporter.ErrorRoutine("PrtSizeCalc", RunError{ColumnCountError::number, ""});
    }
    m_dialog->definePage(m_printer->state(), geometry);
}

bool DesktopPageDefinition::printTestSheet(
    const std::function<TestSheet(std::int16_t LinesPerPage)>& sheet) {
    PrintEngine& engine = *m_app.printEngine;
    engine.PrtCtl(PRT_BEGIN);
    if (engine.PrintStatus != 0)
        return false;
    // Built only after PRT_BEGIN has succeeded, with the lines per page the engine holds at that
    // point.
    const TestSheet page = sheet(engine.geometry().LinesPerPage);
    engine.PrintHeading = page.heading;
    for (const std::string& line : page.lines)
        engine.PrtCtl(PRT_LINE, line);
    engine.PrtCtl(PRT_END);
    return true;
}

} // namespace grocella
