/*
 * Drives the type dialog with simulated keys and clicks, over a core started on a sample database
 * in a temporary folder. formType runs a command of the maintenance, which calls back
 * showTypeDialog on the fixture and so opens the window. That call returns only when the dialog
 * closes, so a test hands its steps to whenShown first and checks the command's message and the
 * catalogue afterwards.
 */
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/application.h"
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/db_fixture.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/dialogs/type_dialog_window.h"
#include "ui/support/access_keys.h"
#include "ui/support/accessible_tree.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

namespace {

// The core started over the sample catalogue (types Dairy, Produce, Bakery), with the type
// dialog as the maintenance's dialog.
struct Core final : CatalogueDialogs {
    // The database must be complete on disk before the start, which is pointed at its folder by
    // the -U option; closing the file writes out what is still buffered.
    Core() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        app.maintenance.setDialogs(this);
    }
    // Runs before the members are destroyed, so app never holds a pointer to a fixture that is
    // already half gone.
    ~Core() override { app.maintenance.setDialogs(nullptr); }

    // The tests here use type commands only; an item dialog would be answered with an empty
    // message.
    std::string showItemDialog(ItemDialogFields&) override { return {}; }
    std::string showTypeDialog(TypeDialogFields& fields) override { return window.run(fields); }

    // A types window command at type at; the command's message.
    std::string formType(int at, std::int16_t request) {
        // The command works on the catalogue's current type, so that is set first. Indexes count
        // from 0: in the sample, 1 is Produce.
        app.catalogue.CurType = static_cast<std::int16_t>(at);
        std::string message;
        app.maintenance.FormType(request, message);
        return message;
    }
    // Joins the types from index 0 up to and including LastType, which is the last index and not a
    // count. The untouched sample gives "Dairy,Produce,Bakery".
    std::string typeNames() const {
        std::string text;
        for (int t = 0; t <= app.catalogue.LastType; ++t)
            text += (t > 0 ? "," : "") + typesWindowLine(app.catalogue, t);
        return text;
    }

    // Members are built from here down and destroyed in reverse: the services must exist before
    // app is given them, and app before window. Keep that order when adding one.
    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    FaultyFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    TypeDialogWindow window{app};
};

