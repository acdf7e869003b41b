/*
 * Works the items and types windows with mouse and keys and checks the lists, the catalogue behind
 * them, the hint line and the questions asked. Both windows share one Application: a click or
 * command goes into its logic, and the resulting change comes back through WindowsNotifier, which
 * rebuilds the models and passes selections and top lines to the windows. init() builds a new
 * Program over a freshly written database for each test, so no test sees the changes of another.
 */
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/db_fixture.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/windows/items_list_model.h"
#include "ui/windows/items_window.h"
#include "ui/windows/types_list_model.h"
#include "ui/windows/types_window.h"

using namespace grocella;

namespace {

// The catalogue's notices as the frame passes them on: the lists are rebuilt after every
// change, selections and top lines go to the windows.
class WindowsNotifier final : public CatalogueObserver {
public:
    // The models are rebuilt whole, so the line number that the line notices carry is not needed.
    void catalogueReset() override { rebuild(); }
    void catalogueWidthsChanged(int, int) override {}
    void itemsLineInserted(int) override { rebuild(); }
    void itemsLineRemoved(int) override { rebuild(); }
    void itemsLineChanged(int) override { rebuild(); }
    void typesLineInserted(int) override { rebuild(); }
    void typesLineRemoved(int) override { rebuild(); }
    void typesLineChanged(int) override { rebuild(); }
    void itemsSelectionChanged(int index) override { items->showSelection(index); }
    void typesSelectionChanged(int index) override { types->showSelection(index); }
    void itemsTopChanged(int index) override { items->showTop(index); }
    void typesTopChanged(int index) override { types->showTop(index); }

    // Null until the Program constructor has started the application. rebuild() allows for that,
    // but the selection and top notices use their window unchecked, so both windows must be set
    // before such a notice comes.
    ItemsListModel* itemsModel = nullptr;
    TypesListModel* typesModel = nullptr;
    ItemsWindow* items = nullptr;
    TypesWindow* types = nullptr;

private:
    // Both lists are rebuilt on a change to either, since moving a type also moves its header line
    // and items in the items list.
    void rebuild() {
        if (itemsModel)
            itemsModel->resetFromCatalogue();
        if (typesModel)
            typesModel->resetFromCatalogue();
    }
};

// The program's core over the sample catalogue (items lines 0 ***DAIRY***, 1 Milk, 2 Butter,
// 3 Eggs, 4 ***PRODUCE***, 5 Apples, 6 Bananas, 7 ***BAKERY***, 8 Bread, 9 Bagels, 10 the end;
// types Dairy, Produce, Bakery), with the two windows side by side.
struct Program {
    // The order matters: the database is written and closed before app.start() needs it, the
    // observers are set before the start, and the notifier gets its models and windows only after
    // it.
    Program() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();

        app.reporter.setHintLine(&hintLine);
        for (CatalogueObserver* observer : {static_cast<CatalogueObserver*>(&notifier)}) {
            app.database.setObserver(observer);
            app.maintenance.setObserver(observer);
            app.picking.setCatalogueObserver(observer);
            app.itemsWindow.setObserver(observer);
            app.typesWindow.setObserver(observer);
        }
        // The switch carries the path of the temporary directory in brackets, so the program works
        // on the dbase file written above.
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", {});

        notifier.itemsModel = &itemsModel;
        notifier.typesModel = &typesModel;
        notifier.items = &items;
        notifier.types = &types;
        // Notices sent during app.start() found no models to rebuild, so the models are filled by
        // hand before the windows load.
        itemsModel.resetFromCatalogue();
        typesModel.resetFromCatalogue();
        auto* layout = new QHBoxLayout(&frame);
        layout->addWidget(&items);
        layout->addWidget(&types);
        items.load();
        types.load();
        frame.resize(640, 480);
        frame.show();
        frame.activateWindow();
    }
    // This body runs before the members are destroyed. The notifier is declared after app and so
    // goes first, which is why the database and maintenance objects are cut off from it here.
    ~Program() {
        app.reporter.setHintLine(nullptr);
        app.database.setObserver(nullptr);
        app.maintenance.setObserver(nullptr);
    }

