#include <cstdlib>
#include <string>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_regional.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_text_measure.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    // With no organisation name the per-user data folder is ~/.local/share/Grocella/.
    QCoreApplication::setApplicationName(QStringLiteral("Grocella"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Grocella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("grocella"));

    grocella::QtPrompts prompts;
    grocella::QtSound sound;
    grocella::PosixFileSystem files;
    grocella::SystemClock clock;
    grocella::QtTextMeasure measure;
    grocella::QtBusyPointer pointer;
    grocella::QtFileDialogs dialogs(prompts);
    grocella::Application app(grocella::Services{prompts, sound, files, clock, measure, pointer, dialogs});
    app.regional = grocella::regionalFromLocale(QLocale::system());
    // The find command's developer access word is a value of the installation.
    if (const char* accessWord = std::getenv("GROCELLA_ACCESSWORD"))
        app.picking.setAccessWord(accessWord);

    grocella::MainWindow window(app);
    prompts.setParent(&window);
    dialogs.setParent(&window);
    measure.setFont(window.listFont());

    // The arguments are taken as the bytes they came in, so that folder names reach the file
    // system unchanged.
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    const std::string appPath =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    app.setDefaultDataPath(QFile::encodeName(userData).toStdString() + "/");
    app.start(appPath, commandLine,
              grocella::readPassPhrase(std::getenv(grocella::kPassPhraseVariable), files, appPath));

    window.load();
    window.show();
    return QApplication::exec();
}
