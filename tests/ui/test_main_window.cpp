/*
 * Runs the real main window over a temporary data folder and checks what the user would see and
 * find on disk. init() builds a Program for a test and cleanup() destroys it; tests that need
 * other switches or start-up files put another Program in its place. A test acts through mouse,
 * keys, menu actions or direct calls on the core, then compares widgets, the hint line, the
 * recorded message boxes and the files written. Commands that open a modal dialog do not return
 * until it ends, so its answer is registered with whenModalShows before the command is started.
 * Message boxes and file dialogs are answered from scripts that the test fills in beforehand.
 */
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app/application.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "shopping/pick_line.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/support/access_keys.h"
#include "ui/support/modal_answer.h"
#include "ui/windows/button_bar.h"
#include "ui/windows/desktop_printing.h"
#include "ui/windows/main_menus.h"
#include "ui/windows/main_window.h"

using namespace grocella;
using grocella::test::whenModalShows;

namespace {

// Records the topics asked for.
class RecordingHelp final : public Help {
public:
    // The number goes into the recorded text, so a test can compare a whole call at once, as with
    // "context 128" for the merge command.
    void showContext(int context) override {
        calls.push_back("context " + std::to_string(context));
    }
    void showContents() override { calls.push_back("contents"); }
    void showSearch() override { calls.push_back("search"); }
    void showUsingHelp() override { calls.push_back("using help"); }
    void quit() override { calls.push_back("quit"); }
    // Oldest call first. Tests read back() for the latest one, or clear the vector to look at a
    // single step.
    std::vector<std::string> calls;
};

// One 64-byte database record: the fields laid out from offset 0, blanks up to the line end.
class Record {
public:
    // The kind letter is the byte at offset 0, and the chained calls add the fields after it in
    // the order they are made.
    explicit Record(char kind) { m_bytes += kind; }
    // Makes the field exactly width bytes: a longer value is cut and a shorter one filled with
    // blanks, so "Milk" in a width of 30 gets 26 blanks. Taking the smaller of the two lengths
    // keeps the unsigned subtraction from wrapping when the value is the longer one.
    Record& text(const std::string& value, std::size_t width) {
        m_bytes += value.substr(0, width) + std::string(width - std::min(width, value.size()), ' ');
        return *this;
    }
    // Adds two bytes, low byte first: 350 is 0x015E and becomes 5E 01. The bytes are written one
    // by one, so the result does not depend on the byte order of the machine running the test.
    Record& number(std::int16_t value) {
        // Going through the unsigned type makes the shift below bring in zero bits for negative
        // values too.
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes += static_cast<char>(bits & 0xFF);
        m_bytes += static_cast<char>(bits >> 8);
        return *this;
    }
    // 62 bytes of fields and blanks plus the line end make the 64. The fields together must not
    // exceed 62 bytes, as the count of blanks is an unsigned subtraction. The padding goes into a
    // copy, so a record can be asked for its bytes more than once.
    std::string bytes() const { return m_bytes + std::string(62 - m_bytes.size(), ' ') + "\r\n"; }

private:
    // The kind letter and the fields so far, without the closing blanks and line end.
    std::string m_bytes;
};

// Uses 43 bytes: the kind letter, 30 and 4 characters of text and four numbers of two bytes each.
// bytes() fills the other 19 before the line end.
Record type(const std::string& description, const std::string& abbreviation) {
    Record record('T');
    record.text(description, 30).text(abbreviation, 4).number(1).number(2).number(0).number(0);
    return record;
}

// Has one number more than a type. The order can be read from the test that adds Cheese: the two
// aisles, the unit, then the two prices in hundredths, so 125 and 130 stand for 1.25 and 1.30. As
// the items share these prices, an expected cost is just the total quantity times 1.25 or 1.30.
Record item(const std::string& description, const std::string& abbreviation) {
    Record record('I');
    record.text(description, 30).text(abbreviation, 4).number(1).number(2).number(1).number(125);
    record.number(130);
    return record;
}

// Two types with three items, the two markets and one unit.
std::string smallDatabase() {
    // The 11 characters of a stamp are month, day, year, hour and minute run together, here
    // December 1, 2026 at 12:00. The saved list in the tests below shows the same form for the
    // fixed clock's time, Dec22261405.
    Record header('M');
    header.text("Dec01261200", 11).text("1.36", 4).text("Dec01261200", 11).text("1.36", 4);
    // The first two numbers equal the two type and three item records written below, so they have
    // to change together with that list.
    header.number(2).number(3).number(2);
    std::string bytes = header.bytes();
    // A type comes before its items, and this order gives the row numbers used throughout the
    // tests: 0 ***DAIRY***, 1 Milk, 2 Butter, 3 ***PRODUCE***, 4 Apples, and 5 for the end line
    // the program adds. Inserting a record here shifts the rows after it.
    for (const Record& record : {type("Dairy", "DAI"), item("Milk", "DAI"), item("Butter", "DAI"),
                                 type("Produce", "PRO"), item("Apples", "PRO")})
        bytes += record.bytes();
    // The markets are numbered 1 and 2 in the file, while settings.CurMarket counts from 0, so the
    // Corner Store is market 0 there.
    bytes += Record('N').text("1", 1).text("Corner Store", 29).bytes();
    bytes += Record('N').text("2", 1).text("Supermarket", 29).bytes();
    bytes += Record('U').text("", 10).bytes();
    bytes += Record('U').text("gallon", 10).bytes();
    bytes += Record('E').text("", 10).bytes();
    return bytes;
}

// The program as main builds it, with fakes at the edges and a data folder of its own.
struct Program {
    // settings, when given, is the settings file the program starts with.
    // list, when given, is the default list file the start-up fetches.
    explicit Program(const std::string& switches = {}, const std::string& passPhrase = {},
                     const QByteArray& settings = {}, const QByteArray& list = {}) {
        // The files have to be on disk before app.start below reads the folder. Empty bytes mean
        // that no file is written at all, which is how a test gets a first start with the built-in
        // settings. The file object goes out of scope at the end of a round, which closes and
        // flushes it.
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("grocella.ini"), settings},
                                          std::pair{QStringLiteral("SHOPPING.SML"), list}}) {
            if (bytes.isEmpty())
                continue;
            QFile file(dataDir.filePath(name));
            // A failure ends the whole run here. A test macro would merely return from the
            // constructor and leave the test running on a half-built program.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the test's start-up files");
            file.write(bytes);
        }
        // Opened without text mode, here and for the start-up files, so the bytes reach the disk
        // as built, with their own line ends.
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = smallDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closed by hand because the object lives until the end of the constructor, while
        // app.start below already has to find the complete file.
        database.close();

        // The bracketed switch points the program at the temporary folder, so a run works on its
        // own files. The developer tests put the pass phrase among the switches and pass the same
        // text as passPhrase, which turns their menus on.
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "] " + switches,
                  passPhrase);
        // The core has been started by now, so printing, the loading of the window and its first
        // showing work on the catalogue, settings and list read from the folder.
        printing.attach(app, window, dialogs, help);
        window.load();
        window.show();
    }

    // Gives an empty string when the file cannot be opened, so a search for a record in it fails
    // as an ordinary check. The bytes come back unconverted, which lets tests search for whole
    // 64-byte records.
    std::string readDatabase() const {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        return database.open(QIODevice::ReadOnly) ? database.readAll().toStdString()
                                                  : std::string();
    }
    // Tests compare against the program's own message of that number, so rewording a message does
    // not break them.
    std::string message(int n) const { return app.reporter.MsgText(n); }
    // Picks the catalogue entries at indexes onto the shopping list.
    void pick(std::initializer_list<int> indexes) {
        // Sets the selection in the core directly, without a click, and then picks as the command
        // does. The indexes are catalogue rows, headings included: 1 is Milk, 2 Butter and 4
        // Apples. They are picked in the order given.
        for (const int index : indexes) {
            app.catalogue.itemsView.selected = index;
            app.picking.PickItem(PICK_PLAIN);
        }
    }
    // Sends the printer's pages to a PDF file in the data folder; its path.
    QString printToPdf() {
        const QString path = dataDir.filePath(u"list.pdf"_qs);
        // Has to be called before the print command, as it only redirects the printer. The file
        // itself appears when something is printed.
        printing.printer().printToPdf(path);
        return path;
    }
    // The label's text starts with two blanks before the message, which is why the comparisons
    // below add them or use trimmed() or endsWith().
    QString hint() const { return window.findChild<QLabel*>(u"hintLabel"_qs)->text(); }
    // Gives null for an unknown name, so a test that looks names up from a table checks the result
    // before using it.
    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    bool hasFile(const QString& name) const { return QFile::exists(dataDir.filePath(name)); }
    // The names and contents of the files in the data folder.
    QMap<QString, QByteArray> dataFiles() const {
        QMap<QString, QByteArray> contents;
        for (const QString& name : QDir(dataDir.path()).entryList(QDir::Files)) {
            QFile file(dataDir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                contents[name] = file.readAll();
        }
        return contents;
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The folder outlives everything that may write to it, the fakes exist before the
    // Application that is given them, and the core and the help exist before the window that works
    // on them.
    QTemporaryDir dataDir;
    // The tests fill answers and inputs after the program has started and read the questions back
    // from boxes, so the core and the test share this one object. A question with no scripted
    // answer does not count as a Yes, which the close box test relies on.
    grocella::test::ScriptedPrompts prompts;
    grocella::test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    // Makes a chosen step of a save fail with a given error number, so tests can see how the
    // program deals with a full disk.
    FaultyFileSystem files;
    // This fixed time shows up in several expected texts: the date in the window title, 2:05 PM in
    // the clock label, the stamps in a saved list and the heading of the copied list.
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    // Characters of one known width make the width of the items window something that can be
    // calculated, 120 twips a character.
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    RecordingHelp help;
    MainWindow window{app, help};
    DesktopPrinting printing;
};

// Presses key with the focus on field of dialog; whether that ended the dialog. A dialog that
// stays open is cancelled, so that the command waiting on it returns.
bool keyEnds(QWidget* dialog, QWidget* field, Qt::Key key,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    field->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return false;
    // The key goes to the widget that really holds the focus. hasFocus() is also true when a focus
    // proxy of field has it, and then field itself would be the wrong receiver.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    if (QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 500))
        return true;
    // The test runs inside the dialog's own event loop at this point. Unless the dialog ends, the
    // command that opened it never returns and the test hangs.
    qobject_cast<QDialog*>(dialog)->reject();
    return false;
}

// The text of a PDF file, through pdftotext.
QString pdfText(const QString& path) {
    // Looked up on the search path. A missing tool ends the run with a message naming it, since
    // without it there is no way to tell what was printed.
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (tool.isEmpty())
        qFatal("pdftotext (poppler-utils) is needed to read the printed pages");
    QProcess process;
    // -layout keeps words in the arrangement they have on the page, so a phrase such as "3 Items
    // ***" stays on one line, and the lone dash sends the text to standard output.
    process.start(tool, {u"-layout"_qs, path, u"-"_qs});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the texts from the model rather than from the screen, so rows scrolled out of view are
// included.
QStringList lines(const QListView* list) {
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, one after another in the order they are declared, with
// init() and cleanup() around each. A function added under private slots is therefore run as a
// test, while helpers have to be lambdas or stand outside that section.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new program for each test, with its own folder, so nothing a test changes reaches the
        // next one. Waiting for the window to be exposed matters because later checks ask for
        // positions, sizes and visibility.
        m_program = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
    }
    // Destroys the window and the core first and the temporary folder last, following the order of
    // the members in Program.
    void cleanup() { m_program.reset(); }

    void theListsFollowTheCoreLineByLineAndTheSelectionBothWays() {
        Program& program = *m_program;
        auto* items = program.window.findChild<QListView*>(u"itemsList"_qs);
        // The spies start after the window has loaded its lists, so the filling of the list at
        // start-up is not counted.
        QSignalSpy resets(items->model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(items->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(items->model(), &QAbstractItemModel::rowsRemoved);

        // The user's choice is the core's selection, and a find starts there and shows its hit.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualRect(items->model()->index(2, 0)).center());
        // Row 2 is Butter. The find below is given its text beforehand because FindItem asks for
        // it while it runs. It goes on from row 2 to Apples in row 4, and the lower-case input
        // shows that case does not matter.
        QCOMPARE(program.app.catalogue.itemsView.selected, 2);
        program.prompts.inputs.push_back("apples");
        program.app.picking.FindItem(FIND_FIRST);
        QCOMPARE(items->currentIndex().row(), 4);

        // A cut and paste moves one line out and one line in; the list is never rebuilt.
        Maintenance& maintenance = program.app.maintenance;
        std::string message;
        program.app.catalogue.CurItem = 1;
        // Setting the pending mode before the mark makes it a cut: Milk at index 1 is marked and
        // leaves its place when it is pasted at Apples, index 4.
        maintenance.PendingMode = MODE_MOVE;
        maintenance.FormItem(REQ_MARK, message);
        program.app.catalogue.CurItem = 4;
        maintenance.FormItem(REQ_PASTE, message);
        // A reset would make a view drop its selection and scroll position, so the move has to
        // arrive as one insertion and one removal.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        // LastItem is the index of the last line and the end line counts, so six rows go with a
        // LastItem of 5. The move leaves that number alone.
        QCOMPARE(items->model()->rowCount(), program.app.catalogue.LastItem + 1);
        QVERIFY(lines(items).indexOf(u"Milk"_qs) > lines(items).indexOf(u"Apples"_qs));
    }

    void traceLevelTwoTracesTheKeysOfTheChildWindowsFirst() {
        Program& program = *m_program;
        auto* types = program.window.findChild<QListView*>(u"typesList"_qs);
        auto* items = program.window.findChild<QListView*>(u"itemsList"_qs);
        // The flag is set directly, without the menu command, so the window has to be told through
        // commandStateChanged before it acts on it. The same goes for switching it off below.
        program.app.flags.TraceLevel2 = true;
        program.window.commandStateChanged();
        // A known text in the hint line, so it shows whether the next key wrote anything there.
        program.app.reporter.HINT("before");

        items->setFocus();
        // A key in the items list leaves the hint alone, while the same key in the types list is
        // reported further down.
        QTest::keyClick(items, Qt::Key_Down);
        QCOMPARE(program.hint(), u"  before"_qs);

        types->setFocus();
        types->setCurrentIndex(types->model()->index(0, 0));
        QTest::keyClick(types, Qt::Key_Down, Qt::ShiftModifier);
        // The trace names the window, the key, the Shift state and the control. The Down key is
        // reported as 40, which is not Qt's own value for it.
        QCOMPARE(program.hint(), u"  Types KeyDown  40 Shifted typesList 0"_qs);

        program.app.flags.TraceLevel2 = false;
        program.window.commandStateChanged();
        // With tracing off the key leaves no message, so the hint still shows the line of the
        // earlier key.
        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(program.hint(), u"  Types KeyDown  40 Shifted typesList 0"_qs);
    }

    void pickSeeTheCostEditAndSaveTheListThroughTheWindows() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        // Keys sent to the window below act as shortcuts, and Qt serves those only in the active
        // window.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* items = window.findChild<QListView*>(u"itemsList"_qs);
        auto* picks = window.findChild<QListView*>(u"picksList"_qs);
        auto* amounts = window.findChild<QListView*>(u"amountsList"_qs);
        const auto rowCentre = [](QListView* list, int row) {
            return list->visualRect(list->model()->index(row, 0)).center();
        };
        // Prices have to be in use for the cost label to show, which the check of its visibility
        // below depends on.
        program.action(u"actionPrintUsePrices"_qs)->trigger();

        // A double click on Milk picks it with the quantity of the amounts list, 1.00.
        // (A double click as the window system delivers it: click, double click, release.)
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, rowCentre(items, 1));
        QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, rowCentre(items, 1));
        QTest::mouseRelease(items->viewport(), Qt::LeftButton, {}, rowCentre(items, 1));
        // A picked line starts with the quantity in two decimals, and the description follows at a
        // fixed column.
        QCOMPARE(lines(picks), QStringList{u"1.00   Milk"_qs});

        // 2.00 chosen in the amounts list, Apples selected, Alt+P there presses Pick.
        QTest::mouseClick(amounts->viewport(), Qt::LeftButton, {}, rowCentre(amounts, 2));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, rowCentre(items, 4));
        amounts->setFocus();
        // An access key belongs to the subwindow that holds its button, and Qt answers it only
        // while that subwindow is the active one. The focus alone is not enough to say which one
        // that is.
        window.findChild<QMdiArea*>()->setActiveSubWindow(
            window.findChild<QMdiSubWindow*>(u"amountsWindow"_qs));
        QTest::keyClick(amounts, Qt::Key_P, Qt::AltModifier);
        QTest::qWait(300); // the pressed button's animation
        QCOMPARE(lines(picks), (QStringList{u"1.00   Milk"_qs, u"2.00   Apples"_qs}));
        auto* cost = window.findChild<QLabel*>(u"costLabel"_qs);
        QVERIFY(cost && cost->isVisible());
        // 1.00 Milk and 2.00 Apples at 1.25 each: 1.25 + 2.50 = 3.75.
        QCOMPARE(cost->text(), u"$3.75"_qs);

        // F4 on the first entry: its quantity to 3, Page Down to the next, Ok.
        QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, rowCentre(picks, 0));
        whenModalShows(u"listEditorDialog"_qs, [](QWidget* editor) {
            auto* quantity = editor->findChild<QLineEdit*>(u"QtyBox"_qs);
            quantity->selectAll();
            QTest::keyClicks(quantity, u"3"_qs);
            // Page Down has to keep the quantity typed so far as well as move on. The status then
            // shows the second of the two entries, and the cost further down proves that the 3 was
            // kept.
            QTest::keyClick(quantity, Qt::Key_PageDown);
            QCOMPARE(editor->findChild<QLabel*>(u"StatusBox"_qs)->text(), u" 2 of 2"_qs);
            QTest::mouseClick(editor->findChild<QPushButton*>(u"CmdBtn0"_qs), Qt::LeftButton);
        });
        // The call returns after the editor has closed, so the hint and the cost can be checked
        // straight away.
        QTest::keyClick(&window, Qt::Key_F4);
        // Just one change, since the second entry was visited but not altered.
        QCOMPARE(program.hint(), u"  Editing ended after 1 changes"_qs);
        // 3.00 Milk and 2.00 Apples at 1.25 each: 5 x 1.25 = 6.25.
        QCOMPARE(cost->text(), u"$6.25"_qs);

        // F3 writes the list: the header, then each entry's 88 characters. (Without a window
        // manager nothing gives the frame the keyboard back when the editor hides.)
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_F3);
        QVERIFY(!window.isVisible());
        const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
        // The header holds two stamps with the version and two totals, each filled up to 8
        // characters: 5 x 1.25 = 6.25 and 5 x 1.30 = 6.50. An entry is 7 characters of quantity,
        // 30 of description, a blank, 30 empty ones and 20 digits, 88 in all. The digits are the
        // numbers 1, 1, 125, 2 and 130 with leading zeros.
        const std::string expected = "SLHDRDec222614051.36Dec222614051.36$6.25   $6.50   \r\n"
                                     "3.00   Milk" +
                                     blanks(26) + " " + blanks(30) +
                                     "01001000125002000130\r\n"
                                     "2.00   Apples" +
                                     blanks(24) + " " + blanks(30) + "01001000125002000130\r\n";
        QFile list(program.dataDir.filePath(u"SHOPPING.SML"_qs));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Compared byte for byte, so field widths, blanks and line ends all have to be right.
        QCOMPARE(list.readAll().toStdString(), expected);
    }

    void ctrlZUndoesAPickAndTheEditMenuNamesTheStepsToUndoAndRedo() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* picks = window.findChild<QListView*>(u"picksList"_qs);
        QAction* undo = program.action(u"actionEditUndo"_qs);
        QAction* redo = program.action(u"actionEditRedo"_qs);
        QVERIFY(undo && redo);
        // With nothing to undo the caption is the bare word. The step's name appears once there is
        // one and goes away again when it has been undone.
        QCOMPARE(undo->text(), u"&Undo"_qs);

        program.pick({1}); // Milk
        QCOMPARE(undo->text(), u"&Undo Pick Item 'Milk'"_qs);
        // Undo moves the step over to redo: the list is empty, Undo loses the name and Redo takes
        // it on.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lines(picks), QStringList{});
        QCOMPARE(undo->text(), u"&Undo"_qs);
        QCOMPARE(redo->text(), u"&Redo Pick Item 'Milk'"_qs);
        QCOMPARE(program.hint().trimmed(),
                 QString::fromStdString(program.message(652) + "Pick Item 'Milk'"));

        // Redo is Ctrl+Shift+Z. It brings the line back with its quantity and leaves nothing more
        // to redo.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(lines(picks), QStringList{u"1.00   Milk"_qs});
        QCOMPARE(redo->text(), u"&Redo"_qs);
    }

    void anItemAddedFromTheItemsWindowReachesTheCatalogueFileAtExit() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        auto* items = window.findChild<QListView*>(u"itemsList"_qs);
        // Choosing an entry of this box runs its command at once, so the dialog's answers have to
        // be registered before the index is set.
        auto* commands = window.findChild<QComboBox*>(u"comboItems"_qs);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualRect(items->model()->index(1, 0)).center());

        whenModalShows(u"DITEMS"_qs, [](QWidget* dialog) {
            const auto box = [dialog](const char16_t* name) {
                return dialog->findChild<QLineEdit*>(QString::fromUtf16(name));
            };
            // Waiting for the focus checks the way through the dialog as well: Return in one field
            // has to lead to the next, in the order of the calls below. The old content is
            // selected first so that the typing replaces it.
            const auto type = [](QLineEdit* field, const QString& text) {
                QTRY_VERIFY(field->hasFocus());
                field->selectAll();
                QTest::keyClicks(field, text);
                QTest::keyClick(field, Qt::Key_Return);
            };
            type(box(u"DescBox"), u"Cheese"_qs);
            // Return without a choice keeps the unit the box shows, which ends up as 1 in the
            // expected record.
            QTest::keyClick(dialog->findChild<QComboBox*>(u"MeasBox"_qs), Qt::Key_Return);
            type(box(u"AisleaBox"), u"2"_qs);
            type(box(u"AislebBox"), u"3"_qs);
            // Typed as 3.5 and stored as 350, the price in hundredths. The second price goes from
            // 3.6 to 360 in the same way.
            type(box(u"PriceBox"), u"3.5"_qs);
            type(box(u"Price2Box"), u"3.6"_qs);
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"CmdBtn0"_qs), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"CmdBtn1"_qs), Qt::LeftButton);
        });
        commands->setFocus();
        QTRY_VERIFY(commands->hasFocus());
        commands->setCurrentIndex(1); // Add, chosen while the list has the focus
        // Setting the index returns after the dialog has closed, so the result can be read at
        // once. The hint counts a single item, although two buttons were clicked.
        QCOMPARE(program.hint(), u"  Added  1 Item"_qs);
        // The item goes in right after the selected line, which is Milk, and so comes before
        // Butter.
        QCOMPARE(lines(items).mid(0, 4),
                 (QStringList{u"***DAIRY***"_qs, u"Milk"_qs, u"Cheese"_qs, u"Butter"_qs}));

        // The file written at exit holds the new record in its place, laid out field by field.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_F3);
        QVERIFY(!window.isVisible());
        Record cheese('I');
        // The dialog never asked for the abbreviation; DAI comes from the type the item was added
        // under. The numbers are aisles 2 and 3, the unit, and 350 for the first price.
        cheese.text("Cheese", 30).text("DAI", 4).number(2).number(3).number(1).number(350);
        cheese.number(360);
        const std::string database = program.readDatabase();
        // The three records are searched for as one run of bytes, which checks the layout of the
        // new record and its place between its neighbours together.
        QVERIFY(database.find(item("Milk", "DAI").bytes() + cheese.bytes() +
                              item("Butter", "DAI").bytes()) != std::string::npos);
    }

    void aFirstStartShowsTheFourChildWindowsSideBySide() {
        // No settings file: the built-in layout was made for a far smaller screen, so the
        // windows stand side by side, full height: items, types, shopping list, amounts.
        const MainWindow& window = m_program->window;
        // The left edge expected for the next window, which is the sum of the widths before it.
        // Comparing it with the actual position shows both gaps and overlaps.
        int left = 0;
        for (const char* name : {"items", "types", "picks", "amounts"}) {
            // The names of a subwindow and its list are built from the same word, so "items" gives
            // itemsWindow and itemsList.
            const auto* child =
                window.findChild<QMdiSubWindow*>(QString::fromLatin1(name) + u"Window"_qs);
            QVERIFY2(child && child->isVisible(), name);
            QVERIFY(child->findChild<QListView*>(QString::fromLatin1(name) + u"List"_qs));
            QCOMPARE(child->pos(), QPoint(left, 0));
            QCOMPARE(child->height(), child->parentWidget()->height());
            left += child->width();
        }
        // After the fourth window the sum has to reach the right edge of the area exactly.
        QCOMPARE(left, window.findChild<QMdiArea*>()->viewport()->width());
    }

    void aSavedLayoutKeepsAMinimizedWindowsPlaceAndPutsTheWindowsBack() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        QFile old(program.dataDir.filePath(u"grocell1.ini"_qs));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Recognizable values for the types window, written before the save. Its real place is
        // different, so finding them afterwards proves that the save kept them.
        old.write("[layout]\ntypestop= 1111\ntypesleft= 2222\ntypeswidth= 3333\n"
                  "typesheight= 4444\n");
        old.close();

        auto* items = window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        auto* picks = window.findChild<QMdiSubWindow*>(u"picksWindow"_qs);
        auto* types = window.findChild<QMdiSubWindow*>(u"typesWindow"_qs);
        items->setGeometry(30, 45, 210, 240);
        picks->setGeometry(300, 15, 225, 180);
        // Minimized before the save, so the file gets typesvis=-1 for this window and keeps the
        // four numbers it held for it.
        types->showMinimized();
        window.commands().run(MenuCommand::ViewSaveLayout1);
        const QString file = QString::fromLatin1(program.dataFiles().value(u"grocell1.ini"_qs));
        for (const QString& line : {u"typesvis=-1"_qs, u"typestop= 1111"_qs, u"typesleft= 2222"_qs,
                                    u"typeswidth= 3333"_qs, u"typesheight= 4444"_qs})
            QVERIFY2(file.contains(line), qPrintable(file));
        const QString itemsLeft =
            u"itemsleft= "_qs + QString::number(qRound(30 * 1440.0 / window.logicalDpiX()));
        QVERIFY2(file.contains(itemsLeft), qPrintable(file));

        // Taken after the save and before the move, so it is the place the layout has to bring
        // back. The two subwindows are moved as well, which means each of the three has something
        // to restore.
        const QRect mainPlace = window.geometry();
        window.setGeometry(mainPlace.translated(20, 10));
        items->setGeometry(0, 0, 150, 150);
        picks->setGeometry(150, 0, 150, 150);
        window.commands().run(MenuCommand::ViewRetrieveLayout1);
        QCOMPARE(window.geometry(), mainPlace);
        QCOMPARE(items->geometry(), QRect(30, 45, 210, 240));
        QCOMPARE(picks->geometry(), QRect(300, 15, 225, 180));
        // Retrieving a layout keeps a window minimized when it was saved that way.
        QVERIFY(types->isMinimized());

        window.commands().run(MenuCommand::ViewLayoutStatus);
        QVERIFY2(program.hint().endsWith(QString::fromStdString(program.message(320) + " 1" +
                                                                program.message(321) + " 1")),
                 qPrintable(program.hint()));
    }

    void theStartUpLayoutMinimizesTheFlaggedWindowsAndHidesTheButtonBar() {
        // The new program is built before the old one is destroyed, so for a moment both exist,
        // each in its own folder. The settings also test the reading: "Typesvis" begins with a
        // capital and the top of 300.4 has a fraction.
        m_program = std::make_unique<Program>(
            "", "",
            "[layout]\nformleft= 300\nformtop= 450\nTypesvis=-1\nbtnbarvis= 0\n"
            "itemsleft= 600\nitemstop= 300.4\n");
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
        const MainWindow& window = m_program->window;
        // Converts twips to pixels the way the window is expected to: 600 twips at 96 dots per
        // inch are 40 pixels.
        const auto dpiX = [&](int twips) { return qRound(twips * window.logicalDpiX() / 1440.0); };
        const auto dpiY = [&](int twips) { return qRound(twips * window.logicalDpiY() / 1440.0); };
        // The settings give only the left and top of the main window, so the width of 9210 and
        // height of 6555 twips are the built-in ones, 614 by 437 pixels at 96 dots per inch.
        QCOMPARE(window.geometry(), QRect(dpiX(300), dpiY(450), dpiX(9210), dpiY(6555)));
        QVERIFY(window.findChild<QMdiSubWindow*>(u"typesWindow"_qs)->isMinimized());
        const auto* items = window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        // Only windows flagged in the settings start minimized. This one has a place of its own
        // and takes it.
        QVERIFY(!items->isMinimized());
        QCOMPARE(items->pos(), QPoint(dpiX(600), dpiY(300)));
        QVERIFY(!window.findChild<QWidget*>(u"buttonToolBar"_qs)->isVisible());
    }

    void theSettingsFontsAndColoursReachTheWindows() {
        // An unknown font name leaves the font as it was; its size and effects still apply.
        m_program = std::make_unique<Program>(
            "", "",
            "[layout]\nitemscolor= 255\namntscolor= 16711680\nitemcmdscolor= 65280\n"
            "[fonts]\nitems=No Such Font Anywhere\nitemssz=14\nitemsbo=-1\nitemsco= 128\n"
            "amntssz=13\namntsit=-1\n");
        const MainWindow& window = m_program->window;
        const auto* itemsPane = window.findChild<QWidget*>(u"itemsPane"_qs);
        const auto* items = window.findChild<QListView*>(u"itemsList"_qs);
        // The settings keep a colour as one number with red in the lowest byte, green times 256
        // and blue times 65536. So 255 is red, 65280 = 255 x 256 is green and 16711680 = 255 x
        // 65536 is blue.
        QCOMPARE(items->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(itemsPane->palette().color(QPalette::Window), QColor(255, 0, 0));
        // The text colour comes from the font section: 128 is half red and nothing else.
        QCOMPARE(items->palette().color(QPalette::Text), QColor(128, 0, 0));
        // The unknown name is ignored by itself, and the size, weight and colour given next to it
        // are still used.
        QCOMPARE(items->font().family(), QApplication::font().family());
        QCOMPARE(items->font().pointSizeF(), 14.0);
        QVERIFY(items->font().bold());
        const auto* commands = window.findChild<QComboBox*>(u"comboItems"_qs);
        QCOMPARE(commands->palette().color(QPalette::Button), QColor(0, 255, 0));
        // The types window keeps the default yellow.
        QCOMPARE(window.findChild<QListView*>(u"typesList"_qs)->palette().color(QPalette::Base),
                 QColor(255, 255, 0));

        const auto* amounts = window.findChild<QWidget*>(u"amountsPane"_qs);
        QCOMPARE(amounts->palette().color(QPalette::Window), QColor(0, 0, 255));
        // The font of the amounts window reaches the list and the labels around it, though not the
        // two buttons checked in the next loop.
        for (const char16_t* name : {u"amountsList", u"AmntCurBox", u"TotalBox", u"MktName"}) {
            const auto* control = amounts->findChild<QWidget*>(QString::fromUtf16(name));
            QCOMPARE(control->font().pointSizeF(), 13.0);
            QVERIFY(control->font().italic());
        }
        for (const char16_t* name : {u"pickButton", u"commentButton"})
            QVERIFY(!amounts->findChild<QWidget*>(QString::fromUtf16(name))->font().italic());
    }

    void colourChangeAsksOnceForTheAreasAndTheColoursReachTheSettings() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        whenModalShows(u"IChoose"_qs, [](QWidget* chooser) {
            // Box 0 stands for the items window and box 2 for the types window, as the colours
            // below show. One is set directly and the other with the space bar, so the keyboard
            // way is covered too.
            chooser->findChild<QCheckBox*>(u"chkAreas0"_qs)->setChecked(true);
            QTest::keyClick(chooser->findChild<QCheckBox*>(u"chkAreas2"_qs), Qt::Key_Space);
            chooser->findChild<QPushButton*>(u"Cmds2"_qs)->click();
        });
        // Answers one colour dialog, so it has to be called again before each change that is to
        // open one.
        const auto pickColour = [](const QColor& colour) {
            whenModalShows(u"colourDialog"_qs, [colour](QWidget* dialog) {
                dialog->findChild<QColorDialog*>()->setCurrentColor(colour);
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        };
        pickColour(QColor(0, 128, 255));
        // Runs both dialogs before it returns: first the choice of areas, then the colour.
        window.commands().run(MenuCommand::ViewColorChange);
        const auto* items = window.findChild<QListView*>(u"itemsList"_qs);
        const auto* types = window.findChild<QListView*>(u"typesList"_qs);
        QCOMPARE(items->palette().color(QPalette::Base), QColor(0, 128, 255));
        QCOMPARE(types->palette().color(QPalette::Base), QColor(0, 128, 255));
        QCOMPARE(window.findChild<QWidget*>(u"typesPane"_qs)->palette().color(QPalette::Window),
                 QColor(0, 128, 255));
        // An area that was not ticked keeps the default yellow.
        QCOMPARE(window.findChild<QListView*>(u"picksList"_qs)->palette().color(QPalette::Base),
                 QColor(255, 255, 0));
        QVERIFY2(program.hint().endsWith(QString::fromStdString(program.message(355))),
                 qPrintable(program.hint()));

        // The next Color Change (the button) asks nothing and changes both again.
        pickColour(QColor(64, 0, 64));
        // No answer for the choice of areas is registered this time, because the areas ticked
        // before are used again.
        window.findChild<ButtonBar*>()->button(BarButton::Colors)->click();
        QCOMPARE(types->palette().color(QPalette::Base), QColor(64, 0, 64));
        QCOMPARE(items->palette().color(QPalette::Base), QColor(64, 0, 64));

        // Closing the window asks a question first. The settings are written once it is answered
        // with Yes.
        program.prompts.answers = {MsgAnswer::Yes};
        window.close();
        const QString file = QString::fromLatin1(program.dataFiles().value(u"grocella.ini"_qs));
        // Red 64, green 0 and blue 64 give 64 + 65536 x 64 = 4194368 in the file.
        const QString colour = QString::number(64 + 65536 * 64);
        for (const QString& key : {u"itemscolor= "_qs, u"typescolor= "_qs})
            QVERIFY2(file.contains(key + colour), qPrintable(file));
        // The untouched yellow: 255 + 256 x 255 = 65535.
        QVERIFY2(file.contains(u"pickscolor= 65535"_qs), qPrintable(file));
    }

    void theColourDialogEndsWithEnterAndEscapeAndEachAccessKeyIsItsOwn() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        const auto* items = window.findChild<QListView*>(u"itemsList"_qs);
        // Answered once for the whole test, since the colour changes after the first no longer ask
        // for the areas.
        whenModalShows(u"IChoose"_qs, [](QWidget* chooser) {
            chooser->findChild<QCheckBox*>(u"chkAreas0"_qs)->setChecked(true);
            chooser->findChild<QPushButton*>(u"Cmds2"_qs)->click();
        });
        // A Color Change on colour ended by key on a field of the picker (its HTML box or a
        // spin box); what went wrong, if anything.
        enum Field { Html, Spin };
        // Gathers problems in a text instead of checking inside the dialog, so the dialog is
        // always brought to its key and the caller compares the text with an empty one. The lambda
        // may refer to these locals because run() returns only after the dialog has ended.
        const auto colourChange = [&window](const QColor& colour, Field on, Qt::Key key,
                                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QString wrong;
            whenModalShows(u"colourDialog"_qs, [&](QWidget* dialog) {
                auto* picker = dialog->findChild<QColorDialog*>();
                if (!picker->isVisible())
                    wrong += u"the picker is hidden; "_qs;
                // Adds access keys used more than once in the dialog. With two owners Alt and the
                // letter would only move between them and not press the button.
                wrong += test::sharedAccessKeys(dialog);
                picker->setCurrentColor(colour);
                // The cast gives both branches one type, as the line edit and the spin box share
                // only a base class.
                QWidget* field = on == Html ? static_cast<QWidget*>(picker->findChild<QLineEdit*>())
                                            : picker->findChild<QAbstractSpinBox*>();
                if (!keyEnds(dialog, field, key, modifiers))
                    wrong += u"the key left the dialog open"_qs;
            });
            window.commands().run(MenuCommand::ViewColorChange);
            return wrong;
        };

        // Return in a text field has to end the dialog with the chosen colour and not stay with
        // the field.
        QCOMPARE(colourChange(QColor(0, 128, 255), Html, Qt::Key_Return), QString());
        QCOMPARE(items->palette().color(QPalette::Base), QColor(0, 128, 255));
        QVERIFY(program.hint().endsWith(QString::fromStdString(program.message(355))));

        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()}, {Qt::Key_C, Qt::AltModifier}}) {
            // Puts another text in the hint line, so that the message of the first cancelled round
            // cannot pass for that of the second.
            program.app.reporter.HINT("before");
            QCOMPARE(colourChange(QColor(64, 0, 64), Spin, key, modifiers), QString());
            QVERIFY(program.hint().endsWith(QString::fromStdString(program.message(353))));
            // Still the colour of the accepted change, although the dialog was showing another one
            // when it was cancelled.
            QCOMPARE(items->palette().color(QPalette::Base), QColor(0, 128, 255));
        }
        QCOMPARE(colourChange(QColor(64, 0, 64), Spin, Qt::Key_O, Qt::AltModifier), QString());
        QCOMPARE(items->palette().color(QPalette::Base), QColor(64, 0, 64));
    }

    void theFontDialogEndsWithEnterAndEscapeFromItsLists() {
        Program& program = *m_program;
        MainWindow& window = program.window;
        // A Font Change of the items ended by key on the picker's list of families; what went
        // wrong, if anything.
        const auto fontChange = [&window](Qt::Key key) {
            QString wrong;
            whenModalShows(u"IChoose"_qs, [](QWidget* chooser) {
                chooser->findChild<QCheckBox*>(u"chkAreas0"_qs)->setChecked(true);
                chooser->findChild<QPushButton*>(u"Cmds2"_qs)->click();
            });
            whenModalShows(u"fontDialog"_qs, [&](QWidget* dialog) {
                auto* picker = dialog->findChild<QFontDialog*>();
                if (!picker->isVisible())
                    wrong += u"the picker is hidden; "_qs;
                wrong += test::sharedAccessKeys(dialog);
                // The key is pressed in a list, a kind of widget that can take Return and Escape
                // for itself.
                if (!keyEnds(dialog, picker->findChild<QListView*>(), key))
                    wrong += u"the key left the dialog open"_qs;
            });
            window.commands().run(MenuCommand::ViewFontChangeAfterChoosing);
            return wrong;
        };
        // Cancelling comes first: its message 374 and the 317 of an accepted font differ, so
        // neither check can pass on the other's text.
        QCOMPARE(fontChange(Qt::Key_Escape), QString());
        QVERIFY(program.hint().endsWith(QString::fromStdString(program.message(374))));
        QCOMPARE(fontChange(Qt::Key_Return), QString());
        QVERIFY(program.hint().contains(QString::fromStdString(program.message(317))));
    }

    void aFontForTheAmountsLeavesPickAndCommentAsTheyWere() {
        MainWindow& window = m_program->window;
        const auto* amounts = window.findChild<QWidget*>(u"amountsPane"_qs);
        // A copy taken before the change, to compare the whole font afterwards and not just its
        // size.
        const QFont buttonFont = amounts->findChild<QWidget*>(u"pickButton"_qs)->font();
        whenModalShows(u"IChoose"_qs, [](QWidget* chooser) {
            // Box 6 stands for the amounts window, and Return on the chooser accepts the choice
            // without a click.
            chooser->findChild<QCheckBox*>(u"chkAreas6"_qs)->setChecked(true);
            QTest::keyClick(chooser, Qt::Key_Return);
        });
        whenModalShows(u"fontDialog"_qs, [](QWidget* dialog) {
            auto* picker = dialog->findChild<QFontDialog*>();
            // Starts from the font the picker shows and alters two properties, so the family stays
            // one that exists on this machine.
            QFont chosen = picker->currentFont();
            chosen.setPointSize(17);
            chosen.setUnderline(true);
            picker->setCurrentFont(chosen);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        window.commands().run(MenuCommand::ViewFontChangeAfterChoosing);
        for (const char16_t* name : {u"amountsList", u"AmntCurBox", u"TotalBox", u"MktName"}) {
            const QFont font = amounts->findChild<QWidget*>(QString::fromUtf16(name))->font();
            QCOMPARE(font.pointSize(), 17);
            QVERIFY(font.underline());
        }
        for (const char16_t* name : {u"pickButton", u"commentButton"})
            QCOMPARE(amounts->findChild<QWidget*>(QString::fromUtf16(name))->font(), buttonFont);
        QVERIFY2(
            m_program->hint().endsWith(QString::fromStdString(m_program->message(317)) + u"17"_qs),
            qPrintable(m_program->hint()));
        // A bigger font can make the present arrangement too small, so the change leaves a mark
        // that the windows are to be laid out again.
        QVERIFY(window.commands().RelayoutPending);
    }

    void captionsComeFromTheTitleDateAndMessages() {
        // The date is that of the fixed clock. Its hour of 14 appears as 2:05 PM in the clock
        // label below.
        QCOMPARE(m_program->window.windowTitle(), QStringLiteral("Grocella Tuesday, 12/22/26"));
        const auto* items = m_program->window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        QCOMPARE(items->windowTitle().toStdString(), m_program->message(259));
        const auto* clock = m_program->window.findChild<QLabel*>(u"clockLabel"_qs);
        QCOMPARE(clock->text(), QStringLiteral("2:05 PM"));
    }

    void itemsAndTypesListsShowTheLoadedCatalogue() {
        const auto* items = m_program->window.findChild<QListView*>(u"itemsList"_qs);
        // Types appear as headings, in capitals between asterisks, and the list closes with a line
        // of the program's own, message 86. The types list further down shows the same
        // descriptions as they are stored.
        const QStringList expected = {
            QStringLiteral("***DAIRY***"), QStringLiteral("Milk"),
            QStringLiteral("Butter"),      QStringLiteral("***PRODUCE***"),
            QStringLiteral("Apples"),      QString::fromStdString(m_program->message(86))};
        QCOMPARE(lines(items), expected);
        // Qt measures one row and uses its height for the rest, which keeps long lists quick.
        QVERIFY(items->uniformItemSizes());
        const auto* types = m_program->window.findChild<QListView*>(u"typesList"_qs);
        QCOMPARE(lines(types), (QStringList{QStringLiteral("Dairy"), QStringLiteral("Produce")}));
    }

    void itemsWindowTakesTheWidthOfTheLongestLine() {
        // The end line's characters of 120 twips (it is wider than any item or header line) and
        // 300 twips to spare, inside the frames and the list's scroll bar.
        const auto* items = m_program->window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        const auto* list = m_program->window.findChild<QListView*>(u"itemsList"_qs);
        // What the window needs besides text: the list's frame and the window's frame on both
        // sides, and one scroll bar.
        const int decoration = 2 * (list->frameWidth() + items->style()->pixelMetric(
                                                             QStyle::PM_MdiSubWindowFrameWidth)) +
                               items->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const auto endLine = static_cast<int>(m_program->message(86).size());
        // The longest heading has 13 characters. If the end line were not longer, the calculation
        // below would start from the wrong line.
        QVERIFY(endLine > 13); // ***PRODUCE***
        // An end line of 20 characters, for example, needs 20 x 120 + 300 = 2700 twips, which is
        // 180 pixels at 96 dots per inch, plus the decoration.
        const int expected =
            qRound((endLine * 120 + 300) * items->logicalDpiX() / 1440.0) + decoration;
        QCOMPARE(items->width(), expected);
    }

    void hintLineShowsTheNewestMessageAndScrollsBack() {
        auto* hint = m_program->window.findChild<QLabel*>(u"hintLabel"_qs);
        QCOMPARE(hint->text().toStdString(), "  " + m_program->message(310));
        QVERIFY(!hint->font().underline());

        auto* history = m_program->window.findChild<QScrollBar*>(u"historyScrollBar"_qs);
        // The scroll bar's value is the age of the message: 0 is the newest and 1 the one before
        // it, the same counting as MsgHistory. The underline marks the text as an old one.
        history->setValue(1);
        QCOMPARE(hint->text().toStdString(), "  " + m_program->app.reporter.MsgHistory()[1]);
        QVERIFY(hint->font().underline());
        // A new message takes the line back to the newest, whatever was being looked at, and the
        // underline goes with it.
        m_program->app.reporter.HINT("fresh news");
        QCOMPARE(history->value(), 0);
        QCOMPARE(hint->text(), QStringLiteral("  fresh news"));
        QVERIFY(!hint->font().underline());
    }

    void exitKeyWritesChangesSettingsAndListAndClosesWithoutAsking() {
        MainWindow& window = m_program->window;
        QAction* exitAction = m_program->action(u"actionFileExit"_qs);
        QVERIFY(exitAction);
        QCOMPARE(exitAction->shortcut(), QKeySequence(Qt::Key_F3));
        // Neither file exists yet, so finding them at the end shows that the exit wrote them.
        QVERIFY(!m_program->hasFile(u"grocella.ini"_qs));
        QVERIFY(!m_program->hasFile(u"SHOPPING.SML"_qs));

        // The description is changed directly in the catalogue, so the database is told which
        // record is affected: kind I, index 1. The list gets its changed mark by hand in the same
        // way.
        m_program->app.catalogue.Items[1].description = "Skim Milk";
        m_program->app.database.Changes("I", 1);
        m_program->app.shoppingList.append("001 Skim Milk");
        m_program->app.shoppingList.ListChanged = true;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F3);

        QVERIFY(!window.isVisible());
        // F3 leaves without the question that closing the window asks.
        QVERIFY(m_program->prompts.boxes.empty());
        QVERIFY(m_program->readDatabase().find("Skim Milk") != std::string::npos);
        QVERIFY(m_program->hasFile(u"grocella.ini"_qs));
        QVERIFY(m_program->hasFile(u"SHOPPING.SML"_qs));
    }

    void inWhatIsModeExitShowsItsDescriptionInsteadOfClosing() {
        MainWindow& window = m_program->window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The command to end the mode is available only while the mode is on, and this is checked
        // before, during and after.
        QVERIFY(!m_program->action(u"actionHelpEndWhatIs"_qs)->isEnabled());

        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(m_program->app.flags.WhatIsMode);
        QCOMPARE(window.cursor().shape(), Qt::WhatsThisCursor);
        QVERIFY(m_program->action(u"actionHelpEndWhatIs"_qs)->isEnabled());
        // F3 would normally end the program. In this mode the command is intercepted and message
        // 440 describes it.
        QTest::keyClick(&window, Qt::Key_F3);
        QVERIFY(window.isVisible());
        QCOMPARE(m_program->hint().toStdString(), "  " + m_program->message(440));

        QTest::keyClick(&window, Qt::Key_F2, Qt::ShiftModifier);
        QVERIFY(!m_program->app.flags.WhatIsMode);
        QCOMPARE(m_program->hint().toStdString(), "  " + m_program->message(414));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!m_program->action(u"actionHelpEndWhatIs"_qs)->isEnabled());
        // No settings file means that the exit did not run even in part, since a real one writes
        // it.
        QVERIFY(!m_program->hasFile(u"grocella.ini"_qs));
    }

    void closeBoxAsksAndNoKeepsTheProgramRunningUnchanged() {
        MainWindow& window = m_program->window;
        // The state before the question. Refusing has to leave the files and even the hint line
        // exactly like this.
        const QMap<QString, QByteArray> files = m_program->dataFiles();
        const QString hint = m_program->hint();
        // No answer is scripted, so the question is not answered with Yes and the window stays.
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(m_program->prompts.boxes.size(), std::size_t{1});
        QCOMPARE(m_program->prompts.boxes[0].text, m_program->message(328));
        // Compared as a whole, so an extra or missing flag fails as well.
        QCOMPARE(m_program->prompts.boxes[0].flags, MsgFlags::YesNo | MsgFlags::Stop);
        QCOMPARE(m_program->dataFiles(), files);
        QCOMPARE(m_program->hint(), hint);

        m_program->prompts.answers = {MsgAnswer::Yes};
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(m_program->hasFile(u"grocella.ini"_qs));
    }

    void aFailedSaveAtExitAsksAndNoKeepsTheProgramOpen() {
        MainWindow& window = m_program->window;
        m_program->app.shoppingList.append("001 Skim Milk");
        m_program->app.shoppingList.ListChanged = true;
        constexpr int diskFull = 61;
        // Armed before the close, so that the list save done on the way out is the one that fails.
        m_program->files.failAtSaveStep(1, diskFull);
        // Used up in order: Yes to the closing question, then No to the question about the failed
        // save, which keeps the program open.
        m_program->prompts.answers = {MsgAnswer::Yes, MsgAnswer::No};
        window.close();
        // The closing question, then the failed list save.
        QVERIFY(window.isVisible());
        QVERIFY(!m_program->hasFile(u"SHOPPING.SML"_qs));
        const std::string& asked = m_program->prompts.boxes.back().text;
        // The message gives the file, then on a new line the cause with its number. Just the end
        // of the path is looked for, as the folder differs from run to run.
        QVERIFY(asked.find("SHOPPING.SML\r\nDisk full (61)") != std::string::npos);
        // The changed mark has to survive the failure, because without it the next exit would see
        // nothing to save and the list would be lost.
        QVERIFY(m_program->app.shoppingList.ListChanged);

        // Exit (F3) ends it once the save goes through.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Nothing arms the failure again, so this save succeeds and the same changes reach the
        // disk.
        QTest::keyClick(&window, Qt::Key_F3);
        QVERIFY(!window.isVisible());
        QVERIFY(m_program->hasFile(u"SHOPPING.SML"_qs));
    }

    void aDamagedSettingsFileIsToldAtStartAndLeftAsItWasByTheExit() {
        QFile corpus(QStringLiteral(GROCELLA_TEST_DATA_DIR "damaged/settings-zero-padded.ini"));
        QVERIFY(corpus.open(QIODevice::ReadOnly));
        const QByteArray damaged = corpus.readAll();
        // The first program is gone before the second one starts, so only the new window can be
        // exposed and become active.
        m_program.reset();
        m_program = std::make_unique<Program>(std::string(), std::string(), damaged);
        MainWindow& window = m_program->window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A reference and not a copy, so the box shown at the exit is seen through it too.
        const auto& boxes = m_program->prompts.boxes;
        // One box at the start tells of the damage, and the exit adds a second one to ask about
        // the file.
        QCOMPARE(boxes.size(), 1u);
        QVERIFY(boxes[0].text.starts_with(m_program->message(608)));

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F3);

        // Asked whether to replace it, the user keeps the default answer, No.
        QVERIFY(!window.isVisible());
        QCOMPARE(boxes.size(), 2u);
        QVERIFY(boxes[1].text.starts_with(m_program->message(609)));
        // Compared with the bytes read at the top, so not even a line end may have been touched.
        QCOMPARE(m_program->dataFiles().value(u"grocella.ini"_qs), damaged);
    }

    void endingWithoutQuestionsSavesWhatExitSavesAndTouchesNoWindowWhenTheDisplayIsGone() {
        for (const bool displayGone : {false, true}) {
            // A new program for both rounds, since the first one has been ended and its files
            // written.
            m_program = std::make_unique<Program>();
            Program& program = *m_program;
            QVERIFY(QTest::qWaitForWindowExposed(&program.window));
            program.window.findChild<QMdiSubWindow*>(u"picksWindow"_qs)->move(45, 60);
            program.app.catalogue.Items[1].description = "Skim Milk";
            program.app.database.Changes("I", 1);
            program.app.shoppingList.append("001 Skim Milk");
            program.app.shoppingList.ListChanged = true;
            // Registers the recording help with the core, so ending the program has a help to
            // close and the call is recorded.
            program.app.setHelp(&program.help);
            const QString hint = program.hint();

            program.window.endWithoutQuestions(displayGone);
            QVERIFY(program.prompts.boxes.empty());
            QVERIFY(program.readDatabase().find("Skim Milk") != std::string::npos);
            QVERIFY(program.hasFile(u"SHOPPING.SML"_qs));
            const QString settings =
                QString::fromLatin1(program.dataFiles().value(u"grocella.ini"_qs));
            const QString left =
                u"picksleft= "_qs +
                QString::number(qRound(45 * 1440.0 / program.window.logicalDpiX()));
            // The window was moved to 45 pixels, which is 675 twips at 96 dots per inch. Finding
            // that number shows that its new place was saved.
            QVERIFY2(settings.contains(left), qPrintable(settings));
            // The hint line and the help are windows: without a display they are left alone.
            QCOMPARE(program.hint() == hint, displayGone);
            QCOMPARE(program.help.calls.empty(), displayGone);
        }
    }

    void aListNotAmongTheRecentFilesLeavesTheStartUpLayoutAsTheSettingsHoldIt() {
        // The start-up fetch records the list among the recent files, which writes the layout
        // before the windows are placed.
        const std::string milk = buildPickLine({"1", "Milk", "", 1, 1, 125, 2, 130});
        // The header's totals fit the single entry, one Milk at 1.25 and 1.30, and the line is
        // built with the program's own function for pick lines.
        const QByteArray list = "SLHDRDec222614051.36Dec222614051.36$1.25   $1.30   \r\n" +
                                QByteArray::fromStdString(milk) + "\r\n";
        const QByteArray placed = "[layout]\nitemsleft= 600\nitemstop= 300\nitemswidth= 3000\n"
                                  "itemsheight= 4500\n";
        // Once without settings, where the windows have to stand side by side, and once with a
        // stored place, which has to be kept.
        for (const QByteArray& settings : {QByteArray(), placed}) {
            m_program = std::make_unique<Program>("", "", settings, list);
            QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
            const MainWindow& window = m_program->window;
            QCOMPARE(m_program->app.shoppingList.size(), 1);
            const QString file =
                QString::fromLatin1(m_program->dataFiles().value(u"grocella.ini"_qs));
            // Finding the list's name proves that the early write of the settings took place, so
            // the position checks below are made under the condition that matters.
            QVERIFY2(file.contains(u"SHOPPING.SML"_qs), qPrintable(file));
            const auto* items = window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
            const auto* types = window.findChild<QMdiSubWindow*>(u"typesWindow"_qs);
            if (settings.isEmpty()) {
                // Starting right where the items window ends and filling the height is the
                // first-start arrangement. The early write must not have turned it into a stored
                // layout.
                QCOMPARE(types->pos(), QPoint(items->width(), 0));
                QCOMPARE(types->height(), types->parentWidget()->height());
            } else {
                const auto dpiX = [&](int twips) {
                    return qRound(twips * window.logicalDpiX() / 1440.0);
                };
                const auto dpiY = [&](int twips) {
                    return qRound(twips * window.logicalDpiY() / 1440.0);
                };
                QCOMPARE(items->pos(), QPoint(dpiX(600), dpiY(300)));
                // Wider than the catalogue needs: the width the last run left.
                QCOMPARE(items->width(), dpiX(3000));
                QVERIFY2(file.contains(u"itemsleft= 600"_qs), qPrintable(file));
            }
        }
    }

    void closingKeepsTheWindowsPlacesAsTheStartUpLayout() {
        MainWindow& window = m_program->window;
        // A place the program would not choose itself, so the saved left edge of 45 pixels, 675
        // twips at 96 dots per inch, can only come from this move.
        window.findChild<QMdiSubWindow*>(u"picksWindow"_qs)->move(45, 60);
        m_program->prompts.answers = {MsgAnswer::Yes};
        window.close();
        QVERIFY(!window.isVisible());
        const QString file = QString::fromLatin1(m_program->dataFiles().value(u"grocella.ini"_qs));
        const QString left =
            u"picksleft= "_qs + QString::number(qRound(45 * 1440.0 / window.logicalDpiX()));
        QVERIFY2(file.contains(left), qPrintable(file));
    }

    void closingMinimizedSavesTheListButNoSettings() {
        MainWindow& window = m_program->window;
        m_program->app.shoppingList.append("001 Skim Milk");
        m_program->app.shoppingList.ListChanged = true;
        window.showMinimized();
        // The window system may minimize the window a little later, so the state is waited for
        // before closing.
        QTRY_VERIFY(window.isMinimized());
        m_program->prompts.answers = {MsgAnswer::Yes};
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(m_program->hasFile(u"SHOPPING.SML"_qs));
        // Only the recent-file list, which the list's save records, reaches the settings.
        QVERIFY(!m_program->dataFiles().value(u"grocella.ini"_qs).contains("[control]"));
        // Message 383 is the last but one, as another message follows it when the program ends.
        QCOMPARE(m_program->app.reporter.MsgHistory()[1], m_program->message(383));
    }

    void menusFollowTheTableWithTheirCaptionsAndShortcuts() {
        const QMenuBar* bar = m_program->window.menuBar();
        QStringList menus;
        // The bar's actions include hidden ones, so the development and debug menus are listed
        // here although an ordinary start does not show them.
        for (const QAction* menu : bar->actions())
            menus << menu->text();
        QCOMPARE(menus,
                 (QStringList{u"&File"_qs, u"&Edit"_qs, u"&View"_qs, u"&Printing"_qs, u"&Window"_qs,
                              u"Developmen&t"_qs, u"&Debug"_qs, u"&Help"_qs}));

        const auto* file = m_program->window.findChild<QMenu*>(u"fileMenu"_qs);
        QStringList captions;
        for (const QAction* item : file->actions()) {
            // Commands that are present but hidden are skipped, so the list is what the user sees
            // when the menu opens.
            if (!item->isSeparator() && item->isVisible())
                captions << item->text();
        }
        QCOMPARE(captions,
                 (QStringList{u"&New Shopping List"_qs, u"&Fetch Shopping List ..."_qs,
                              u"&Merge Shopping List ..."_qs, u"&Save Shopping List"_qs,
                              u"Save &As Shopping List ..."_qs, u"&Export Database"_qs,
                              u"&Import Database"_qs, u"&Update Database"_qs,
                              u"&Recover to Prior Database ..."_qs, u"Single Type &Processing"_qs,
                              u"N&ormal Type/Items"_qs, u"E&xit"_qs}));

        const std::pair<const char16_t*, QKeySequence> shortcuts[] = {
            {u"actionFileMergeList", QKeySequence(Qt::Key_F2)},
            {u"actionFileExit", QKeySequence(Qt::Key_F3)},
            {u"actionEditPicks", QKeySequence(Qt::Key_F4)},
            {u"actionPrintAfterSetup", QKeySequence(Qt::Key_F6)},
            {u"actionEditFindItem", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {u"actionEditFindNextItem", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {u"actionViewSubsequentMessage", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {u"actionViewOlderMessage", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {u"actionHelpWhatIs", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
            {u"actionHelpEndWhatIs", QKeySequence(Qt::SHIFT | Qt::Key_F2)}};
        for (const auto& [name, keys] : shortcuts) {
            const QAction* action = m_program->action(QString::fromUtf16(name));
            // Names the missing action in the failure and keeps the next line from using a null
            // pointer.
            QVERIFY2(action, qPrintable(QString::fromUtf16(name)));
            QCOMPARE(action->shortcut(), keys);
        }
        // Text after the tab stands in the shortcut column, but gives the action no key of its
        // own. The help test further down shows that F1 depends on what has the focus.
        QCOMPARE(m_program->action(u"actionHelpInContext"_qs)->text(), u"&Help In Context\tF1"_qs);
        QVERIFY(m_program->action(u"actionViewButtonBar"_qs)->isChecked());
        QCOMPARE(MainMenus::helpContext(m_program->action(u"actionFileMergeList"_qs)), 128);
        // Items without a context of their own take their menu's.
        QCOMPARE(MainMenus::helpContext(m_program->action(u"actionHelpAbout"_qs)), 1010);
    }

    void developerMenusShowOnlyWithTheirSwitchesAndThePassPhrase() {
        QVERIFY(!m_program->action(u"actionDevelopmentMenu"_qs)->isVisible());
        QVERIFY(!m_program->action(u"actionDebugMenu"_qs)->isVisible());

        // The replaced program had no switches. This one names both menus and gives the matching
        // phrase, and then both of them appear.
        m_program = std::make_unique<Program>("DEBUG DEVELOP Open Sesame1", "Open Sesame1");
        QVERIFY(m_program->action(u"actionDevelopmentMenu"_qs)->isVisible());
        QVERIFY(m_program->action(u"actionDebugMenu"_qs)->isVisible());
        QVERIFY(!m_program->action(u"actionDebugTrace1"_qs)->isChecked());
        // Triggering the entry sets the flag in the core, and the tick in the menu follows it.
        m_program->action(u"actionDebugTrace1"_qs)->trigger();
        QVERIFY(m_program->app.flags.TraceLevel1);
        QVERIFY(m_program->action(u"actionDebugTrace1"_qs)->isChecked());
    }

    void hiddenDeveloperCommandsCannotBePressedWithoutTheirSwitch() {
        // Tells whether the item was found and asked to act, not whether its command ran; what
        // happened is judged by untouched() below. It goes through m_program on each call, so it
        // works on whichever program is current.
        const auto press = [this](const QString& menuName, const QString& itemName) {
            // As a screen reader does: the menu bar's entry, its menu, the item's press action.
            QAccessibleInterface* bar =
                QAccessible::queryAccessibleInterface(m_program->window.menuBar());
            for (int i = 0; bar && i < bar->childCount(); ++i) {
                QAccessibleInterface* entry = bar->child(i);
                // Accessible names come without the access key's ampersand, so "Development"
                // matches the caption "Developmen&t". An entry without exactly one child has no
                // menu to look into.
                if (entry->text(QAccessible::Name) != menuName || entry->childCount() != 1)
                    continue;
                QAccessibleInterface* menu = entry->child(0);
                for (int j = 0; j < menu->childCount(); ++j) {
                    QAccessibleInterface* item = menu->child(j);
                    if (item->text(QAccessible::Name) == itemName) {
                        item->actionInterface()->doAction(
                            QAccessibleActionInterface::pressAction());
                        return true;
                    }
                }
            }
            return false;
        };
        Program& program = *m_program;
        // If a hidden command got as far as a question, Yes would let it go on and its effect
        // would show, where a refusal would hide it.
        program.prompts.answers.assign(4, MsgAnswer::Yes); // were anything asked
        const int lastItem = program.app.catalogue.LastItem;
        const std::string database = program.readDatabase();
        // Compares the four things the commands pressed below could change: the catalogue's
        // length, logging, the questions asked and the database file.
        const auto untouched = [&] {
            return program.app.catalogue.LastItem == lastItem && !program.app.flags.LogEnabled &&
                   program.prompts.boxes.empty() && program.readDatabase() == database;
        };
        QVERIFY(!program.action(u"actionDevelopmentMenu"_qs)->isVisible());
        // The check passes when the item can still be reached through the accessibility tree. It
        // must do nothing all the same, because being hidden is no protection by itself.
        QVERIFY(press(u"Development"_qs, u"Clear Items,etc."_qs));
        QVERIFY(press(u"Development"_qs, u"Create New Database"_qs));
        QVERIFY(press(u"Debug"_qs, u"Logging"_qs));
        QVERIFY(untouched());
        for (const char16_t* name :
             {u"actionDevClearItems", u"actionDevCreateNewDatabase", u"actionDebugLogging"}) {
            QAction* action = program.action(QString::fromUtf16(name));
            // Being disabled is what stops both ways in, the press above and the direct trigger,
            // as Qt ignores them for a disabled action.
            QVERIFY(!action->isEnabled());
            action->trigger();
        }
        QVERIFY(untouched());

        // With the pass phrase the same press runs the command.
        m_program = std::make_unique<Program>("DEVELOP Open Sesame1", "Open Sesame1");
        QVERIFY(press(u"Development"_qs, u"Clear Items,etc."_qs));
        // Read through m_program, because the program reference above still names the one just
        // destroyed. Zero is the index of the last line, so one line remains after clearing.
        QCOMPARE(m_program->app.catalogue.LastItem, 0);
    }

    void f1OpensTheHelpOfTheFocusedControlOrHighlightedItem() {
        MainWindow& window = m_program->window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QListView*>(u"itemsList"_qs)->setFocus();
        QTest::keyClick(&window, Qt::Key_F1);
        // The whole list is compared, so exactly one call was made, with the context of the list
        // that has the focus.
        QCOMPARE(m_program->help.calls, std::vector<std::string>{"context 1005"});

        auto* file = window.findChild<QMenu*>(u"fileMenu"_qs);
        // popup() returns at once, while exec() would wait for the menu to close and the test
        // could not go on.
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        file->setActiveAction(m_program->action(u"actionFileMergeList"_qs));
        // Sent to the menu itself, since an open menu takes the keyboard. The context is that of
        // the highlighted command, 128, and not the one of the list with the focus.
        QTest::keyClick(file, Qt::Key_F1);
        QCOMPARE(m_program->help.calls.back(), "context 128");
        file->close();
    }

    void buttonBarShowsPicturesTipsAndTheHeldButtonsDescription() {
        MainWindow& window = m_program->window;
        auto* fetch = window.findChild<PictureButton*>(u"buttonFetch"_qs);
        QVERIFY(fetch);
        QCOMPARE(fetch->tip(), u" Fetch Shopping List "_qs);
        const QString before = m_program->hint();
        // Holding the button down shows its description for as long as it is held.
        QTest::mousePress(fetch, Qt::LeftButton);
        QCOMPARE(m_program->hint().toStdString(), "  " + m_program->message(341));
        // Let go outside the button, so it is not a click: no list is fetched and the earlier hint
        // returns.
        QTest::mouseRelease(fetch, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(m_program->hint(), before);

        // The tip shows beside the button once the pointer has rested on it for 700 ms.
        auto* tip = window.findChild<QLabel*>(u"toolTipLabel"_qs);
        // The event is sent directly to the button, so the test does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), fetch->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(fetch, &enter);
        // Well inside the 700 ms, so a tip that comes too early is caught. The next check then
        // allows up to another second for it.
        QTest::qWait(400);
        QVERIFY(!tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 1000);
        QCOMPARE(tip->text(), u" Fetch Shopping List "_qs);
        // The tip has to begin beyond the last pixel of the button, so that it does not cover the
        // picture. Both positions are in screen coordinates.
        QVERIFY(tip->x() > fetch->mapToGlobal(QPoint(fetch->width() - 1, 0)).x());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(fetch, &leave);
        QVERIFY(!tip->isVisible());

        auto* bar = window.findChild<QToolBar*>(u"buttonToolBar"_qs);
        QVERIFY(bar->isVisible());
        // The entry was ticked, so triggering it switches the bar off, takes the tick away and
        // reports message 339.
        m_program->action(u"actionViewButtonBar"_qs)->trigger();
        QVERIFY(!bar->isVisible());
        QVERIFY(!m_program->action(u"actionViewButtonBar"_qs)->isChecked());
        QCOMPARE(m_program->hint().toStdString(), "  " + m_program->message(339));
    }

    void theMarketSelectorAndTheCostFollowTheCommands() {
        MainWindow& window = m_program->window;
        auto* markets = window.findChild<QComboBox*>(u"marketCombo"_qs);
        QCOMPARE(markets->count(), 2);
        QCOMPARE(markets->itemText(1), u"Supermarket"_qs);
        QCOMPARE(markets->currentIndex(), 0);
        // A screen reader calls the selector by what it is and the market it shows.
        QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(markets);
        QCOMPARE(selector->role(), QAccessible::ComboBox);
        // The name carries the current market as well as the label, and it has to follow when
        // another one is chosen, which is checked again below.
        QCOMPARE(selector->text(QAccessible::Name), u"Market: "_qs + markets->itemText(0));
        QCOMPARE(selector->text(QAccessible::Value), markets->itemText(0));
        auto* cost = window.findChild<QLabel*>(u"costLabel"_qs);
        QVERIFY(!cost->isVisible());

        m_program->action(u"actionPrintUsePrices"_qs)->trigger();
        QTRY_VERIFY(cost->isVisible());
        QCOMPARE(cost->text(), u"$0.00"_qs);

        markets->setFocus();
        // The arrow only moves through the names. The market in the settings changes when Return
        // confirms it, so passing over an entry has no effect on the costs.
        QTest::keyClick(markets, Qt::Key_Down);
        QCOMPARE(m_program->app.settings.CurMarket, 0);
        QTest::keyClick(markets, Qt::Key_Return);
        QCOMPARE(m_program->app.settings.CurMarket, 1);
        QCOMPARE(m_program->hint().toStdString(), "  " + m_program->message(357) + "Supermarket");
        QCOMPARE(selector->text(QAccessible::Name), u"Market: Supermarket"_qs);
        QCOMPARE(selector->text(QAccessible::Value), u"Supermarket"_qs);
        // The list has to open through accessibility too, and the box then offers its view as its
        // first child.
        selector->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(markets->view()->isVisible());
        QCOMPARE(selector->child(0)->object(), markets->view());
        // Closed again, so no open popup is left to hold the input when the window is destroyed.
        markets->hidePopup();
    }

    void printShoppingListSendsThePagesToThePdfFile() {
        Program& program = *m_program;
        // Butter, Milk and Apples, a number that has to come back in the total line on the page.
        program.pick({2, 1, 4});
        const QString pdf = program.printToPdf();
        // The page was defined for another printer: Yes opens the page dialog for the current
        // one, and its Ok takes it over.
        program.prompts.answers.push_back(MsgAnswer::Yes);
        whenModalShows(u"HPage"_qs, [](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"Cmds0"_qs), Qt::LeftButton);
        });

        // Runs the question, the page dialog and the printing before it returns, so the file is
        // complete when it is looked for.
        program.window.commands().buttonClicked(BarButton::Print);

        // The single box is the question about the page; the printing itself asks nothing.
        QCOMPARE(program.prompts.boxes.size(), std::size_t{1});
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(u"SHOPPING LIST"_qs), qPrintable(text));
        // The Corner Store is on the page because it is the current market at the start.
        for (const QString& word :
             {u"Corner Store"_qs, u"Milk"_qs, u"Butter"_qs, u"Apples"_qs, u"3 Items ***"_qs})
            QVERIFY2(text.contains(word), qPrintable(word + u" missing in\n"_qs + text));
        QCOMPARE(program.hint(),
                 QString::fromStdString("  " + program.message(396) + program.message(406)));
        const std::vector<std::string> history = program.app.reporter.MsgHistory();
        // The destination was reported during the run, and the final result has replaced it in the
        // hint line, so it is looked for in the history.
        QVERIFY(std::find(history.begin(), history.end(),
                          "Printing to the PDF file " + pdf.toStdString()) != history.end());
        // The second run finds the page defined for this printer and asks nothing.
        program.window.commands().buttonClicked(BarButton::Print);
        QCOMPARE(program.prompts.boxes.size(), std::size_t{1});
    }

    void printToFileWritesTheShoppingFileAndTheMenuNamesIt() {
        Program& program = *m_program;
        program.pick({1, 4});
        program.action(u"actionPrintToFile"_qs)->trigger();

        // No file was chosen, so the text goes to SHOPPING.SMF in the data folder, which the menu
        // entry then names.
        const QByteArray text = program.dataFiles().value(u"SHOPPING.SMF"_qs);
        QVERIFY(text.contains("    SHOPPING LIST "));
        QVERIFY(text.contains("        Milk"));
        QVERIFY(text.contains("        Apples"));
        // The total closes the file and counts the two picked entries. The line end is the
        // two-character one.
        QVERIFY(text.endsWith("    ***  2 Items ***\r\n"));
        QCOMPARE(program.action(u"actionPrintToFile"_qs)->text().toStdString(),
                 program.message(424) + "SHOPPING.SMF");
    }

    // The last item of the Edit menu, after a separator, copies what the print file holds
    // below its page heading, as plain text with the desktop's line ends and as a table.
    void copyTheShoppingListPutsThePrintedLinesOnTheClipboard() {
        Program& program = *m_program;
        const auto* edit = program.window.findChild<QMenu*>(u"editMenu"_qs);
        const QList<QAction*> items = edit->actions();
        QCOMPARE(items.back(), program.action(u"actionEditCopyList"_qs));
        QCOMPARE(items.back()->text(), u"&Copy the Shopping List"_qs);
        // The entry before the last is a separator, which sets the copy command apart from the
        // editing ones.
        QVERIFY(items[items.size() - 2]->isSeparator());

        program.pick({1, 4});
        program.action(u"actionPrintToFile"_qs)->trigger();
        const QByteArray file = program.dataFiles().value(u"SHOPPING.SMF"_qs);
        // Emptied first, so what is found afterwards was put there by the command.
        QGuiApplication::clipboard()->clear();
        items.back()->trigger();

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasText() && copied->hasHtml());
        const QString text = copied->text();
        QVERIFY(!text.contains(u'\r'));
        const QStringList copiedLines = text.split(u'\n');
        // Both texts are cut at their own line ends, a single character in the copy and two in the
        // file, and can then be compared line by line.
        const QStringList fileLines = QString::fromLatin1(file).split(u"\r\n"_qs);
        // Everything from the fourth line on has to be the same. The first line is checked by
        // itself against the heading with the date written out.
        QCOMPARE(copiedLines.mid(3), fileLines.mid(3));
        QCOMPARE(copiedLines[0], u"    SHOPPING LIST Tuesday, December 22, 2026"_qs);
        QCOMPARE(copiedLines[1], fileLines[1]);
        QVERIFY(copied->html().contains(u"\">Milk</td>"_qs));
        QCOMPARE(program.hint().toStdString(), "  " + program.message(683));
    }

    void cancelOnTheProgressWindowEndsTheRunAsCancelled() {
        Program& program = *m_program;
        program.pick({1, 2, 4});
        const QString pdf = program.printToPdf();
        // Marks the page as defined for this printer, so no question about the page comes before
        // the progress window.
        program.app.settings.PrtDevice = "PDF";
        // Shows that the window really appeared. If it did not, the run would end without anyone
        // having pressed Cancel.
        bool progressShown = false;
        // The button is pressed while the run serves the window's events; the window is the
        // active modal one then, so nothing else takes input.
        whenModalShows(u"printProgress"_qs, [&progressShown](QWidget* window) {
            progressShown = true;
            QTest::mouseClick(window->findChild<QPushButton*>(u"printCancelButton"_qs),
                              Qt::LeftButton);
        });

        program.window.commands().run(MenuCommand::PrintList);

        QVERIFY(progressShown);
        // Looked up after the run: the dialog still exists as an object, but it has to be hidden.
        QVERIFY(!program.window.findChild<QDialog*>(u"printProgress"_qs)->isVisible());
        QCOMPARE(program.hint(),
                 QString::fromStdString("  " + program.message(396) + program.message(408)));
        const QString text = pdfText(pdf);
        // The page itself says that the run was stopped, and the line with the asterisks that
        // closes a finished list is missing.
        QVERIFY2(text.contains(u"Printing Canceled"_qs), qPrintable(text));
        QVERIFY(!text.contains(u"***"_qs));
    }

    void aPrintFileThatCannotBeWrittenIsReportedAndLeavesNoFile() {
        Program& program = *m_program;
        program.pick({1});
        PrintEngine& engine = *program.app.printEngine;

        // A folder that does not exist.
        engine.PrintFilePath = program.dataDir.filePath(u"missing/SHOPPING.SMF"_qs).toStdString();
        program.window.commands().run(MenuCommand::PrintToFile);
        QVERIFY(!program.prompts.boxes.empty());
        QVERIFY(program.prompts.boxes.back().text.starts_with(program.message(421)));
        // The failed run must not create the folder to help itself.
        QVERIFY(!QDir(program.dataDir.filePath(u"missing"_qs)).exists());

        // Writing fails half way (after the check and the create): neither the file nor its
        // temporary stays behind.
        engine.PrintFilePath = program.dataDir.filePath(u"SHOPPING.SMF"_qs).toStdString();
        // Step 3 is the writing, so the file has been created by the time the error comes and
        // there is something to remove.
        program.files.failAtSaveStep(3, 61);
        program.window.commands().run(MenuCommand::PrintToFile);
        QCOMPARE(program.prompts.boxes.back().text, program.message(421) + " 61");
        // Comparing the beginning of the name also catches a temporary file that adds something to
        // it.
        for (const QString& name : program.dataFiles().keys())
            QVERIFY2(!name.startsWith(u"SHOPPING.SMF"_qs), qPrintable(name));
    }

    void printAfterSetupAsksForThePrintFileWhenTheUserTicksIt() {
        Program& program = *m_program;
        program.pick({1});
        const std::string other = program.dataDir.filePath(u"OTHER.SMF"_qs).toStdString();
        // Answers the file dialog that opens once the box in the print dialog is ticked, so the
        // name has to be ready before F6.
        program.dialogs.choose(other);
        whenModalShows(u"printDialog"_qs, [](QWidget* dialog) {
            dialog->findChild<QCheckBox*>(u"printToTextFile"_qs)->setChecked(true);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        QTest::keyClick(&program.window, Qt::Key_F6);
        QTRY_VERIFY(program.hasFile(u"OTHER.SMF"_qs));
        // The file dialog was opened with a help context of its own, 144.
        QCOMPARE(program.dialogs.shown.back().request.helpContext, 144);
        // The chosen file becomes the current one, and the menu entry takes its name from then on.
        QCOMPARE(program.action(u"actionPrintToFile"_qs)->text().toStdString(),
                 program.message(424) + "OTHER.SMF");

        // Cancelling the print dialog prints nothing.
        whenModalShows(u"printDialog"_qs,
                       [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        program.action(u"actionPrintAfterSetup"_qs)->trigger();
        QCOMPARE(program.hint().toStdString(), "  " + program.message(423));
    }

    void thePreviewShowsThePagesUnderItsCaption() {
        Program& program = *m_program;
        program.pick({1, 4});
        // As in the cancel test, this keeps the question about the page away.
        program.app.settings.PrtDevice = "PDF";
        // With this switch on, the print command shows its pages in the preview window.
        program.app.printEngine->PreviewOn = true;
        QString caption;
        whenModalShows(u"printPreview"_qs, [&caption](QWidget* preview) {
            caption = preview->windowTitle();
            // Ends the preview, so that the command waiting on it returns. The caption is copied
            // first and compared outside.
            qobject_cast<QDialog*>(preview)->reject();
        });
        program.action(u"actionPrintList"_qs)->trigger();
        QCOMPARE(caption, u"Grocella Preview"_qs);

        // The surface keeps its pages after the window has closed, so they can be counted and
        // drawn below.
        QtPreviewSurface& preview = program.printing.preview();
        QCOMPARE(preview.pageCount(), 1);
        QVERIFY(preview.portrait());
        // A second printer, used just to turn the stored pages into a file whose text can be read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = program.dataDir.filePath(u"preview.pdf"_qs);
        printer.setOutputFileName(pdf);
        preview.render(printer);
        const QString text = pdfText(pdf);
        for (const QString& word : {u"SHOPPING LIST"_qs, u"Milk"_qs, u"Apples"_qs})
            QVERIFY2(text.contains(word), qPrintable(word + u" missing in\n"_qs + text));
    }

    void setupPrinterOffersHelpAndReportsItsOutcome() {
        Program& program = *m_program;
        // The two ways out of the dialog with the message each has to leave: 394 when it is
        // accepted and 393 when it is cancelled.
        const struct {
            bool confirm;
            int message;
        } cases[] = {{true, 394}, {false, 393}};
        for (const auto& c : cases) {
            QString caption;
            // Emptied in each round, so the comparison below sees this round's call alone.
            program.help.calls.clear();
            whenModalShows(u"printerSetupDialog"_qs, [&caption, &c](QWidget* widget) {
                caption = widget->windowTitle();
                // Help has to leave the dialog open, as it is accepted or rejected only after this
                // click.
                widget->findChild<QPushButton*>(u"helpButton"_qs)->click();
                auto* dialog = qobject_cast<QDialog*>(widget);
                c.confirm ? dialog->accept() : dialog->reject();
            });
            program.action(u"actionPrintSetup"_qs)->trigger();
            QCOMPARE(caption.toStdString(), program.message(392));
            QCOMPARE(program.help.calls, std::vector<std::string>{"context 434"});
            QCOMPARE(program.hint().toStdString(), "  " + program.message(c.message));
        }
    }

private:
    // Set in init() and emptied in cleanup(). A test that replaces it makes references and
    // pointers to the earlier program invalid.
    std::unique_ptr<Program> m_program;
};

// Supplies main() with a QApplication and runs the tests. The generated file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
