#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include "app/application.h"
#include "app/command_line.h"
#include "app/information_request.h"
#include "app/program_folder.h"
#include "desktop/qt_busy_pointer.h"
#include "desktop/qt_file_dialogs.h"
#include "desktop/qt_help.h"
#include "desktop/qt_prompts.h"
#include "desktop/qt_regional.h"
#include "desktop/qt_sound.h"
#include "desktop/qt_text_measure.h"
#include "desktop/startup_probe.h"
#include "desktop/termination_signals.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/system_info.h"
#include "ui/dialogs/about_window.h"
#include "ui/widgets/separator_accessibility.h"
#include "ui/windows/desktop_printing.h"
#include "ui/windows/frame_style.h"
#include "ui/windows/main_window.h"

namespace {

// The help opens from the help folder that the start-up settles on (-H or the program's
// folder), so the help browser is made when help is first asked for.
class HelpOnDemand final : public grocella::Help {
public:
    explicit HelpOnDemand(const std::string& helpPath) : m_helpPath(helpPath) {}

    void showContext(int context) override { help().showContext(context); }
    void showContents() override { help().showContents(); }
    void showSearch() override { help().showSearch(); }
    void showUsingHelp() override { help().showUsingHelp(); }
    void quit() override {
        if (m_help)
            m_help->quit();
    }

private:
    grocella::QtHelp& help() {
        if (!m_help)
            m_help = std::make_unique<grocella::QtHelp>(
                QFile::decodeName(QByteArray::fromStdString(m_helpPath)));
        return *m_help;
    }

    const std::string& m_helpPath;
    std::unique_ptr<grocella::QtHelp> m_help;
};

} // namespace

int main(int argc, char* argv[]) {
    // --version and --help are answered before Qt starts, so they work without a display.
    if (const auto text = grocella::informationRequest(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return EXIT_SUCCESS;
    }

    QApplication qtApp(argc, argv);
    QApplication::setStyle(new grocella::FrameStyle);
    grocella::describeLinesAsSeparators();
    // With no organisation name the per-user data folder is ~/.local/share/Grocella/.
    QCoreApplication::setApplicationName(QStringLiteral("Grocella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("grocella"));
    // The hourglass stays until the start-up window has gone.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    grocella::QtPrompts prompts;
    grocella::QtSound sound;
    grocella::PosixFileSystem files;
    grocella::SystemClock clock;
    grocella::QtTextMeasure measure;
    grocella::QtBusyPointer pointer;
    grocella::QtFileDialogs dialogs(prompts);
    grocella::Application app(
        grocella::Services{prompts, sound, files, clock, measure, pointer, dialogs});
    app.regional = grocella::regionalFromLocale(QLocale::system());
    // The find command's developer access word is a value of the installation.
    if (const char* accessWord = std::getenv("GROCELLA_ACCESSWORD"))
        app.picking.setAccessWord(accessWord);
    HelpOnDemand help(app.HelpPath);
    app.setHelp(&help);

    grocella::MainWindow window(app, help);
    prompts.setParent(&window);
    dialogs.setParent(&window);
    measure.setFont(window.listFont());
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        !cache.isEmpty())
        measure.useCache(cache + QStringLiteral("/text-measures"));
    QObject::connect(&window, &grocella::MainWindow::listFontChanged,
                     [&measure](const QFont& font) { measure.setFont(font); });

    // The arguments are taken as the bytes they came in, so that folder names reach the file
    // system unchanged.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    const std::string appPath = grocella::programDataFolder(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), files);
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    app.setDefaultDataPath(QFile::encodeName(userData).toStdString() + "/");

    // The start-up window shows while the program reads its settings and the catalogue, and
    // serves as the About box afterwards.
    const grocella::PosixSystemInfo systemInfo;
    grocella::AboutWindow about(systemInfo, app.version, appPath, &window);
    QObject::connect(&about, &grocella::AboutWindow::startupHidden, [&app] {
        QGuiApplication::restoreOverrideCursor();
        app.finishStartup();
    });
    window.setAboutWindow(&about);
    about.showStartup();

    if (!app.start(
            appPath, commandLine,
            grocella::readPassPhrase(std::getenv(grocella::kPassPhraseVariable), files, appPath))) {
        // Too many errors while starting: the program ends.
        QGuiApplication::restoreOverrideCursor();
        return EXIT_FAILURE;
    }

    // From here on the session's end and a lost display save what File -> Exit saves.
    const grocella::TerminationSignals termination([&window] { window.endWithoutQuestions(false); },
                                                   [&window] { window.endWithoutQuestions(true); });

    grocella::DesktopPrinting printing;
    printing.attach(app, window, dialogs, help);
    window.load();
    window.show();
    window.activateWindow();
    about.finishStartup();
    grocella::reportStartupWhenIdle();
    const int status = QApplication::exec();
    measure.keepMeasures();
    // A list copied to the clipboard is handed to the desktop's clipboard keeper as the
    // application is taken apart, so that it can still be pasted after the end.
    if (QGuiApplication::clipboard()->ownsClipboard())
        return status;
    // The exit has written and synced everything the session keeps and closed the log; taking
    // the windows and tables apart one by one would only delay the end.
    std::fflush(nullptr);
    std::_Exit(status);
}
