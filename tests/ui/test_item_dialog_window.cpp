/*
 * Runs the real item dialog on top of a started core and checks both what the dialog shows and
 * what ends up in the catalogue. A test registers the user's part with whenShown and then calls
 * Core::formItem, which selects a line and issues the maintenance command; the command calls back
 * into Core::showItemDialog, which runs the window modally. When the callback has closed the
 * dialog, the command's message comes back and the catalogue can be inspected. Each test gets a
 * new Core with its own database, so added items and units do not leak into the next one.
 */
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/application.h"
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/db_fixture.h"
#include "desktop/qt_text.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/dialogs/item_dialog_window.h"
#include "ui/support/access_keys.h"
#include "ui/support/accessible_tree.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

namespace {

// The core started over the sample catalogue, with scripted boxes, and the item dialog shown
// by the maintenance commands.
//   0 ***DAIRY*** 1 Milk 2 Butter 3 Eggs 4 ***PRODUCE*** 5 Apples 6 Bananas
//   7 ***BAKERY*** 8 Bread 9 Bagels 10 end; units "", each, lb, dozen.
struct Core final : CatalogueDialogs {
    // The order matters: the database has to be on disk before the core starts, and the dialogs
    // have to be set before a maintenance command asks for one.
    Core() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        // Aborts the whole run, since without the database there is no catalogue to test against.
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closing writes out what is still buffered, so the core reads a complete file.
        database.close();
        // The argument names the temporary folder in brackets, so the core works on the database
        // written above and not on one of the user's.
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        app.maintenance.setDialogs(this);
    }
    // The maintenance command ends up here and waits while the window runs. The same window object
    // serves every opening within a test, so it must refresh what it shows from the fields and the
    // catalogue.
    std::string showItemDialog(ItemDialogFields& fields) override { return window.run(fields); }
    // The tests here open only the item dialog, so the type dialog answers with an empty string
    // without showing anything.
    std::string showTypeDialog(TypeDialogFields&) override { return {}; }

    // Makes line at of the list above the current one and runs the add or change command on it.
    // The call returns once the dialog has closed, with the message of the command, such as "No
    // Adds Made".
    std::string formItem(int at, std::int16_t request) {
        app.catalogue.CurItem = static_cast<std::int16_t>(at);
        std::string message;
        app.maintenance.FormItem(request, message);
        return message;
    }
    std::string description(int at) const {
        return app.catalogue.Items[static_cast<std::size_t>(at)].description.trimmed();
    }

    // The order of the members is the order of their construction. The folder and the services
    // come before the application that uses them, and the window comes last because it refers to
    // the application; destruction runs the other way round.
    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    FaultyFileSystem files;
    // A fixed time keeps the results independent of the day on which the tests run.
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    ItemDialogWindow window{app};
};

