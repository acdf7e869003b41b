/*
 * Drives the list editor, the amounts window and the list window with simulated keys and clicks,
 * and checks both the widgets and the core's state behind them. Each test gets a fresh Core, which
 * starts the application over a sample database in a temporary directory, with scripted prompts
 * and a fixed clock. An editor test first registers its user actions with whenEditorShown, then
 * calls EditList and at last showEditor; the actions run while the modal dialog is up. Once
 * showEditor returns, the test reads the stored fields and the latest message.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "desktop/qt_text.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "shopping/pick_line.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/dialogs/list_editor_dialog.h"
#include "ui/support/accessible_tree.h"
#include "ui/support/modal_answer.h"
#include "ui/windows/amounts_window.h"
#include "ui/windows/list_window.h"

using namespace grocella;

namespace {

// The core started over the sample catalogue, with scripted boxes and a recorded hint line.
struct Core {
    // The database has to be complete on disk before start, which receives the temporary directory
    // in its -U argument. The hint line is attached earlier still, so it is in place while the
    // application starts.
    Core() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closing flushes the buffered bytes, so the application does not meet a half-written
        // database.
        database.close();
        app.reporter.setHintLine(&hintLine);
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
    }
    // Detaches the hint line while the members still exist, so nothing reported during the
    // application's destruction is sent to it.
    ~Core() { app.reporter.setHintLine(nullptr); }

    // The list: "quantity description" entries priced 1.25 and 1.50.
    void listOf(const std::vector<std::pair<std::string, std::string>>& entries) {
        // Prices are passed in cents, 125 and 150, and are the same for each entry, so totals in
        // the tests depend on the quantities alone.
        std::vector<std::string> lines;
        for (const auto& [quantity, description] : entries)
            lines.push_back(buildPickLine({quantity, description, "", 1, 4, 125, 7, 150}));
        app.shoppingList.assign(lines);
    }
    // The newest message stands at the front of the history. At least one must have been reported,
    // as front() needs a history that is not empty.
    std::string lastHint() const { return app.reporter.MsgHistory().front(); }
    // Blanks around the stored field are trimmed, so tests can compare with plain text such as
    // "3.00".
    std::string field(int index, PickSpan span) const {
        return trimBlanks(pickField(app.shoppingList.line(index), span));
    }

    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    test::RecordingHintLine hintLine;
    SilentSound sound;
    FaultyFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    // Must stay the last member: it is built from the ones above, which are then constructed
    // before it and destroyed after it.
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
};

// Keeps a string model and the list window in step with the core's list, as the main window's
// model does.
class ListMirror final : public ShoppingListObserver {
public:
    // The list may already hold entries when the mirror is made, so after registering it copies
    // them itself instead of waiting for the next notification.
    ListMirror(ShoppingList& list, QStringListModel& model) : m_list(list), m_model(model) {
        list.setObserver(this);
        picksReset();
    }
    ~ListMirror() override { m_list.setObserver(nullptr); }
    // Takes out the one row instead of setting the whole list again, because a model reset would
    // make the view lose its current row.
    void picksRemoved(int index) override { m_model.removeRows(index, 1); }
    // Both ends are inclusive, so a single changed entry comes with first equal to last. The rows
    // must already exist, since setData does not add any.
    void picksChanged(int first, int last) override {
        for (int i = first; i <= last; ++i)
            m_model.setData(m_model.index(i), fromCp1252(m_list.line(i)));
    }
    void picksReset() override {
        QStringList lines;
        for (const std::string& line : m_list.lines())
            lines << fromCp1252(line);
        m_model.setStringList(lines);
    }
    void picksSelectionChanged(int index) override {
        if (window)
            window->showSelection(index);
    }
    // Set by the test after construction, because the window is built over the model that the
    // mirror fills. While it is null, selection changes are ignored.
    ListWindow* window = nullptr;

private:
    ShoppingList& m_list;
    QStringListModel& m_model;
};

// Runs what the user does once the editor is up; an editor left open is cancelled.
void whenEditorShown(std::function<void(ListEditorDialog*)> user) {
    // The action is captured by value, as it runs only when the dialog shows, after this function
    // has returned.
    test::whenModalShows<ListEditorDialog>([user](ListEditorDialog* dialog) {
        user(dialog);
        // A failed QVERIFY or QCOMPARE returns from the user's lambda early and leaves the editor
        // open. Rejecting it here lets showEditor return, so the test ends instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Looks through all descendants for a widget with this object name and this type; a QLabel request
// does not find a QLineEdit of the same name. A miss gives null, and the warning puts the name in
// the log.
template <typename Widget> Widget* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
// widget. The row must be scrolled into view for its centre to be hit.
void clickRow(QListView* list, int row) {
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

class TestShoppingWindows : public QObject {
    Q_OBJECT

private slots:
    void init() { m_core = std::make_unique<Core>(); }
    void cleanup() { m_core.reset(); }

    void theEditorStoresTypedFieldsWhileSteppingAndOnOk() {
        Core& core = *m_core;
        core.app.settings.PricingOn = true;
        core.listOf({{"1.00", "Milk"}, {"2.00", "Bread"}, {"1.00", "Eggs"}});
        core.app.totals.recompute();
        core.app.shoppingList.select(0);
        ListEditorDialog dialog(core.app);
        whenEditorShown([&core](ListEditorDialog* editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Shopping List"));
            auto* qty = child<QLineEdit>(editor, "QtyBox");
            QTRY_VERIFY(qty->hasFocus());
            // Typing has to wait for the selection: only with the old text selected does the 3
            // replace "1.00" instead of being inserted into it.
            QTRY_COMPARE(qty->selectedText(), QStringLiteral("1.00"));
            QTest::keyClicks(qty, QStringLiteral("3"));
            QTest::keyClick(qty, Qt::Key_PageDown);
            QCOMPARE(child<QLabel>(editor, "StatusBox")->text(), QStringLiteral(" 2 of 3"));
            QCOMPARE(child<QLineEdit>(editor, "DescBox")->text(), QStringLiteral("Bread"));
            // Two loaves at 1.25 each: the panel shows the price for the whole quantity, not for
            // one.
            QCOMPARE(child<QLabel>(editor, "lblPriceA")->text(), QStringLiteral("$2.50"));

            QTest::keyClick(qty, Qt::Key_Return); // on to the description, the editor stays
            auto* desc = child<QLineEdit>(editor, "DescBox");
            QTRY_VERIFY(desc->hasFocus());
            QVERIFY(editor->isVisible());
            QTRY_COMPARE(desc->selectedText(), QStringLiteral("Bread"));
            QTest::keyClicks(desc, QStringLiteral("Rye bread"));
            QTest::mouseClick(child<QPushButton>(editor, "CmdBtn0"), Qt::LeftButton);
            QVERIFY(!editor->isVisible());
        });
        QVERIFY(core.app.listEditor.EditList());
        dialog.showEditor();

        // The typed "3" is stored in the two-decimal form. PageDown alone was enough to store it,
        // before OK was pressed.
        QCOMPARE(core.field(0, PickField::Quantity), std::string("3.00"));
        QCOMPARE(core.field(1, PickField::Description), std::string("Rye bread"));
        // The two changes are the quantity of the first entry, stored on stepping, and the
        // description of the second, stored on OK.
        QCOMPARE(core.lastHint(), std::string("Editing ended after 2 changes"));
        // Amounts count ten-thousandths, so 1.25 is 12500. Quantities 3, 2 and 1 give 6 * 12500 =
        // 75000, or 7.50, which shows that the total follows the quantity typed in the editor.
        QCOMPARE(core.app.shoppingList.TotalMkt1, Amount(3 * 12500 + 2 * 12500 + 12500));
    }

    void aSecondOpeningTakesTheCommentTypedAfterAltM() {
        Core& core = *m_core;
        core.listOf({{"1.00", "Milk"}, {"2.00", "Bread"}});
        ListEditorDialog dialog(core.app);
        // One full round of opening, commenting and accepting. Both rounds use the same dialog
        // object, so anything the first leaves behind would show in the second.
        const auto commentWithAltM = [&core, &dialog](const QString& comment) {
            whenEditorShown([comment](ListEditorDialog* editor) {
                auto* qty = child<QLineEdit>(editor, "QtyBox");
                QTRY_VERIFY(qty->hasFocus());
                QTest::keyClick(qty, Qt::Key_M, Qt::AltModifier);
                auto* cmt = child<QLineEdit>(editor, "CmtBox");
                QTRY_VERIFY(cmt->hasFocus());
                // The check of the quantity left runs once the focus change is over.
                QTest::qWait(20);
                // The keys go to whichever widget has the focus, not to CmtBox directly. If the
                // quantity check pulled the focus back, the comment would land in the wrong field
                // and the checks below would fail.
                QTest::keyClicks(QApplication::focusWidget(), comment);
                QTest::mouseClick(child<QPushButton>(editor, "CmdBtn0"), Qt::LeftButton);
                QVERIFY(!editor->isVisible());
            });
            QVERIFY(core.app.listEditor.EditList());
            dialog.showEditor();
        };
        commentWithAltM(QStringLiteral("skim"));
        commentWithAltM(QStringLiteral("low fat"));

        QCOMPARE(core.prompts.boxes.size(), std::size_t(0));
        QCOMPARE(core.field(0, PickField::Quantity), std::string("1.00"));
        // The second comment replaces "skim" rather than being added to it.
        QCOMPARE(core.field(0, PickField::Comment), std::string("low fat"));
        // The count starts again with each opening; carried over from the first round, it would be
        // 2.
        QCOMPARE(core.lastHint(), std::string("Editing ended after 1 changes"));
    }

    void aRefusedQuantityComesBackWithTheFocus() {
        Core& core = *m_core;
        core.listOf({{"1.00", "Milk"}, {"2.00", "Bread"}});
        ListEditorDialog dialog(core.app);
        whenEditorShown([&core](ListEditorDialog* editor) {
            auto* qty = child<QLineEdit>(editor, "QtyBox");
            QTRY_VERIFY(qty->hasFocus());
            // Zero can be typed; it is refused only when Tab leaves the field.
            QTest::keyClicks(qty, QStringLiteral("0"));
            QTest::keyClick(qty, Qt::Key_Tab);
            // The box comes up after the key event, once the focus change is over, so it has to be
            // waited for.
            QTRY_COMPARE(core.prompts.boxes.size(), std::size_t(1));
            QCOMPARE(core.prompts.boxes[0].text, core.app.reporter.MsgText(472) + "999.99");
            // The entry's former quantity is put back in place of the refused 0.
            QCOMPARE(qty->text(), QStringLiteral("1.00"));
            QTRY_VERIFY(qty->hasFocus());
            QTest::keyClick(qty, Qt::Key_Escape);
            QVERIFY(!editor->isVisible());
        });
        QVERIFY(core.app.listEditor.EditList());
        dialog.showEditor();

        // A refused quantity does not count as a change, so cancelling reports none.
        QCOMPARE(core.lastHint(), std::string("Editing Canceled with no entries changed"));
        QCOMPARE(core.field(0, PickField::Quantity), std::string("1.00"));
    }

    void thePricePanelShowsOnlyWithPricesAndTheDialogKeepsItsPlace() {
        Core& core = *m_core;
        core.listOf({{"1.00", "Milk"}});
        ListEditorDialog dialog(core.app);
        QPoint shortPlace;
        int shortHeight = 0;
        // The place and height are captured by reference because the second opening is compared
        // with them. The locals outlive both lambdas' runs, which happen inside showEditor.
        whenEditorShown([&](ListEditorDialog* editor) {
            QVERIFY(!child<QWidget>(editor, "pricePanel")->isVisible());
            QVERIFY(child<QWidget>(editor, "Bar")->isVisible());
            for (const char* name : {"QtyBox", "MeasBox", "DescBox", "CmtBox", "StatusBox",
                                     "lblMktA", "lblMktB", "lblAisleA", "lblAisleB", "lblPriceA",
                                     "lblPriceB", "CmdBtn1", "CmdBtn2", "labAccess0", "labAccess3"})
                QVERIFY2(child<QWidget>(editor, name), name);
            QCOMPARE(child<QLabel>(editor, "MeasBox")->text(), QStringLiteral("each"));
            QCOMPARE(editor->palette().color(QPalette::Window), QColor(192, 192, 192));
            QCOMPARE(child<QLineEdit>(editor, "CmtBox")->palette().color(QPalette::Text),
                     QColor(Qt::black));
            shortPlace = editor->pos();
            shortHeight = editor->height();
            // The shift makes the place differ from the one the dialog opened at, so the later
            // check cannot pass merely because the dialog was placed there afresh.
            editor->move(shortPlace + QPoint(10, 10));
        });
        QVERIFY(core.app.listEditor.EditList());
        dialog.showEditor();

        // Switched on between two openings of the same dialog, so whether the panel shows must be
        // decided at each opening and not once in the constructor.
        core.app.settings.PricingOn = true;
        whenEditorShown([&](ListEditorDialog* editor) {
            QVERIFY(child<QWidget>(editor, "pricePanel")->isVisible());
            QCOMPARE(child<QLabel>(editor, "lblMktA")->text(), QStringLiteral("Fresh Foods"));
            QCOMPARE(child<QLabel>(editor, "lblAisleB")->text(), QStringLiteral("7"));
            QCOMPARE(test::unnamedControls(editor), QString());
            QCOMPARE(test::controlsWithoutRoom(editor), QString());
            // The window may take its new size only after the layout has run, hence the wait.
            QTRY_VERIFY(editor->height() > shortHeight);
            QCOMPARE(editor->pos(), shortPlace + QPoint(10, 10));
            editor->close(); // the close box cancels
        });
        QVERIFY(core.app.listEditor.EditList());
        dialog.showEditor();
        QCOMPARE(core.lastHint(), std::string("Editing Canceled with no entries changed"));
    }

    void aClickChoosesAQuantityAndArrowKeysOnlyBrowse() {
        Core& core = *m_core;
        AmountsWindow window(core.app);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListView* list = window.list();
        // Row 0 asks for an amount, and the rows used here after it match their quantities: row 1
        // is 1.00, row 3 is 3.00 and row 4 is 4.00.
        QCOMPARE(list->model()->rowCount(), 14);
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(child<QLabel>(&window, "AmntCurBox")->text(), QStringLiteral("1.00"));
        QCOMPARE(child<QLabel>(&window, "MktName")->text(), QStringLiteral("Fresh Foods"));
        QVERIFY(!child<QLabel>(&window, "TotalBox")->isVisible());
        QCOMPARE(child<QPushButton>(&window, "pickButton")->text().toStdString(),
                 core.app.reporter.MsgText(254));

        clickRow(list, 3);
        QCOMPARE(core.app.shoppingList.CurAmount, std::string("3.00"));
        QCOMPARE(child<QLabel>(&window, "AmntCurBox")->text(), QStringLiteral("3.00"));

        // Down moves the current row to 4.00 while CurAmount stays at 3.00; only Return takes the
        // new quantity over.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 4);
        QCOMPARE(core.app.shoppingList.CurAmount, std::string("3.00"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(core.app.shoppingList.CurAmount, std::string("4.00"));

        // The answer must be queued before the click, because choosing row 0 asks for it at once.
        // The typed 2.5 becomes "2.50", is appended as row 14 and is chosen straight away.
        core.prompts.inputs = {"2.5"};
        clickRow(list, 0);
        QCOMPARE(list->model()->rowCount(), 15);
        QCOMPARE(list->model()->index(14, 0).data().toString(), QStringLiteral("2.50"));
        QCOMPARE(list->currentIndex().row(), 14);
        QCOMPARE(core.app.shoppingList.CurAmount, std::string("2.50"));
        QCOMPARE(child<QLabel>(&window, "AmntCurBox")->text(), QStringLiteral("2.50"));
    }

    void theTotalLabelShowsWithPricesAndComparesTheMarkets() {
        Core& core = *m_core;
        AmountsWindow window(core.app);
        window.load();
        window.show();
        core.app.settings.PricingOn = true;
        // Two at 1.25 make 2.50 in the first market against 3.00 in the second, hence the
        // tooltip's verdict below.
        core.listOf({{"2.00", "Milk"}});
        core.app.totals.recompute();
        window.refresh();
        auto* total = child<QLabel>(&window, "TotalBox");
        QVERIFY2(!total->isVisible(), "the button bar's cost label shows the total");
        // Prices being on is not enough: the label also needs the button bar hidden, and the
        // window takes up the new setting on refresh.
        core.app.settings.layout.ButtonBarShown = false;
        window.refresh();
        QVERIFY(total->isVisible());
        QCOMPARE(total->text(), QStringLiteral("$2.50"));
        QVERIFY(total->toolTip().contains(QStringLiteral("Fresh Foods is cheaper")));
        // The given text is shown as it is, although the list still adds up to $2.50.
        window.showTotal(QStringLiteral("$9.99"));
        QCOMPARE(total->text(), QStringLiteral("$9.99"));
    }

    void theCommandListRemovesTheSelectedEntry() {
        Core& core = *m_core;
        core.listOf({{"1.00", "Milk"}, {"2.00", "Bread"}, {"1.00", "Eggs"}});
        QStringListModel model;
        // The mirror fills the model before the window is built over it, and learns of the window
        // afterwards. Without the mirror, changes in the core's list would not reach the view.
        ListMirror mirror(core.app.shoppingList, model);
        ListWindow window(core.app, &model);
        mirror.window = &window;
        window.load();
        window.show();
        // The window must be active, not just exposed, for the command box to take the keyboard
        // focus later.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox* commands = window.commands();
        QCOMPARE(commands->count(), 4);
        QCOMPARE(commands->currentIndex(), 0);

        // While the button is held, the hint line shows the entry.
        core.app.reporter.HINT("before");
        const std::string before = core.hintLine.caption;
        QWidget* viewport = window.list()->viewport();
        const QPoint bread = window.list()->visualRect(model.index(1)).center();
        // Press and release are sent apart so that the caption can be read in between. The press
        // already selects the entry in the core; the release brings the former caption back.
        QTest::mousePress(viewport, Qt::LeftButton, {}, bread);
        QCOMPARE(core.app.shoppingList.view().selected, 1);
        QCOMPARE(core.hintLine.caption,
                 "  2.00 each Bread" + core.app.reporter.MsgText(206) + "004");
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, bread);
        QCOMPARE(core.hintLine.caption, before);

        commands->setFocus();
        QTRY_VERIFY(commands->hasFocus());
        QTest::keyClick(commands, Qt::Key_Down); // browsing only
        QCOMPARE(commands->currentIndex(), 1);
        QCOMPARE(model.rowCount(), 3);
        // Return runs the command browsed to: the core drops the selected Bread, and the mirror
        // then takes its row out of the model.
        QTest::keyClick(commands, Qt::Key_Return);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(core.lastHint(), core.app.reporter.MsgText(234) + "2.00   Bread...");
        // The box returns to its first row after a command, while the selection moves to Eggs,
        // which has slid up from row 2 to row 1.
        QCOMPARE(commands->currentIndex(), 0);
        QCOMPARE(window.list()->currentIndex().row(), 1); // the last entry
        QVERIFY(core.app.shoppingList.ListChanged);

        QSignalSpy editorRequests(&window, &ListWindow::listEditorRequested);
        // The first click of a double click comes as a click of its own.
        const QPoint milk = window.list()->visualRect(model.index(0)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, milk);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, milk);
        // A count of exactly one shows that the plain click before the double click requests
        // nothing.
        QCOMPARE(editorRequests.count(), 1);
        // The entry is already loaded into the core's editor although the test never called
        // EditList. The window only emits the request; opening the dialog is left to whoever
        // receives the signal.
        QCOMPARE(core.app.listEditor.DescBox, std::string("Milk"));
    }

private:
    // Held by pointer so that init can build a new core for each test. The windows and dialogs are
    // locals of the tests, so they are gone before cleanup destroys the core they refer to.
    std::unique_ptr<Core> m_core;
};

QTEST_MAIN(TestShoppingWindows)
#include "test_shopping_windows.moc"