// Runs what the user does once the dialog is up; a dialog left open is cancelled.
void whenShown(std::function<void(TypeDialogWindow*)> user) {
    // A failed QCOMPARE returns from user early and leaves the dialog open. Without the reject the
    // command would go on waiting and the test would hang instead of failing.
    test::whenModalShows<TypeDialogWindow>([user](TypeDialogWindow* dialog) {
        user(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Finds a widget at any depth by its object name. When there is none, the warning puts the name in
// the test log before the caller gets null.
template <typename Widget> Widget* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// Waits until box has the focus with all its text selected.
bool focusedAndSelected(QLineEdit* box) {
    // Looks only once; the waiting comes from the QTRY_VERIFY around the call. With everything
    // selected, the next typed key replaces the old text. An empty box with the focus passes too,
    // as both texts are then empty.
    return box->hasFocus() && box->selectedText() == box->text();
}

} // namespace

class TestTypeDialog : public QObject {
    Q_OBJECT

private slots:
    // A new core for each test, so types added or markets renamed by one are not seen by the next.
    void init() { m_core = std::make_unique<Core>(); }
    void cleanup() { m_core.reset(); }

    // Adds three types in one showing, starting at Produce. Each must go after the one added
    // before it; putting each straight after Produce would give Drinks, Deli, Frozen.
    void threeTypesAddedAfterATypeKeepTheirOrder() {
        Core& core = *m_core;
        whenShown([](TypeDialogWindow* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Type"));
            QCOMPARE(child<QLabel>(dialog, "Store1")->text(), QStringLiteral("Fresh Foods"));
            QCOMPARE(test::controlsWithoutRoom(dialog), QString());
            auto* desc = child<QLineEdit>(dialog, "DescBox");
            auto* abbrev = child<QLineEdit>(dialog, "AbbrevBox");
            auto* aislea = child<QLineEdit>(dialog, "AisleaBox");
            auto* aisleb = child<QLineEdit>(dialog, "AislebBox");
            for (const QString& name :
                 {QStringLiteral("Frozen"), QStringLiteral("Deli"), QStringLiteral("Drinks")}) {
                // The focus may arrive only once events are handled. Keys sent earlier would be
                // added to the old text instead of replacing it.
                QTRY_VERIFY(focusedAndSelected(desc));
                QTest::keyClicks(desc, name);
                QTest::keyClick(desc, Qt::Key_Return);
                // The blank abbreviation takes the description's first four letters.
                QTRY_COMPARE(abbrev->text(), name.left(4).toUpper());
                QTRY_VERIFY(focusedAndSelected(abbrev));
                QTest::keyClick(abbrev, Qt::Key_Tab);
                QTRY_VERIFY(focusedAndSelected(aislea));
                QTest::keyClicks(aislea, QStringLiteral("20"));
                QTest::keyClick(aislea, Qt::Key_Tab);
                QTRY_VERIFY(aisleb->hasFocus());
                QTest::keyClick(aisleb, Qt::Key_Tab); // the blank second aisle takes the first
                QTRY_COMPARE(aisleb->text(), QStringLiteral("20"));
                QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
                // After the click the form is ready for the next type, its description a single
                // blank.
                QCOMPARE(desc->text(), QStringLiteral(" "));
            }
            // Dairy and Produce are followed by the three new types, so the blank form stands
            // sixth. The total is 3 sample types, 3 added and the blank one: 7.
            QCOMPARE(child<QLabel>(dialog, "StatBox")->text(), QStringLiteral("Type 6 of 7"));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn1"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        // The blank sixth form is not counted and leaves no type behind.
        QCOMPARE(core.formType(1, REQ_ADD), std::string("Added  3 Types"));
        QCOMPARE(core.typeNames(), std::string("Dairy,Produce,Frozen,Deli,Drinks,Bakery"));
        // Counted from 0: Dairy, Produce, Frozen, Deli.
        const TypeRec& deli = core.app.catalogue.Types[3];
        QCOMPARE(std::string(deli.abbreviation.raw()), std::string("DELI"));
        QCOMPARE(deli.aisleb, std::int16_t{20});
    }

    // Both showings use the same window object, so a name set only when the window was built would
    // still carry the old market in the second.
    void eachAisleBoxIsNamedByItsMarketAfterARename() {
        Core& core = *m_core;
        QStringList names;
        const auto listen = [&names](TypeDialogWindow* dialog) {
            for (const char* box : {"AisleaBox", "AislebBox"})
                names << test::accessibleName(child<QWidget>(dialog, box));
        };
        // One whenShown is queued for each command. The listener only reads the names, and
        // whenShown then cancels the dialog.
        whenShown(listen);
        core.formType(1, REQ_ADD);
        core.app.catalogue.MarketNames[0] = "Green Grocer";
        whenShown(listen);
        core.formType(1, REQ_ADD);
        // Two names come from each showing. Only the first box's name changes, since only
        // MarketNames[0] was renamed.
        QCOMPARE(names.join(QLatin1Char('|')),
                 QStringLiteral("Aisle at Fresh Foods|Aisle at Corner Market|"
                                "Aisle at Green Grocer|Aisle at Corner Market"));
    }

    // The second type is the real check: a box remembered from the first one must not draw the
    // focus away from the field whose key is pressed.
    void accessKeysReachTheirFieldsOnTheNextTypeWhateverWasUsedBefore() {
        Core& core = *m_core;
        whenShown([](TypeDialogWindow* dialog) {
            auto* desc = child<QLineEdit>(dialog, "DescBox");
            auto* abbrev = child<QLineEdit>(dialog, "AbbrevBox");
            auto* aislea = child<QLineEdit>(dialog, "AisleaBox");
            auto* aisleb = child<QLineEdit>(dialog, "AislebBox");
            // One type with both aisles typed leaves the second aisle box the last one used.
            QTRY_VERIFY(focusedAndSelected(desc));
            QTest::keyClicks(desc, QStringLiteral("Frozen"));
            QTest::keyClick(desc, Qt::Key_Tab);
            QTRY_VERIFY(focusedAndSelected(abbrev));
            QTest::keyClick(abbrev, Qt::Key_Tab);
            QTRY_VERIFY(focusedAndSelected(aislea));
            QTest::keyClicks(aislea, QStringLiteral("20"));
            QTest::keyClick(aislea, Qt::Key_Tab);
            QTRY_VERIFY(focusedAndSelected(aisleb));
            QTest::keyClicks(aisleb, QStringLiteral("21"));
            QTest::keyClick(aisleb, Qt::Key_Tab);
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
            QTRY_VERIFY(focusedAndSelected(desc));

            QTest::keyClicks(desc, QStringLiteral("Deli"));
            // An empty string is expected, meaning that no key missed its field.
            QCOMPARE(test::missedAccessKeys(
                         {{Qt::Key_D, desc}, {Qt::Key_B, abbrev}, {Qt::Key_A, aislea}},
                         {desc, abbrev, aislea, aisleb}),
                     QString());
            // The key goes to whatever has the focus now, because the check above may have moved
            // it away from desc.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(focusedAndSelected(aislea));
            QTest::keyClicks(aislea, QStringLiteral("7"));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
        });
        QCOMPARE(core.formType(1, REQ_ADD), std::string("Added  2 Types"));
        const TypeRec& deli = core.app.catalogue.Types[3];
        QCOMPARE(deli.description.trimmed(), std::string("Deli"));
        QCOMPARE(deli.aislea, std::int16_t{7});
        // The blank second aisle took the first one's "10" of a new type when the keys left it.
        QCOMPARE(deli.aisleb, std::int16_t{10});
    }

    // Starts at Produce, type 2 of 3. One Page Down leads to Bakery, the next past the end to
    // Dairy.
    void changeModeStepsWithPageDownAndWraps() {
        Core& core = *m_core;
        whenShown([](TypeDialogWindow* dialog) {
            auto* desc = child<QLineEdit>(dialog, "DescBox");
            auto* status = child<QLabel>(dialog, "StatBox");
            QTRY_VERIFY(focusedAndSelected(desc));
            QCOMPARE(desc->text(), QStringLiteral("Produce"));
            QTest::keyClicks(desc, QStringLiteral("Greens"));
            QTest::keyClick(desc, Qt::Key_PageDown);
            QCOMPARE(desc->text(), QStringLiteral("Bakery"));
            QCOMPARE(status->text(), QStringLiteral("Type 3 of 3"));
            QTRY_VERIFY(focusedAndSelected(desc));
            QTest::keyClick(desc, Qt::Key_PageDown);
            QCOMPARE(desc->text(), QStringLiteral("Dairy"));
            QCOMPARE(status->text(), QStringLiteral("Type 1 of 3"));
            QCOMPARE(child<QLineEdit>(dialog, "AislebBox")->text(), QStringLiteral("12"));
            // Escape closes the dialog but does not take back "Greens", typed before the first
            // Page Down, as the names below show.
            QTest::keyClick(desc, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(core.formType(1, REQ_CHANGE), std::string("Processed  2 Types"));
        QCOMPARE(core.typeNames(), std::string("Dairy,Greens,Bakery"));
    }

    void aRefusedAisleComesBackCorrectedWithTheFocus() {
        Core& core = *m_core;
        whenShown([&core](TypeDialogWindow* dialog) {
            auto* aislea = child<QLineEdit>(dialog, "AisleaBox");
            // Waits for the focus the dialog sets on opening, which could otherwise come after the
            // setFocus below and undo it.
            QTRY_VERIFY(child<QLineEdit>(dialog, "DescBox")->hasFocus());
            aislea->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(focusedAndSelected(aislea));
            // 0 lies just below the allowed range of 1 to 999.
            QTest::keyClicks(aislea, QStringLiteral("0"));
            QTest::keyClick(aislea, Qt::Key_Tab);
            // The scripted prompts keep each message box in a list, so the test can read its text
            // without a second window to answer.
            QTRY_COMPARE(core.prompts.boxes.size(), std::size_t(1));
            QCOMPARE(core.prompts.boxes[0].text,
                     std::string("Aisle Number must be between 1 and 999"));
            // The box shows 10, neither the refused 0 nor the type's own 3. The dialog is then
            // cancelled, so the catalogue still has 3 at the end.
            QCOMPARE(aislea->text(), QStringLiteral("10"));
            QTRY_VERIFY(aislea->hasFocus());
        });
        QCOMPARE(core.formType(1, REQ_CHANGE), std::string("No Changes Made"));
        QCOMPARE(core.app.catalogue.Types[1].aislea, std::int16_t{3});
    }

    void theEditMenuHelpAndCloseBoxOfAnAdd() {
        Core& core = *m_core;
        // The spy watches the window object itself and must be connected before the dialog is
        // shown.
        QSignalSpy help(&core.window, &TypeDialogWindow::helpRequested);
        QPoint place;
        // place is captured by reference because the second showing compares its position with the
        // one noted here.
        whenShown([&place](TypeDialogWindow* dialog) {
            QCOMPARE(dialog->palette().color(QPalette::Window), QColor(192, 192, 192));
            auto* menu = child<QMenu>(dialog, "EditMenu");
            QCOMPARE(menu->palette().color(QPalette::Window), QColor(192, 192, 192));
            for (const char* name : {"Label1", "Label2", "Label3", "Store2", "outMsg", "CmdBtn2"})
                QVERIFY2(child<QWidget>(dialog, name), name);
            auto* desc = child<QLineEdit>(dialog, "DescBox");
            auto* abbrev = child<QLineEdit>(dialog, "AbbrevBox");
            QCOMPARE(abbrev->palette().color(QPalette::Text), QColor(Qt::black));
            QTRY_VERIFY(focusedAndSelected(desc));
            QTest::keyClicks(desc, QStringLiteral("Deli"));
            // Copy takes the selection, and typing has left none.
            desc->selectAll();
            child<QAction>(dialog, "EditCCP1")->trigger(); // Copy
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Deli"));
            QTest::keyClick(desc, Qt::Key_Tab);
            QTRY_COMPARE(abbrev->text(), QStringLiteral("DELI"));
            QTRY_VERIFY(focusedAndSelected(abbrev));
            child<QAction>(dialog, "EditCCP0")->trigger(); // Cut the filled-in "DELI"
            QCOMPARE(abbrev->text(), QString());
            child<QAction>(dialog, "EditCCP2")->trigger(); // Paste
            QCOMPARE(abbrev->text(), QStringLiteral("DELI"));

            // The help button and F1 must each ask for help once, which makes the two signals
            // counted below.
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn2"), Qt::LeftButton);
            QTest::keyClick(abbrev, Qt::Key_F1);
            place = dialog->pos();
            dialog->move(place + QPoint(10, 10));
            dialog->close(); // the close box cancels
        });
        QCOMPARE(core.formType(1, REQ_ADD), std::string("No Adds Made"));
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(0).at(0).toInt(), 714);

        // The window comes back where the user had moved it, but with a blank abbreviation:
        // nothing of the cancelled "DELI" remains.
        whenShown([&place](TypeDialogWindow* dialog) {
            QCOMPARE(dialog->pos(), place + QPoint(10, 10));
            QCOMPARE(child<QLineEdit>(dialog, "AbbrevBox")->text(), QStringLiteral("    "));
        });
        QCOMPARE(core.formType(1, REQ_ADD), std::string("No Adds Made"));
    }

private:
    // Null between cleanup and the next init, so only test bodies may use it.
    std::unique_ptr<Core> m_core;
};

// Creates the QApplication before the tests run; the window inside Core is a widget and cannot be
// built without one.
QTEST_MAIN(TestTypeDialog)
#include "test_type_dialog.moc"