// Finds a control by its object name. For an unknown name it logs which one was asked for and
// returns null, so the name is in the output before the caller goes on.
template <typename Widget> Widget* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// Runs what the user does once the dialog is up; a dialog left open is cancelled.
void whenShown(std::function<void(ItemDialogWindow*)> user) {
    test::whenModalShows<ItemDialogWindow>([user](ItemDialogWindow* dialog) {
        user(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Waits until the box is ready for typing and then returns it. When the wait runs out it logs the
// name and returns the box all the same, leaving the checks of the test to fail on what follows.
QLineEdit* focusedBox(ItemDialogWindow* dialog, const char* name) {
    auto* box = child<QLineEdit>(dialog, name);
    // The box selects its text once the focus has arrived, so that typing replaces it.
    if (!QTest::qWaitFor([box] {
            // An empty box has nothing to select, so there the focus alone is enough. Typing
            // before the selection is made would add to the old text instead of replacing it.
            return box->hasFocus() && (box->text().isEmpty() || box->selectedText() == box->text());
        }))
        qWarning("%s has no focus", name);
    return box;
}

} // namespace

class TestItemDialogWindow : public QObject {
    Q_OBJECT

private slots:
    // A fresh core undoes whatever the test before it did to the catalogue, the units and the
    // scripted prompts.
    void init() { m_core = std::make_unique<Core>(); }
    void cleanup() { m_core.reset(); }

    void theControlsAreFramedUnderTheirNamesInGreyAndBlack() {
        Core& core = *m_core;
        whenShown([&core](ItemDialogWindow* dialog) {
            // Messages of the core are Windows-1252 bytes and have to be converted before they are
            // compared with a Qt string.
            QCOMPARE(dialog->windowTitle(), fromCp1252(core.app.reporter.MsgText(142)));
            // The two aisle boxes and the two price boxes sit under the same caption, one box for
            // each market.
            const std::pair<const char*, const char*> framed[] = {
                {"DescBox", "&DESCRIPTION"},     {"MeasBox", "&MEASURE"},
                {"AisleaBox", "&AISLE NUMBERS"}, {"AislebBox", "&AISLE NUMBERS"},
                {"PriceBox", "&PRICE"},          {"Price2Box", "&PRICE"},
                {"StatusBox", "RECORD"}};
            for (const auto& [name, caption] : framed) {
                // The control has to be a direct child of its group box. With another widget in
                // between, the cast gives null and the check names the control.
                auto* frame =
                    qobject_cast<QGroupBox*>(child<QWidget>(dialog, name)->parentWidget());
                QVERIFY2(frame, name);
                QCOMPARE(frame->title(), QString::fromLatin1(caption));
            }
            QCOMPARE(child<QLabel>(dialog, "Store1a")->text(), QStringLiteral("Fresh Foods"));
            QCOMPARE(child<QLabel>(dialog, "Store2b")->text(), QStringLiteral("Corner Market"));
            QCOMPARE(child<QPushButton>(dialog, "CmdBtn2")->text(), QStringLiteral("&Help"));
            QCOMPARE(child<QLabel>(dialog, "lblTab1")->text(), QStringLiteral("&Measur"));
            // Both helpers return the offending controls as text, so an empty string means that
            // there are none.
            QCOMPARE(test::unnamedControls(dialog), QString());
            QCOMPARE(test::controlsWithoutRoom(dialog), QString());
            auto* price = child<QLineEdit>(dialog, "PriceBox");
            QCOMPARE(price->palette().color(QPalette::Base), QColor(192, 192, 192));
            QCOMPARE(price->palette().color(QPalette::Text), QColor(Qt::black));
            QCOMPARE(dialog->palette().color(QPalette::WindowText), QColor(Qt::black));

            int context = 0;
            QObject::connect(dialog, &ItemDialogWindow::helpRequested,
                             [&context](int asked) { context = asked; });
            // F1 in the description box has to ask for that field's own topic, 514.
            QTest::keyClick(focusedBox(dialog, "DescBox"), Qt::Key_F1);
            QCOMPARE(context, 514);
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn2"), Qt::LeftButton);
            QCOMPARE(context, 514);
            dialog->close(); // the close box is Cancel
            QVERIFY(!dialog->isVisible());
        });
        // Nothing was entered before the dialog was closed, so the command reports that no item
        // was added.
        QCOMPARE(core.formItem(1, REQ_ADD), std::string("No Adds Made"));
    }

    void eachAisleAndPriceBoxIsNamedByItsMarketAfterARename() {
        Core& core = *m_core;
        // Collects the names from both openings: four before the rename and four after it,
        // compared below as one joined text.
        QStringList names;
        const auto listen = [&names](ItemDialogWindow* dialog) {
            for (const char* box : {"AisleaBox", "AislebBox", "PriceBox", "Price2Box"})
                names << test::accessibleName(child<QWidget>(dialog, box));
        };
        // The callback only reads names and leaves the dialog open; whenShown then cancels it, so
        // no item is added.
        whenShown(listen);
        core.formItem(1, REQ_ADD);
        // Index 1 is the second market. The window already exists by now, so the new name can
        // appear only if it is read again at the next opening.
        core.app.catalogue.MarketNames[1] = "Green Grocer";
        whenShown(listen);
        core.formItem(1, REQ_ADD);
        QCOMPARE(names.join(QLatin1Char('|')),
                 QStringLiteral("Aisle at Fresh Foods|Aisle at Corner Market|"
                                "Price at Fresh Foods|Price at Corner Market|"
                                "Aisle at Fresh Foods|Aisle at Green Grocer|"
                                "Price at Fresh Foods|Price at Green Grocer"));
    }

    void theDialogIsCentredOnceAndThenKeepsItsPlace() {
        Core& core = *m_core;
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        // This window has an owner to be centred on, unlike the one inside Core, which is created
        // without a parent.
        ItemDialogWindow window(core.app, &owner);
        QPoint moved;
        whenShown([&owner, &moved](ItemDialogWindow* dialog) {
            // The sum of the two offsets may be 1, which leaves room for rounding when the sizes
            // are odd.
            const QPoint off = dialog->frameGeometry().center() - owner.frameGeometry().center();
            QVERIFY2(off.manhattanLength() <= 1, "not centred over the main window");
            // The new place is 50 away from the centred one by the same measure, so centring a
            // second time could not be mistaken for keeping the place.
            moved = dialog->pos() + QPoint(30, 20);
            dialog->move(moved);
        });
        ItemDialogFields fields;
        fields.caption = "Add Item";
        // The window is run directly here, without a maintenance command, as only its place and
        // title matter.
        window.run(fields);
        whenShown([&moved](ItemDialogWindow* dialog) {
            // The position has to survive closing and reopening, while the caption is taken anew
            // from the fields.
            QCOMPARE(dialog->pos(), moved);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Item"));
        });
        fields.caption = "Change Item";
        window.run(fields);
    }

    void threeItemsTypedWithTabAndEnterLandInOrderAfterTheSelectedLine() {
        Core& core = *m_core;
        whenShown([&core](ItemDialogWindow* dialog) {
            for (const char* name : {"Cheese", "Yogurt", "Cream"}) {
                QLineEdit* desc = focusedBox(dialog, "DescBox");
                QTest::keyClicks(desc, QString::fromLatin1(name));
                QTest::keyClick(desc, Qt::Key_Tab); // to the unit box
                // Return in a field moves on to the next one as Tab does. The unit is left as
                // offered, which is why the items end up with unit 1.
                QTest::keyClick(child<QComboBox>(dialog, "MeasBox"), Qt::Key_Return);
                QLineEdit* aislea = focusedBox(dialog, "AisleaBox");
                QTest::keyClicks(aislea, QStringLiteral("2"));
                QTest::keyClick(aislea, Qt::Key_Return);
                QTest::keyClick(focusedBox(dialog, "AislebBox"), Qt::Key_Tab);
                QLineEdit* price = focusedBox(dialog, "PriceBox");
                QTest::keyClicks(price, QStringLiteral("3.5"));
                QTest::keyClick(price, Qt::Key_Return);
                // Leaving the first price fills the second one, and the amount is brought to two
                // decimals: 3.5 becomes 3.50.
                QTRY_COMPARE(child<QLineEdit>(dialog, "Price2Box")->text(), QStringLiteral("3.50"));
                // This button stores the item and keeps the dialog open for another. CmdBtn1 below
                // is the one that closes it.
                QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
                QVERIFY(dialog->isVisible());
            }
            // Milk is record 1 of its type and the three new items took 2, 3 and 4, so the item
            // now being entered would be record 5.
            QCOMPARE(child<QLabel>(dialog, "StatusBox")->text(), QStringLiteral("Dairy Rcd. 5"));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn1"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
            // The controls can still be read after closing, because the dialog is hidden and not
            // destroyed.
            QCOMPARE(child<QLabel>(dialog, "outMsg")->text(), QStringLiteral("Added  3 Items"));
        });
        QCOMPARE(core.formItem(1, REQ_ADD), std::string("Added  3 Items"));
        QCOMPARE(core.description(1), std::string("Milk"));
        QCOMPARE(core.description(2), std::string("Cheese"));
        QCOMPARE(core.description(3), std::string("Yogurt"));
        QCOMPARE(core.description(4), std::string("Cream"));
        QCOMPARE(core.description(5), std::string("Butter"));
        const ItemRec& cream = core.app.catalogue.Items[4];
        QCOMPARE(cream.aislea, std::int16_t(2));
        // Prices are kept as whole hundredths, so 3.50 is stored as 350. This is the second
        // market's price, which was filled in from the first and not typed.
        QCOMPARE(cream.price2, std::int16_t(350));
        // Units are stored by their place in the list, where 0 is the blank one and 1 is "each".
        QCOMPARE(cream.unit, std::int16_t(1));
    }

    void accessKeysReachTheirFieldsOnTheNextItemWhateverWasUsedBefore() {
        Core& core = *m_core;
        whenShown([](ItemDialogWindow* dialog) {
            // One item with every box typed leaves the second box of each pair the last used.
            QTest::keyClicks(focusedBox(dialog, "DescBox"), QStringLiteral("Cheese"));
            QTest::keyClick(child<QLineEdit>(dialog, "DescBox"), Qt::Key_Tab);
            auto* unit = child<QComboBox>(dialog, "MeasBox");
            QTRY_VERIFY(unit->hasFocus());
            QTest::keyClick(unit, Qt::Key_Tab);
            // The values within a pair differ, so a later check can tell a value carried over in
            // the second box from one copied from the first.
            for (const auto& [name, typed] : {std::pair{"AisleaBox", "2"},
                                              {"AislebBox", "3"},
                                              {"PriceBox", "1.5"},
                                              {"Price2Box", "1.75"}}) {
                // The four boxes are filled in tab order, so the focus awaited for one box is the
                // result of the Tab pressed in the box before it.
                QTest::keyClicks(focusedBox(dialog, name), QString::fromLatin1(typed));
                QTest::keyClick(child<QLineEdit>(dialog, name), Qt::Key_Tab);
            }
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);

            QLineEdit* desc = focusedBox(dialog, "DescBox");
            QTest::keyClicks(desc, QStringLiteral("Yogurt"));
            auto* aislea = child<QLineEdit>(dialog, "AisleaBox");
            auto* price = child<QLineEdit>(dialog, "PriceBox");
            // Where two boxes share a caption, the key has to reach the first of them, although
            // the second was used last on the item before. An empty result means that no key
            // missed its field.
            QCOMPARE(
                test::missedAccessKeys(
                    {{Qt::Key_D, desc}, {Qt::Key_M, unit}, {Qt::Key_A, aislea}, {Qt::Key_P, price}},
                    {desc, unit, aislea, child<QLineEdit>(dialog, "AislebBox"), price,
                     child<QLineEdit>(dialog, "Price2Box")}),
                QString());
            // The key goes to whichever widget has the focus now, as it would for a user, because
            // the checks above may have moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            QTest::keyClicks(focusedBox(dialog, "AisleaBox"), QStringLiteral("7"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTest::keyClicks(focusedBox(dialog, "PriceBox"), QStringLiteral("2.5"));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
        });
        QCOMPARE(core.formItem(1, REQ_ADD), std::string("Added  2 Items"));
        const ItemRec& yogurt = core.app.catalogue.Items[3];
        QCOMPARE(yogurt.description.trimmed(), std::string("Yogurt"));
        QCOMPARE(yogurt.aislea, std::int16_t(7));
        // The second aisle and the second price were not typed for Yogurt. They are the 3 and the
        // 1.75 entered for Cheese, carried over to the next item and left alone by the new values
        // in the first boxes.
        QCOMPARE(yogurt.aisleb, std::int16_t(3));
        QCOMPARE(yogurt.price, std::int16_t(250));
        QCOMPARE(yogurt.price2, std::int16_t(175));
    }

    void pageDownStepsThroughTheTypeAndWrapsAround() {
        Core& core = *m_core;
        whenShown([](ItemDialogWindow* dialog) {
            QLineEdit* desc = focusedBox(dialog, "DescBox");
            QCOMPARE(desc->text(), QStringLiteral("Butter"));
            QTest::keyClicks(desc, QStringLiteral("  Salted butter "));
            QTest::keyClick(desc, Qt::Key_PageDown);
            QCOMPARE(desc->text(), QStringLiteral("Eggs"));
            QTest::keyClick(desc, Qt::Key_PageDown);
            QCOMPARE(desc->text(), QStringLiteral("Milk"));
            QCOMPARE(child<QLabel>(dialog, "StatusBox")->text(), QStringLiteral("Dairy Rcd. 1"));
            QCOMPARE(child<QComboBox>(dialog, "MeasBox")->currentText(), QStringLiteral("each"));
            QTest::keyClick(desc, Qt::Key_PageUp);
            QCOMPARE(desc->text(), QStringLiteral("Eggs"));
            // With Ctrl the key goes straight to the first item of the type. A plain Page Up from
            // Eggs would have stopped at Butter.
            QTest::keyClick(desc, Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(desc->text(), QStringLiteral("Milk"));
            QTest::keyClick(desc, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        // The count matches the four page keys pressed, with Eggs left twice. Escape closes the
        // dialog but does not take back what was stored on the way, so the new description of
        // Butter remains.
        QCOMPARE(core.formItem(2, REQ_CHANGE), std::string("Processed  4 Items"));
        QCOMPARE(core.description(2), std::string("Salted butter"));
    }

    void aUnitTypedOverTheBlankLineIsAddedAndOfferedForTheNextItem() {
        Core& core = *m_core;
        // One scripted Yes is enough, for the question whether to add the new unit.
        core.prompts.answers = {MsgAnswer::Yes};
        whenShown([&core](ItemDialogWindow* dialog) {
            QTest::keyClicks(focusedBox(dialog, "DescBox"), QStringLiteral("Radishes"));
            QTest::keyClick(child<QLineEdit>(dialog, "DescBox"), Qt::Key_Tab);
            auto* unit = child<QComboBox>(dialog, "MeasBox");
            QTRY_VERIFY(unit->hasFocus());
            QTest::keyClick(unit, Qt::Key_Up); // the blank line
            QCOMPARE(unit->currentIndex(), 0);
            QTest::keyClicks(unit, QStringLiteral("bunch"));
            // Leaving the box is what triggers the question. The count of one box below shows that
            // it was asked once.
            QTest::keyClick(unit, Qt::Key_Tab);
            QTRY_COMPARE(core.prompts.boxes.size(), std::size_t(1));
            // The sample has four units, numbered 0 to 3, so the new one makes five and takes
            // index 4.
            QCOMPARE(unit->count(), 5);
            QCOMPARE(unit->currentIndex(), 4);
            QCOMPARE(unit->currentText(), QStringLiteral("bunch"));
            // When adding, Page Down stores the item and offers an empty one, whose description is
            // a single space. The unit just added stays selected for it.
            QTest::keyClick(focusedBox(dialog, "AisleaBox"), Qt::Key_PageDown);
            QCOMPARE(child<QLineEdit>(dialog, "DescBox")->text(), QStringLiteral(" "));
            QCOMPARE(unit->currentText(), QStringLiteral("bunch"));
        });
        QCOMPARE(core.formItem(3, REQ_ADD), std::string("Added  1 Item"));
        QCOMPARE(core.app.catalogue.LastUnit, std::int16_t(4));
        QCOMPARE(core.app.catalogue.Items[4].unit, std::int16_t(4));

        // The next opening offers it too.
        whenShown([](ItemDialogWindow* dialog) {
            auto* unit = child<QComboBox>(dialog, "MeasBox");
            // The list is filled again at each opening; a count of 5 shows that the new unit is
            // there once and that the old entries were not doubled.
            QCOMPARE(unit->count(), 5);
            QCOMPARE(unit->itemText(4), QStringLiteral("bunch"));
        });
        core.formItem(4, REQ_CHANGE);
    }

    void aUnitThatIsThereAlreadyIsRefused() {
        Core& core = *m_core;
        // The Yes answers the question whether to add the unit. The refusal that follows is the
        // second box and only informs.
        core.prompts.answers = {MsgAnswer::Yes};
        whenShown([&core](ItemDialogWindow* dialog) {
            QTest::keyClick(focusedBox(dialog, "DescBox"), Qt::Key_Tab);
            auto* unit = child<QComboBox>(dialog, "MeasBox");
            QTRY_VERIFY(unit->hasFocus());
            QTest::keyClick(unit, Qt::Key_Up);
            // The list holds this unit in small letters, so the comparison has to ignore letter
            // case to find it.
            QTest::keyClicks(unit, QStringLiteral("LB"));
            QTest::keyClick(unit, Qt::Key_Return);
            QTRY_COMPARE(core.prompts.boxes.size(), std::size_t(2));
            QCOMPARE(core.prompts.boxes[1].text,
                     std::string("Sorry, you already have that measure\r\nas 'lb'"));
            // The refused text leaves no entry behind: the list is back to four units and stands
            // on the blank one.
            QCOMPARE(unit->count(), 4);
            QCOMPARE(unit->currentIndex(), 0);
            QCOMPARE(unit->currentText(), QString());
            // The focus returns to the unit box, so that another unit can be entered at once.
            QTRY_VERIFY(unit->hasFocus());
        });
        QCOMPARE(core.formItem(1, REQ_ADD), std::string("No Adds Made"));
        // The last unit index is still 3, so the catalogue was not changed either.
        QCOMPARE(core.app.catalogue.LastUnit, std::int16_t(3));
    }

    void starCopiesTheFirstMarketAndAClickedOkWaitsForARefusedPrice() {
        Core& core = *m_core;
        whenShown([&core](ItemDialogWindow* dialog) {
            QTest::keyClicks(focusedBox(dialog, "DescBox"), QStringLiteral("Cheese"));
            QTest::keyClick(child<QLineEdit>(dialog, "DescBox"), Qt::Key_Tab);
            QTest::keyClick(child<QComboBox>(dialog, "MeasBox"), Qt::Key_Tab);
            QTest::keyClicks(focusedBox(dialog, "AisleaBox"), QStringLiteral("6"));
            QTest::keyClick(child<QLineEdit>(dialog, "AisleaBox"), Qt::Key_Tab);
            // A star in the second market's box is replaced at once by the value of the first,
            // here aisle 6.
            QTest::keyClicks(focusedBox(dialog, "AislebBox"), QStringLiteral("*"));
            QCOMPARE(child<QLineEdit>(dialog, "AislebBox")->text(), QStringLiteral("6"));
            QTest::keyClick(focusedBox(dialog, "PriceBox"), Qt::Key_Tab);
            QLineEdit* price2 = focusedBox(dialog, "Price2Box");
            // The first price was left without typing, and passing through it still gives the
            // second one a value, 1.00.
            QTRY_COMPARE(price2->text(), QStringLiteral("1.00"));
            // Prices are 16-bit hundredths, so the largest one is 32767, or 327.67, and 500 is
            // beyond it.
            QTest::keyClicks(price2, QStringLiteral("500"));
            // The click takes the focus from the price box, which has the price checked first. The
            // refusal must keep the same click from storing the item.
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
            QTRY_COMPARE(core.prompts.boxes.size(), std::size_t(1));
            QCOMPARE(core.prompts.boxes[0].text, core.app.reporter.MsgText(471) + ".00" +
                                                     core.app.reporter.MsgText(204) + "327.67");
            // The focus has to come back to the refused box, with the last accepted value in place
            // of the 500.
            QLineEdit* refused = focusedBox(dialog, "Price2Box");
            QCOMPARE(refused->text(), QStringLiteral("1.00"));
            // The end line was 10 at the start and still is, so nothing was inserted. It becomes
            // 11 once the corrected item is stored.
            QCOMPARE(core.app.catalogue.LastItem, std::int16_t(10));
            QTest::keyClicks(refused, QStringLiteral("2.25"));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdBtn0"), Qt::LeftButton);
            QCOMPARE(core.app.catalogue.LastItem, std::int16_t(11));
        });
        QCOMPARE(core.formItem(1, REQ_ADD), std::string("Added  1 Item"));
        const ItemRec& cheese = core.app.catalogue.Items[2];
        QCOMPARE(cheese.aisleb, std::int16_t(6));
        QCOMPARE(cheese.price2, std::int16_t(225));
        // The corrected price raised no second box, so the refusal remains the only message of
        // this test.
        QCOMPARE(core.prompts.boxes.size(), std::size_t(1));
    }

private:
    // Made anew in init and dropped in cleanup, so no reference to it may be kept from one test to
    // another.
    std::unique_ptr<Core> m_core;
};

QTEST_MAIN(TestItemDialogWindow)
#include "test_item_dialog_window.moc"