    std::string message(int n) const { return app.reporter.MsgText(n); }
    QString itemLine(int row) const { return itemsModel.index(row, 0).data().toString(); }
    QString typeLine(int row) const { return typesModel.index(row, 0).data().toString(); }
    // The point is in viewport coordinates, as visualRect() gives it, so clicks at it have to be
    // sent to list->viewport() and not to the list.
    static QPoint centreOf(QListView* list, int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    static void click(QListView* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));
    }
    // Chooses entry k of a command list with the mouse, in its drop-down.
    static void choose(QComboBox* commands, int k) {
        commands->setFocus();
        commands->showPopup();
        QAbstractItemView* view = commands->view();
        // The drop-down may appear only after some events are served. A failure here returns from
        // choose() alone, and the caller's own check then fails too.
        QTRY_VERIFY(view->isVisible());
        const QPoint at = view->visualRect(view->model()->index(k, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Members are built from the top down: the services come before app, which takes them in its
    // constructor, and app before the models and windows that use it.
    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    test::RecordingHintLine hintLine;
    SilentSound sound;
    FaultyFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    WindowsNotifier notifier;
    ItemsListModel itemsModel{app.catalogue, app.reporter};
    TypesListModel typesModel{app.catalogue};
    // The layout makes the frame the parent of both windows. Being declared after it, they are
    // destroyed first and leave it; the other way round, the frame would delete members it does
    // not own.
    QWidget frame;
    ItemsWindow items{app, &itemsModel};
    TypesWindow types{app, &typesModel};
};

} // namespace

class TestCatalogueWindows : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<Program>();
        // Key presses and focus checks depend on the frame being the active window, so no test
        // begins before it is.
        QVERIFY(QTest::qWaitForWindowActive(&m_program->frame));
    }
    void cleanup() { m_program.reset(); }

    void theCommandListSpansTheTopAndTheListFillsTheRest() {
        ItemsWindow& items = m_program->items;
        QComboBox* commands = items.findChild<QComboBox*>(QStringLiteral("comboItems"));
        QCOMPARE(commands, items.commands());
        QCOMPARE(items.findChild<QListView*>(QStringLiteral("itemsList")), items.list());
        QCOMPARE(commands->count(), 7);
        QCOMPARE(commands->currentText().toStdString(), m_program->message(237));
        QCOMPARE(commands->geometry().width(), items.width());
        // QRect::bottom() is the last row inside the rectangle: a command list from 0 with height
        // 24 ends at 23, and the list has to begin at 24, with no gap.
        QCOMPARE(items.list()->geometry().top(), commands->geometry().bottom() + 1);
        QCOMPARE(items.list()->geometry().bottom(), items.height() - 1);
        QCOMPARE(m_program->types.commands()->objectName(), QStringLiteral("comboTypes"));
        QCOMPARE(m_program->types.commands()->itemText(4).toStdString(), m_program->message(247));
    }

    void cutByKeysThenPasteByMouse() {
        Program& p = *m_program;
        QListView* list = p.items.list();
        QComboBox* commands = p.items.commands();
        const QColor text = list->palette().color(QPalette::Text);
        Program::click(list, 1); // Milk
        QCOMPARE(p.app.catalogue.itemsView.selected, 1);

        commands->setFocus();
        // Five steps from entry 0 reach entry 5. Browsing must not run a command; the Return below
        // does.
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(commands, Qt::Key_Down);
        QCOMPARE(commands->currentIndex(), 5);
        QVERIFY2(!p.app.itemsWindow.markPending(), "the arrow keys only browse");
        QTest::keyClick(commands, Qt::Key_Return);
        QVERIFY(p.app.itemsWindow.markPending());
        QCOMPARE(commands->currentIndex(), 0);
        // While the cut waits for its target the list shows inverted: the base takes the old text
        // colour, saved before the cut, and the text takes the window colour.
        QCOMPARE(list->palette().color(QPalette::Base), text);
        QCOMPARE(list->palette().color(QPalette::Text), p.items.palette().color(QPalette::Window));
        QCOMPARE(p.frame.focusWidget(), list);

        // While the button is held on the header line, the line shows on the hint line.
        const QPoint produce = Program::centreOf(list, 4);
        // Press and release are sent apart so that the hint line can be read between them; the
        // paste is checked after the release.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, produce);
        QCOMPARE(p.hintLine.caption, " ***PRODUCE***");
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, produce);
        QVERIFY(!p.app.itemsWindow.markPending());
        QCOMPARE(p.itemLine(3), QStringLiteral("***PRODUCE***"));
        QCOMPARE(p.itemLine(4), QStringLiteral("Milk"));
        QCOMPARE(list->palette().color(QPalette::Text), text);
        QCOMPARE(p.hintLine.caption, "  " + p.message(185) + "Milk" + p.message(131) + "Produce'");
    }

    void aReloadedCatalogueEndsAPendingCut() {
        Program& p = *m_program;
        QListView* list = p.items.list();
        const QColor base = list->palette().color(QPalette::Base);
        Program::click(list, 1);
        Program::choose(p.items.commands(), 5);
        QTRY_VERIFY(p.app.itemsWindow.markPending());
        // Reloading changes the lines the cut referred to, so the mark has to be dropped and the
        // normal colours restored without a paste.
        p.app.database.DbCtl(DB_LOAD);
        QVERIFY(!p.app.itemsWindow.markPending());
        QCOMPARE(list->palette().color(QPalette::Base), base);
    }

    void aMoveOntoLineZeroAsksBothQuestions() {
        Program& p = *m_program;
        QListView* list = p.types.list();
        Program::click(list, 2); // Bakery
        Program::choose(p.types.commands(), 5);
        QTRY_VERIFY(p.app.typesWindow.movePending());
        QCOMPARE(p.types.commands()->currentIndex(), 0);
        // The items list has no move pending and serves as the sample of the normal colours, here
        // and after the move.
        QVERIFY(list->palette().color(QPalette::Base) !=
                p.items.list()->palette().color(QPalette::Base));

        // The answers are used in order and must be in place before the click, because both
        // questions are asked while it is handled.
        p.prompts.answers = {MsgAnswer::No, MsgAnswer::Ok};
        Program::click(list, 0);
        QCOMPARE(p.prompts.boxes.size(), 2u);
        QCOMPARE(p.prompts.boxes[0].text, p.message(240) + "Dairy?");
        QCOMPARE(p.prompts.boxes[1].text, p.message(239) + "Dairy?");
        QVERIFY(!p.app.typesWindow.movePending());
        QCOMPARE(p.typeLine(1), QStringLiteral("Bakery"));
        QCOMPARE(p.itemLine(4), QStringLiteral("***BAKERY***"));
        QCOMPARE(list->palette().color(QPalette::Base),
                 p.items.list()->palette().color(QPalette::Base));
    }

    void aTypeClickScrollsTheItemsWindowToItsHeaderLine() {
        Program& p = *m_program;
        Program::click(p.types.list(), 2);
        QCOMPARE(p.items.list()->currentIndex().row(), 7);
        QCOMPARE(p.app.catalogue.itemsView.selected, 7);
    }

    void aDoubleClickPicksTheItem() {
        Program& p = *m_program;
        p.app.shoppingList.CurAmount = "3";
        // As the window system sends a double click: press, release, double click, release.
        QWidget* viewport = p.items.list()->viewport();
        const QPoint apples = Program::centreOf(p.items.list(), 5);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, apples);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, apples);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, apples);
        // One entry in all: neither the single click before the double click nor the release after
        // it may pick a second time.
        QCOMPARE(p.app.shoppingList.size(), 1);
        // The amount fills a column of seven characters and "Apples" takes six, which makes the 13
        // compared; the rest of the line is left out.
        QCOMPARE(p.app.shoppingList.line(0).substr(0, 13), std::string("3      Apples"));
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(TestCatalogueWindows)
#include "test_catalogue_windows.moc"
