/*
 * Drives the open and save dialogs through QtFileDialogs as a user would and checks the answer
 * handed back to the caller. A test first registers what the user does with whenShown and then
 * calls showOpen or showSave, which returns after that callback has accepted or rejected the modal
 * dialog. The callback must therefore be registered before the call, and it must end the dialog.
 * The tests share one temporary folder, one set of scripted prompts and one QtFileDialogs, so
 * recorded prompts carry over from test to test unless they are cleared.
 */
#include <functional>
#include <string>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/file_dialogs.h"
#include "desktop/qt_file_dialogs.h"
#include "support/core_fixture.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

// The open and save dialogs as the core reaches them, through QtFileDialogs.
class TestFileDialogs : public QObject {
    Q_OBJECT

private:
    // Runs what the user does once the modal window of type Window is up.
    template <typename Window> static void whenShown(std::function<void(Window*)> user) {
        test::whenModalShows<Window>(user);
    }
    static void typeName(QFileDialog* dialog, const QString& name) {
        // The object name belongs to the dialog that Qt draws with its own widgets. A native
        // platform dialog has no such child, and the lookup would give null.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    }
    // What the dialog's Open or Save button does.
    static void accept(QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); }
    static void touch(const QString& path) {
        QFile file(path);
        // WriteOnly creates the file or empties an existing one, so init can run again over the
        // files of an earlier test. A failed check returns from touch, not from its caller.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Gives the path as bytes in the file system's encoding. The trailing slash counts in the
    // length that the test of the size limit works out.
    std::string folder() const { return QFile::encodeName(m_dir.path() + u'/').toStdString(); }
    FileDialogRequest fetchRequest() const {
        FileDialogRequest request;
        request.title = "Fetch Shopping List";
        // Labels and patterns alternate between the bars, so this makes three filters. The dialog
        // is expected to open on the first.
        request.filter =
            "Shpng List Files (*.SML)|*.SML|ASCII Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
        request.defaultExt = "SML";
        request.initialFolder = folder();
        // The offered name lets a test accept the open dialog without typing anything.
        request.fileName = "week.sml";
        request.fileMustExist = true;
        request.showHelp = true;
        request.helpContext = 124;
        return request;
    }
    // The Help button is not asked for here, and the second half of the help test relies on that.
    FileDialogRequest saveRequest() const {
        FileDialogRequest request;
        request.title = "Save Shopping List As";
        request.filter = "Shpng List Files (*.SML)|*.SML|All Files (*.*)|*.*";
        request.defaultExt = "SML";
        request.initialFolder = folder();
        request.fileName = "SHOPPING.SML";
        request.pathMustExist = true;
        request.overwritePrompt = true;
        return request;
    }

    QTemporaryDir m_dir;
    grocella::test::ScriptedPrompts m_prompts;
    // Built from m_prompts, so it must stay declared below it: members are constructed in the
    // order of their declaration.
    QtFileDialogs m_dialogs{m_prompts};

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        // Two of the four names match *.SML, and week.sml does so only when letter case is
        // ignored. README has no dot, which is the kind of name a literal *.* pattern would leave
        // out in Qt.
        for (const char* name : {"week.sml", "Party.SML", "notes.TXT", "README"})
            touch(m_dir.filePath(QLatin1String(name)));
        // The help test installs a handler that refers to one of its local variables, so the
        // handler is dropped before the next test starts.
        m_dialogs.setHelpHandler({});
    }

    void filtersBecomeQtFiltersWithAnAllFilesPatternThatMatchesEveryName() {
        const QStringList filters = qtNameFilters(parseFileFilter(fetchRequest().filter));
        // The pattern *.* turns into a plain *, because Qt takes the dot literally and would hide
        // names without one.
        QCOMPARE(filters, (QStringList{QStringLiteral("Shpng List Files (*.SML)"),
                                       QStringLiteral("ASCII Files (*.TXT)"),
                                       QStringLiteral("All Files (*)")}));
        // Semicolons between patterns become spaces, the separator Qt expects inside the brackets.
        QCOMPARE(qtNameFilters(parseFileFilter("Lists|*.SML;*.LST")),
                 QStringList{QStringLiteral("Lists (*.SML *.LST)")});
    }

