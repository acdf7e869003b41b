/*
 * Opens the Compare Markets dialog from the main window's menu and works it as a user would,
 * mostly by keys. Program sets up a small priced shopping list whose totals can be worked out by
 * hand. Triggering the menu action returns only when the dialog has closed, so inCompareDialog()
 * registers the user's steps first and they run while the dialog is up. The tests then check what
 * the dialog left behind in the list, the settings and the menu.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "shopping/pick_line.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/dialogs/compare_dialog_window.h"
#include "ui/support/modal_answer.h"
#include "ui/windows/desktop_printing.h"
#include "ui/windows/main_window.h"

using namespace grocella;

namespace {

// Keeps the context numbers asked for, in order, so a test can check both which help was shown and
// how often; the other calls do nothing.
class RecordingHelp final : public Help {
public:
    void showContext(int context) override { contexts.push_back(context); }
    void showContents() override {}
    void showSearch() override {}
    void showUsingHelp() override {}
    void quit() override {}
    std::vector<int> contexts;
};

// The program over the sample catalogue (markets "Fresh Foods" and "Corner Market"), prices
// on, and a sorted list of one Milk (2.49 / 2.39) and two Butter (3.99 / 4.15).
struct Program {
    // The application has to be started on the written database before printing is attached and
    // the window loads. The shopping list is filled after that, so that it replaces whatever the
    // start left there.
    Program() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        printing.attach(app, window, dialogs, help);
        window.load();
        window.show();

        // Prices are in cents, the first market's before the second's: 249 is Milk at $2.49 at
        // Fresh Foods and 239 is $2.39 at the Corner Market.
        app.shoppingList.assign({buildPickLine({"1", "Milk", "", 1, 1, 249, 12, 239}),
                                 buildPickLine({"2", "Butter", "", 2, 1, 399, 12, 415})});
        // The action is a toggle: this first trigger turns prices on, and a test that triggers it
        // again turns them off.
        action(u"actionPrintUsePrices"_qs)->trigger();
        app.shoppingList.ListSorted = true;
    }

    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    // The newest message stands at the front of the history, which must not be empty.
    std::string lastHint() const { return app.reporter.MsgHistory().front(); }
    std::string message(int n) const { return app.reporter.MsgText(n); }

    // The services and help are declared before app and window, which take them in their
    // constructors, and so also outlive them.
    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    FaultyFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    RecordingHelp help;
    MainWindow window{app, help};
    DesktopPrinting printing;
};

// The type and the name must both match. The warning puts a name to a missing child, which a null
// pointer alone would not.
template <typename Widget> Widget* child(QWidget* parent, const QString& name) {
    auto* widget = parent->findChild<Widget*>(name);
    if (!widget)
        qWarning("no %s", qPrintable(name));
    return widget;
}

// Runs what the user does once the Compare Markets dialog is up, then opens it from the menu;
// a dialog left open is closed.
void inCompareDialog(Program& program, std::function<void(QDialog*)> user) {
    // The steps are registered before the trigger below, which does not return while the dialog is
    // open. They are copied into the lambda, but what they capture by reference must last until
    // the dialog closes.
    test::whenModalShows<CompareDialogWindow>([user](CompareDialogWindow* dialog) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The keys go to the application's focus widget, so the dialog has to be the active window
        // before the steps begin.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        user(dialog);
        // A failed check returns from the user's steps alone, so this line is still reached and
        // the dialog does not stay open until the helper's wait runs out.
        if (dialog->isVisible())
            dialog->reject();
    });
    program.action(u"actionPrintCompareMarkets"_qs)->trigger();
}

// Asked anew for each key, because the key before may have moved the focus.
QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

class TestCompareDialog : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
    }
    void cleanup() { m_program.reset(); }

    // Milk is cheaper at the Corner Market, Butter at Fresh Foods: 2.39 + 2 x 3.99 = 10.37,
    // 0.10 less than all at Fresh Foods (10.47) and 0.32 less than all at the Corner Market.
    void showsTheComparisonAndIsWorkedByKeysAlone() {
        Program& program = *m_program;
        bool ran = false;
        inCompareDialog(program, [&](QDialog* dialog) {
            ran = true;
            QCOMPARE(dialog->windowTitle(), u"Compare Markets"_qs);
            QVERIFY(dialog->isModal());
            auto* markets = child<QListWidget>(dialog, u"MarketTotalsList"_qs);
            auto* entries = child<QListWidget>(dialog, u"EntriesList"_qs);
            // All at one market: 2.49 + 2 x 3.99 = 10.47 at Fresh Foods and 2.39 + 2 x 4.15 =
            // 10.69 at the Corner Market.
            QCOMPARE(markets->item(0)->text(), u"Fresh Foods: $10.47"_qs);
            QCOMPARE(markets->item(1)->text(), u"Corner Market: $10.69"_qs);
            QCOMPARE(entries->count(), 2);
            QCOMPARE(entries->item(0)->text(), u"Milk: Corner Market   $2.49 | $2.39"_qs);
            // An entry shows the price of its whole amount, not of one piece: two Butter are 2 x
            // 3.99 = 7.98 against 2 x 4.15 = 8.30.
            QCOMPARE(entries->item(1)->text(), u"Butter: Fresh Foods   $7.98 | $8.30"_qs);
            QCOMPARE(child<QLabel>(dialog, u"BestTotalLabel"_qs)->text().toStdString(),
                     program.message(669) + "$10.37");
            // The saving is measured against the cheaper of the two single markets: 10.47 - 10.37
            // = 0.10.
            QCOMPARE(child<QLabel>(dialog, u"SavingLabel"_qs)->text().toStdString(),
                     program.message(670) + "$0.10" + program.message(671) + "Fresh Foods.");

            // Tab runs from the entries down the buttons and round to the totals.
            QCOMPARE(focused(), entries);
            // The walk starts on EntriesList and ends on it after seven steps, which shows that
            // the tab order closes into a ring.
            const QStringList order = {
                u"CmdPrint"_qs, u"CmdPrintAfterSetup"_qs, u"CmdPrintToFile"_qs, u"CmdClose"_qs,
                u"CmdHelp"_qs,  u"MarketTotalsList"_qs,   u"EntriesList"_qs};
            for (const QString& name : order) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                QCOMPARE(focused()->objectName(), name);
            }
            QTest::keyClick(focused(), Qt::Key_T, Qt::AltModifier);
            QCOMPARE(focused(), markets);
            QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
            QCOMPARE(focused(), entries);
            QTest::keyClick(focused(), Qt::Key_F1);
            // Comparing the whole vector also shows that one F1 asks for help once.
            QCOMPARE(program.help.contexts, std::vector<int>{455});

            // Print to File by its access key writes the split list; the dialog stays.
            QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
            // A button's access key clicks it a moment later, as a mouse click would.
            QTRY_VERIFY(program.lastHint() ==
                        program.message(676) + program.message(420) + "SHOPPING.SMF");
            QFile printed(program.dataDir.filePath(u"SHOPPING.SMF"_qs));
            QVERIFY(printed.open(QIODevice::ReadOnly));
            const QByteArray text = printed.readAll();
            // The sections follow the order of the markets, not of the list: Milk is the first
            // entry, yet the Corner Market where it is bought comes second.
            QVERIFY2(text.indexOf("Buy at Fresh Foods") < text.indexOf("Buy at Corner Market"),
                     text.constData());
            QVERIFY(text.contains("$10.37"));
            QVERIFY(dialog->isVisible());

            // Enter on a list closes the dialog.
            entries->setFocus();
            QTest::keyClick(entries, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(ran);
        // Printing the split list must leave the shopping list itself as it was, still marked
        // sorted and with its two lines.
        QVERIFY(program.app.shoppingList.ListSorted);
        QCOMPARE(program.app.shoppingList.size(), 2);
    }

    void escapeClosesItAndItOpensAgainWhereItWasLeft() {
        Program& program = *m_program;
        QPoint place;
        inCompareDialog(program, [&place](QDialog* dialog) {
            // Moved from wherever it opened, so the place compared later cannot be the default one
            // by chance.
            dialog->move(dialog->pos() + QPoint(40, 30));
            place = dialog->pos();
            QTest::keyClick(focused(), Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        // Removing Milk leaves Butter alone, so the count of 1 shows that the second opening
        // compares the list afresh while it keeps the old place.
        program.app.shoppingList.remove(0);
        inCompareDialog(program, [place](QDialog* dialog) {
            QCOMPARE(dialog->pos(), place);
            QCOMPARE(child<QListWidget>(dialog, u"EntriesList"_qs)->count(), 1);
            QCOMPARE(focused(), child<QListWidget>(dialog, u"EntriesList"_qs));
        });
    }

    void withPricesOffItSaysSoAndOpensOnlyOnceTheyAreTurnedOn() {
        Program& program = *m_program;
        program.action(u"actionPrintUsePrices"_qs)->trigger();
        QVERIFY(!program.app.settings.PricingOn);
        program.prompts.answers = {MsgAnswer::No};
        bool shown = false;
        // Registered once for both triggers: after the No it goes on waiting, and it answers the
        // dialog that the Yes brings up. Its time limit runs from here, over both.
        test::whenModalShows<CompareDialogWindow>([&shown](CompareDialogWindow* dialog) {
            shown = true;
            dialog->reject();
        });
        program.action(u"actionPrintCompareMarkets"_qs)->trigger();
        // The question is the last box shown, and declining it must leave the setting and the
        // menu's check mark off.
        QCOMPARE(program.prompts.boxes.back().text, program.message(673));
        QVERIFY(!program.app.settings.PricingOn);
        QVERIFY(!program.action(u"actionPrintUsePrices"_qs)->isChecked());

        // A Yes turns prices on and opens the dialog within the same trigger, so no second choice
        // from the menu is needed.
        program.prompts.answers = {MsgAnswer::Yes};
        program.action(u"actionPrintCompareMarkets"_qs)->trigger();
        QVERIFY(shown);
        QVERIFY(program.app.settings.PricingOn);
        QVERIFY(program.action(u"actionPrintUsePrices"_qs)->isChecked());
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(TestCompareDialog)
#include "test_compare_dialog.moc"
