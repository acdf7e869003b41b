/*
 * Drives the market dialog with simulated clicks and keys over a complete program that keeps its
 * files in a temporary directory. Each test starts with a fresh Program and hands inMarketDialog
 * the user's steps, which run while the dialog is up; settings, main window, hints and written
 * files are checked once it has closed. The steps have to be registered before the menu action is
 * triggered, since the modal dialog keeps that call from returning. The focus checks also need the
 * dialog to be the active window, so the helper waits for that first.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
#include "ui/windows/main_window.h"
#include "ui/dialogs/market_dialog_window.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

namespace {

// Records the context topics asked for and ignores the other requests, so no help viewer opens
// during a test.
class RecordingHelp final : public Help {
public:
    void showContext(int context) override { contexts.push_back(context); }
    void showContents() override {}
    void showSearch() override {}
    void showUsingHelp() override {}
    void quit() override {}
    // In order of the calls and with duplicates, so a test sees how often a topic was asked for as
    // well as which one.
    std::vector<int> contexts;
};

// The program over the sample catalogue (markets "Fresh Foods" and "Corner Market"), prices
// on, and a sorted list of one Milk (2.49 / 2.39) and two Butter (3.99 / 4.15).
struct Program {
    // The database file must be complete and closed before start is pointed at its directory with
    // -U, and the window is loaded only from a started application.
    Program() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        window.load();
        window.show();

        // The prices are in cents, 249 and 239 for Milk and 399 and 415 for Butter. In the first
        // market the list costs 2.49 + 2 x 3.99 = 10.47, in the second 10.69, so the cost label
        // tells which market's prices were used.
        app.shoppingList.assign({buildPickLine({"1", "Milk", "", 1, 1, 249, 12, 239}),
                                 buildPickLine({"2", "Butter", "", 2, 1, 399, 12, 415})});
        action(u"actionPrintUsePrices"_qs)->trigger();
        // Set last, so that nothing in this setup can clear it again and a later false comes from
        // the test's own steps.
        app.shoppingList.ListSorted = true;
    }

    // The lookups go by object name and give null for an unknown one. Callers use the result
    // unchecked, so renaming a widget or action in the window means renaming it here too.
    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    QComboBox* markets() const { return window.findChild<QComboBox*>(u"marketCombo"_qs); }
    QString label(const QString& name) const { return window.findChild<QLabel*>(name)->text(); }
    // The newest hint is at the front. The history must not be empty, as front() has no valid
    // result then.
    std::string lastHint() const { return app.reporter.MsgHistory().front(); }
    std::string message(int n) const { return app.reporter.MsgText(n); }

    // Members are built in this order and destroyed in reverse: the directory exists before
    // anything uses it and outlives the rest, the services come before app, and window goes before
    // the app and help it was given.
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
};

// The warning names the missing widget, which a crash on the null pointer would not.
template <typename Widget> Widget* child(QWidget* parent, const QString& name) {
    auto* widget = parent->findChild<Widget*>(name);
    if (!widget)
        qWarning("no %s", qPrintable(name));
    return widget;
}

// Runs what the user does once the market dialog is up, then opens it from the menu; a dialog
// left open is cancelled.
void inMarketDialog(Program& program, std::function<void(QDialog*)> user) {
    // Only registers the steps; they run from the event loop of the dialog that the trigger below
    // opens.
    test::whenModalShows<MarketDialogWindow>([user](MarketDialogWindow* dialog) {
        dialog->activateWindow();
        // QApplication::focusWidget() reports a widget of the active window, so focus checks made
        // earlier would see the wrong one or none.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        user(dialog);
        // A failed check inside user returns from user alone, so this line is still reached and
        // closes the dialog; otherwise the menu call would never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    program.action(u"actionPrintSelectMarket"_qs)->trigger();
}

// visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to the
// list itself. The row must exist and be scrolled into view.
void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestMarketDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so a renamed market or a moved dialog does not carry over
    // to the next one.
    void init() {
        m_program = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
    }
    void cleanup() { m_program.reset(); }

    void marketTwoSelectedRenamedAndTakenIsCurrentEverywhere() {
        Program& program = *m_program;
        inMarketDialog(program, [&program](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), u"Select Market"_qs);
            auto* list = child<QListWidget>(dialog, u"MktList"_qs);
            auto* name = child<QLineEdit>(dialog, u"TextBox"_qs);
            QCOMPARE(QApplication::focusWidget(), list);
            QCOMPARE(list->item(1)->text(), u"Corner Market"_qs);
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(name->text(), u"Fresh Foods"_qs);

            // Enter moves on as Tab does and presses nothing.
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), child<QPushButton>(dialog, u"CmdSelect"_qs));

            clickRow(list, 1);
            QTest::mouseClick(child<QPushButton>(dialog, u"CmdSelect"_qs), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), name);
            QCOMPARE(name->text(), u"Corner Market"_qs);
            QVERIFY(list->selectedItems().isEmpty());
            // The selection may arrive only after further events, hence the retry. It has to be
            // there before typing: the keys then replace the old name instead of adding to it.
            QTRY_COMPARE(name->selectedText(), u"Corner Market"_qs);
            QTest::keyClicks(name, u"Big Market"_qs);
            auto* changeName = child<QPushButton>(dialog, u"CmdChgName"_qs);
            QTest::mouseClick(changeName, Qt::LeftButton);
            // The list shows the new name at once, before Ok; the settings and the main window are
            // looked at only after the dialog has closed.
            QCOMPARE(list->item(1)->text(), u"Big Market"_qs);
            QCOMPARE(program.lastHint(), program.message(489) + "Big Market");
            QCOMPARE(QApplication::focusWidget(), child<QPushButton>(dialog, u"CmdOkCan0"_qs));
            QTest::mouseClick(child<QPushButton>(dialog, u"CmdOkCan0"_qs), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });

        // Markets count from 0 here, so 1 is the second market.
        QCOMPARE(program.app.settings.CurMarket, 1);
        QCOMPARE(program.markets()->currentIndex(), 1);
        QCOMPARE(program.markets()->itemText(1), u"Big Market"_qs);
        QCOMPARE(program.label(u"MktName"_qs), u"Big Market"_qs);
        // Program left this true, so taking another market is what cleared it.
        QVERIFY(!program.app.shoppingList.ListSorted);
        // Market 2: 2.39 + 2 x 4.15.
        QCOMPARE(program.label(u"costLabel"_qs), u"$10.69"_qs);
        QCOMPARE(program.lastHint(), program.message(267) + "Big Market");

        // The names and the market reach the settings at exit.
        program.action(u"actionFileExit"_qs)->trigger();
        QFile settings(program.dataDir.filePath(u"grocella.ini"_qs));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        // The keys of the names count from 1 while marketnum counts from 0, so mktname2 and
        // marketnum 1 mean the same market. The space after the equals sign is part of the written
        // text. On failure the whole file is printed.
        QVERIFY2(written.contains("mktname1=Fresh Foods\r\n"), written.constData());
        QVERIFY2(written.contains("mktname2=Big Market\r\n"), written.constData());
        QVERIFY2(written.contains("marketnum= 1\r\n"), written.constData());
        // So do the names in the catalogue file, whose load at the next start brings them.
        QFile database(program.dataDir.filePath(u"dbase"_qs));
        QVERIFY(database.open(QIODevice::ReadOnly));
        QVERIFY(database.readAll().contains("N2Big Market"));
    }

    // Goes through select and rename like the test above but ends with the Cancel button, so each
    // value checked afterwards must still be the one from the start.
    void cancelChangesNothingAndTheDialogKeepsItsPlace() {
        Program& program = *m_program;
        QPoint place;
        inMarketDialog(program, [&place](QDialog* dialog) {
            clickRow(child<QListWidget>(dialog, u"MktList"_qs), 1);
            QTest::mouseClick(child<QPushButton>(dialog, u"CmdSelect"_qs), Qt::LeftButton);
            auto* name = child<QLineEdit>(dialog, u"TextBox"_qs);
            // Selected by hand, so the typing replaces the name without waiting for the dialog's
            // own selection.
            name->selectAll();
            QTest::keyClicks(name, u"Elsewhere"_qs);
            QTest::mouseClick(child<QPushButton>(dialog, u"CmdChgName"_qs), Qt::LeftButton);
            dialog->move(dialog->pos() + QPoint(40, 30));
            // Read back after the move, as the position reached need not be exactly the one asked
            // for.
            place = dialog->pos();
            QTest::mouseClick(child<QPushButton>(dialog, u"CmdOkCan1"_qs), Qt::LeftButton);
        });
        QCOMPARE(program.app.settings.CurMarket, 0);
        QCOMPARE(program.app.catalogue.MarketNames[1], std::string("Corner Market"));
        QCOMPARE(program.markets()->itemText(1), u"Corner Market"_qs);
        QCOMPARE(program.markets()->currentIndex(), 0);
        QCOMPARE(program.label(u"MktName"_qs), u"Fresh Foods"_qs);
        // Still sorted, since the market stayed the same.
        QVERIFY(program.app.shoppingList.ListSorted);
        QCOMPARE(program.lastHint(), program.message(268) + "Fresh Foods");

        // Opened again: where the user left it, filled afresh.
        inMarketDialog(program, [place](QDialog* dialog) {
            QCOMPARE(dialog->pos(), place);
            QCOMPARE(child<QListWidget>(dialog, u"MktList"_qs)->item(1)->text(),
                     u"Corner Market"_qs);
        });
    }

    void helpAndF1OpenTheDialogsTopicAndTheColoursAreFixed() {
        Program& program = *m_program;
        inMarketDialog(program, [](QDialog* dialog) {
            auto* list = child<QListWidget>(dialog, u"MktList"_qs);
            QTest::keyClick(list, Qt::Key_F1);
            auto* help = child<QPushButton>(dialog, u"CmdHelp"_qs);
            QTest::mouseClick(help, Qt::LeftButton);
            // Leaving the Help button gives the list the focus back.
            QTest::keyClick(help, Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(QApplication::focusWidget(), list);

            // findChildren goes down through all levels, so inner parts such as the list's
            // viewport are checked too, though not the dialog itself.
            for (QWidget* control : dialog->findChildren<QWidget*>()) {
                QCOMPARE(control->palette().color(QPalette::Window), QColor(192, 192, 192));
                QCOMPARE(control->palette().color(QPalette::ButtonText), QColor(Qt::black));
                QCOMPARE(control->palette().color(QPalette::Text), QColor(Qt::black));
            }
            QCOMPARE(child<QPushButton>(dialog, u"CmdChgName"_qs)->text(), u"Change &Name"_qs);
            // The buddy is the widget that gets the focus when the label's shortcut key is
            // pressed.
            QCOMPARE(child<QLabel>(dialog, u"Label1"_qs)->buddy(), list);
        });
        // One entry from F1 in the list and one from the Help button; a key handled twice would
        // add a third.
        QCOMPARE(program.help.contexts, (std::vector<int>{440, 440}));
    }

private:
    std::unique_ptr<Program> m_program;
};

// Creates the QApplication before the test object runs, which the widgets built in init need.
QTEST_MAIN(TestMarketDialog)
#include "test_market_dialog.moc"