    void theOpenDialogShowsTheRequestAndGivesTheChosenPathAndName() {
        whenShown<QFileDialog>([this](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Fetch Shopping List"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Shpng List Files (*.SML)"));
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(m_dir.path()).canonicalPath());
            // The list patterns match without regard to letter case.
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            // The file model reads the folder in the background, so the count is awaited. The two
            // rows are week.sml and Party.SML.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                     QStringLiteral("week.sml"));
            accept(dialog);
        });
        const FileDialogAnswer answer = m_dialogs.showOpen(fetchRequest());
        QCOMPARE(answer.error, 0);
        QCOMPARE(QFileInfo(QFile::decodeName(answer.path.c_str())).canonicalFilePath(),
                 QFileInfo(m_dir.filePath(QStringLiteral("week.sml"))).canonicalFilePath());
        QCOMPARE(QString::fromStdString(answer.title), QStringLiteral("week.sml"));
    }

    void cancellingGivesTheCancelError() {
        whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        const FileDialogAnswer answer = m_dialogs.showOpen(fetchRequest());
        QCOMPARE(answer.error, FileDialogErr::Cancel);
        QVERIFY(answer.path.empty());
    }

    void aSavedNameWithoutExtensionGetsTheDefaultOne() {
        whenShown<QFileDialog>([](QFileDialog* dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // The overwrite question is left switched on, but party2.SML does not exist in the
            // folder, so accepting the name is not held up by it.
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            typeName(dialog, QStringLiteral("party2"));
            accept(dialog);
        });
        const FileDialogAnswer answer = m_dialogs.showSave(saveRequest());
        QCOMPARE(answer.error, 0);
        QCOMPARE(QString::fromStdString(answer.title), QStringLiteral("party2.SML"));
    }

    void aNameInAMissingFolderKeepsTheSaveDialogOpen() {
        // The prompts outlive a single test and init does not empty them, so they are cleared here
        // for the count of one below to hold.
        m_prompts.boxes.clear();
        whenShown<QFileDialog>([](QFileDialog* dialog) {
            typeName(dialog, QStringLiteral("missing/x.SML"));
            accept(dialog);
            // Accepting has returned and the dialog is still up, so the refused name did not close
            // it. The reject that follows is what lets showSave return.
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        const FileDialogAnswer answer = m_dialogs.showSave(saveRequest());
        QCOMPARE(m_prompts.boxes.size(), std::size_t{1});
        QVERIFY(m_prompts.boxes[0].text.find("does not exist") != std::string::npos);
        QCOMPARE(m_prompts.boxes[0].flags, 48);
        QCOMPARE(answer.error, FileDialogErr::Cancel);
    }

    void aPathLongerThanTheRoomAllowedIsADialogError() {
        whenShown<QFileDialog>([](QFileDialog* dialog) { accept(dialog); });
        FileDialogRequest request = fetchRequest();
        // The limit covers the folder with its slash and the 8 letters of the name, which leaves
        // no room for the closing NUL. With a folder of 20 bytes the limit is 28, while the path
        // and its NUL need 29.
        request.maxFileSize = static_cast<int>(folder().size() + 8); // "week.sml" and its NUL
        const FileDialogAnswer answer = m_dialogs.showOpen(request);
        QCOMPARE(answer.error, FileDialogErr::BufferTooSmall);
        QVERIFY(!answer.message.empty());
    }

    void theHelpButtonOpensTheRequestsContext() {
        int opened = 0;
        m_dialogs.setHelpHandler([&opened](int context) { opened = context; });
        whenShown<QFileDialog>([](QFileDialog* dialog) {
            auto* help = dialog->findChild<QPushButton*>(QStringLiteral("helpButton"));
            QVERIFY(help);
            QTest::mouseClick(help, Qt::LeftButton);
            // The dialog is still open after the click on Help, so it has to be rejected for
            // showOpen to return.
            dialog->reject();
        });
        m_dialogs.showOpen(fetchRequest());
        QCOMPARE(opened, 124);

        // Without a Help button asked for, none is shown.
        whenShown<QFileDialog>([](QFileDialog* dialog) {
            QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("helpButton")));
            dialog->reject();
        });
        m_dialogs.showSave(saveRequest());
    }
};

// The widgets need a QApplication, which this macro creates. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
