/*
 * Builds the printing windows and hands them, with the printer and the clipboard, to the
 * application. attach must run before progress() is used, since that dereferences a pointer which
 * is null until then. The callbacks set here hold app and help by reference, so both must outlive
 * them.
 */
#include "ui/windows/desktop_printing.h"

#include <QFile>

#include "app/application.h"
#include "desktop/qt_text.h"
#include "platform/help.h"
#include "ui/dialogs/print_progress_window.h"
#include "ui/windows/desktop_page_definition.h"
#include "ui/windows/main_window.h"

namespace grocella {

namespace {

// What a screen reader calls the print progress window's bar.
constexpr int kProgressBarName = 687;

} // namespace

DesktopPrinting::DesktopPrinting() = default;

DesktopPrinting::~DesktopPrinting() = default;

void DesktopPrinting::attach(Application& app, MainWindow& window, FileDialogs& fileDialogs,
                             Help& help) {
    m_progress =
        new PrintProgressWindow(fromCp1252(app.reporter.MsgText(kProgressBarName)), &window);
    m_pageDefinition = std::make_unique<DesktopPageDefinition>(app, m_printer, help, &window);
    m_preview.setParent(&window);
    m_printDialog.setParent(&window);
    m_printDialog.setHelpHandler([&help](int context) { help.showContext(context); });
    // No separator is added, so DataPath must end in one: /data/ gives /data/SHOPPING.PDF.
    m_printer.setDefaultPdfFile(QFile::decodeName(QByteArray::fromStdString(app.DataPath)) +
                                QStringLiteral("SHOPPING.PDF"));
    m_printer.notice = [&app](const std::string& text) { app.reporter.HINT(text); };

    app.attachPrinting(
        {m_printer, m_preview, *m_progress, m_printDialog, fileDialogs, app.services.files},
        *m_pageDefinition);
    app.setClipboard(&m_clipboard);
    // printEngine is looked up when the user cancels, not here.
    m_progress->cancelRequested = [&app] { app.printEngine->requestCancel(); };
    // Comes last, when the application already has its printer and page definition.
    window.commands().printingAttached();
}

} // namespace grocella
