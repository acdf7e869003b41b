/*
 * Drives the page dialog, where printer font, margins and columns are chosen, against a started
 * core and a Qt printer described as letter paper. Each test gets its own Core, registers the
 * user's steps with whenShown and then calls definePage, which runs the dialog and returns true
 * after Ok and false after a cancel. Results are read from the settings, the recorded message
 * boxes and the hint history. Expected line counts and widths are measured at run time, because
 * they depend on the fonts of the desktop the tests run on.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "desktop/qt_page_printer.h"
#include "desktop/qt_text.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"
#include "ui/dialogs/page_dialog_window.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

namespace {

// The hourglass: how deep the busy calls nest now and at most.
struct CountingPointer final : BusyPointer {
    // The calls must come in pairs. For true, true, false, false depth goes 1, 2, 1, 0 and deepest
    // stays 2; a depth other than 0 at the end means a call without its partner.
    void setBusy(bool busy) override {
        depth += busy ? 1 : -1;
        deepest = std::max(deepest, depth);
    }
    int depth = 0;
    int deepest = 0;
};

// The core started over the sample catalogue, with the page dialog over the desktop's fonts
// for a printer on letter paper.
struct Core {
    // Fills state from the printer first and then overrides the device name, so the fonts are the
    // desktop's own while the dialog believes in a fixed printer.
    Core() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = test::sampleDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();
        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        state = printer.state();
        state.device = "LaserJet 4,HPPCL5,LPT1:";
        // Twips, 1440 to the inch: 12240 is 8.5 inches and 15840 is 11 inches.
        geometry.PageWidthTw = 12240;
        geometry.PageHeightTw = 15840;
        geometry.LinesPerPage = 60;
        // The captions come from the message library, read by start.
        window = std::make_unique<PageDialogWindow>(app, printer, previewOn);
    }

    // Does not return until the dialog is closed, so whenShown has to be called first.
    bool definePage() { return window->definePage(state, geometry); }
    // The whole lines the page holds in the printer's current font, measured as the dialog
    // measures them: how many fit depends on the font the desktop resolves as fixed-pitch.
    int pageLines() {
        // Changes the font of the shared printer, not a copy. The state must hold a size, while a
        // missing bold or italic counts as off.
        printer.selectFont(state.currentFont);
        printer.setFontSize(state.size.value());
        printer.setFontBold(state.bold.value_or(false));
        printer.setFontItalic(state.italic.value_or(false));
        // The cast drops a part line: with a line height of 250 twips, 15840 / 250 = 63.36 gives
        // 63 lines.
        return static_cast<int>(geometry.PageHeightTw / printer.textHeightTw("0"));
    }
    std::string message(int n) const { return app.reporter.MsgText(n); }
    // Empty when no box has been shown, so a comparison with a message fails instead of reading
    // past an empty list.
    std::string lastBox() const { return prompts.boxes.empty() ? "" : prompts.boxes.back().text; }
    std::string lastHint() const { return app.reporter.MsgHistory().front(); }

    QTemporaryDir dataDir;
    test::ScriptedPrompts prompts;
    test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    FaultyFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    CountingPointer pointer;
    // Built from the services above, which therefore have to be declared before it.
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    QtPagePrinter printer;
    PagePrinterState state;
    PageGeometry geometry;
    // Declared after app and so destroyed before it; a test that hands it to the reporter has to
    // take it back before it ends.
    test::RecordingHintLine hintLine;
    // Handed to the dialog, which sets it on Ok; it has to outlive window and is declared before
    // it for that reason.
    bool previewOn = false;
    // Last, so it is destroyed first, while the app and printer it works with still exist. It is a
    // pointer because it can be built only after start has run.
    std::unique_ptr<PageDialogWindow> window;
};

// Runs what the user does once the dialog is up; a dialog left open is closed with Ok.
void whenShown(std::function<void(PageDialogWindow*)> user) {
    // Registers the steps and returns at once. A failed check leaves user early, and the click on
    // Ok below still ends definePage.
    test::whenModalShows<PageDialogWindow>([user](PageDialogWindow* dialog) {
        user(dialog);
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>(QStringLiteral("Cmds0"))->click();
    });
}

template <typename Widget> Widget* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// Clicks into box, replaces its text with typed and leaves it with Tab.
void type(QLineEdit* box, const QString& typed) {
    QTest::mouseClick(box, Qt::LeftButton);
    // Keys sent before the box has the focus could miss the dialog's handling of entering and
    // leaving it.
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Leaving the box is what makes the dialog check and reformat the value, so tests look at the
    // text only after this.
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

class TestPageDialog : public QObject {
    Q_OBJECT

private slots:
    // A fresh core for every test function, so each one meets the printer as new, with no values
    // from an earlier Ok.
    void init() { m_core = std::make_unique<Core>(); }
    void cleanup() { m_core.reset(); }

    void aNewPrinterShowsItsFontsAndOnlyOkCloses() {
        Core& core = *m_core;
        QVERIFY(!core.state.fonts.empty());
        whenShown([&core](PageDialogWindow* dialog) {
            // The title takes the device text up to its first comma, while the settings below keep
            // all of it.
            QCOMPARE(dialog->windowTitle(), fromCp1252(core.message(391) + "LaserJet 4"));
            QVERIFY(child<QListWidget>(dialog, "FontBox")->count() > 0);
            QCOMPARE(child<QLabel>(dialog, "NameBox")->text(), fromCp1252(core.state.currentFont));
            // With a new printer there are no accepted values to go back to, so the cancel button
            // is off and Escape leaves the dialog open. whenShown then closes it with Ok.
            QVERIFY(!child<QPushButton>(dialog, "Cmds1")->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            dialog->grab().save(QStringLiteral("/tmp/hpage.png"));
        });
        QVERIFY(core.definePage());
        QCOMPARE(core.app.settings.PrtDevice, core.state.device);
        QCOMPARE(core.pointer.deepest, 1); // while the fonts were read
        QCOMPARE(core.pointer.depth, 0);
    }

    void aTopMarginOver99IsRefusedAndEmptied() {
        Core& core = *m_core;
        whenShown([&core](PageDialogWindow* dialog) {
            auto* top = child<QLineEdit>(dialog, "TopBox");
            type(top, QStringLiteral("120"));
            // The box comes up after the value is left, perhaps only once more events have run,
            // hence the retry; the emptied text and the returned focus follow from the same
            // refusal.
            QTRY_COMPARE(core.lastBox(), core.message(271));
            QCOMPARE(top->text(), QString());
            QTRY_VERIFY(top->hasFocus());
        });
        core.definePage();
    }

    void marginsLeavingTooFewLinesKeepTheDialogOpen() {
        Core& core = *m_core;
        // Under a top margin of 30, the bottom margin that leaves 8 body lines, one fewer than
        // a page needs; the top margin still fits over the first bottom margin of 3.
        const int bottomMargin = core.pageLines() - 30 - 8;
        // Guards the arithmetic against an unusual desktop font: above 99 the refusal would be for
        // the size of the number, and at 3 or less the top margin alone would already leave too
        // few lines.
        QVERIFY2(bottomMargin > 3 && bottomMargin <= 99, QByteArray::number(bottomMargin));
        whenShown([&core, bottomMargin](PageDialogWindow* dialog) {
            type(child<QLineEdit>(dialog, "TopBox"), QStringLiteral("30"));
            // An accepted number is rewritten with a leading space, which shows that the check has
            // run.
            QTRY_COMPARE(child<QLineEdit>(dialog, "TopBox")->text(), QStringLiteral(" 30"));
            auto* bottom = child<QLineEdit>(dialog, "BtmBox");
            QTest::mouseClick(bottom, Qt::LeftButton);
            bottom->selectAll();
            QTest::keyClicks(bottom, QString::number(bottomMargin));
            // Ok is clicked straight from the box, without Tab, so the value must be checked on
            // this path too.
            QTest::mouseClick(child<QPushButton>(dialog, "Cmds0"), Qt::LeftButton);
            QCOMPARE(core.lastBox(), core.message(486));
            QVERIFY(dialog->isVisible());
            QCOMPARE(bottom->text(), QString());
            QTRY_VERIFY(bottom->hasFocus());
        });
        core.definePage();
        // The accepted top margin is kept. The bottom box was left empty, and the Ok that
        // whenShown presses afterwards stores it as 0.
        QCOMPARE(core.app.settings.PrtTop, 30);
        QCOMPARE(core.app.settings.PrtBottom, 0);
    }

    void okStoresTheValuesAndTellsTheFont() {
        Core& core = *m_core;
        QString caption;
        QString size;
        QString chosen;
        whenShown([&](PageDialogWindow* dialog) {
            // Title and size are copied while the dialog is up, because the hint expected at the
            // end is put together from them.
            caption = dialog->windowTitle();
            type(child<QLineEdit>(dialog, "LeftBox"), QStringLiteral("5"));
            auto* columns = child<QLineEdit>(dialog, "ColsBox");
            QTest::mouseClick(columns, Qt::LeftButton);
            columns->selectAll();
            QTest::keyClicks(columns, QStringLiteral("2"));
            QTest::keyClick(columns, Qt::Key_Return); // Enter moves on as Tab does
            QTRY_COMPARE(columns->text(), QStringLiteral(" 2"));
            QVERIFY(!columns->hasFocus());
            auto* fonts = child<QListWidget>(dialog, "FontBox");
            // Takes the last font in the list. Moving the row is not enough; the name changes with
            // the select button below.
            fonts->setCurrentRow(fonts->count() - 1);
            chosen = fonts->currentItem()->text();
            QTest::mouseClick(child<QPushButton>(dialog, "CmdSel"), Qt::LeftButton);
            auto* name = child<QLabel>(dialog, "NameBox");
            QCOMPARE(name->text(), chosen);
            // The label is drawn in the chosen font as well as naming it. QFontInfo gives the
            // family really used, so a substituted font would fail here.
            QCOMPARE(QFontInfo(name->font()).family(), chosen);
            auto* commentAlone = child<QCheckBox>(dialog, "chkCmnt");
            // A check box answers clicks on its indicator and text only, and its centre may lie
            // beyond both, so the click goes to the indicator at the left edge.
            QTest::mouseClick(commentAlone, Qt::LeftButton, {},
                              QPoint(4, commentAlone->height() / 2));
            size = child<QLineEdit>(dialog, "SizeBox")->text();
            QTest::mouseClick(child<QPushButton>(dialog, "Cmds0"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(core.definePage());
        const Settings& s = core.app.settings;
        QCOMPARE(s.PrtLeft, 5);
        QCOMPARE(s.PrtCols, 2);
        QVERIFY(s.CommentAlone);
        QCOMPARE(fromCp1252(s.PrtFontName), chosen);
        // The hint is the title, message 262, the font name, a space, message 263 and the size as
        // the box showed it.
        QCOMPARE(fromCp1252(core.lastHint()),
                 caption + fromCp1252(core.message(262) + s.PrtFontName + " " + core.message(263)) +
                     size);
    }

    void theTestSheetIsAFullPageOfSampleLines() {
        Core& core = *m_core;
        std::vector<std::string> printed;
        // Replaces the printing step, so nothing reaches a real printer. The dialog passes a
        // function that builds the sheet for a given number of lines; asked for 60, it returns 57.
        core.window->printTestSheet = [&printed](const auto& sheet) {
            printed = sheet(60).lines;
            return true;
        };
        whenShown([&core, &printed](PageDialogWindow* dialog) {
            auto* test = child<QPushButton>(dialog, "CmdTest");
            QTest::mouseClick(test, Qt::LeftButton);
            QCOMPARE(printed.size(), 57u);
            QCOMPARE(printed.front(), std::string("001-AISLE 9999"));
            QVERIFY(core.prompts.boxes.empty());
            // Replaced while the dialog is open, which works because the function is looked up
            // again at each click. Returning false plays a failed print: message 478 appears and
            // the dialog stays up.
            core.window->printTestSheet = [](const auto&) { return false; };
            QTest::mouseClick(test, Qt::LeftButton);
            QCOMPARE(core.lastBox(), core.message(478));
            QVERIFY(dialog->isVisible());
        });
        core.definePage();
    }

    void thePrinterMeasuresInTwipsAndRefusesUnknownFonts() {
        QtPagePrinter& printer = m_core->printer;
        QVERIFY(!printer.selectFont("No Such Font"));
        const std::string& family = m_core->state.currentFont;
        QVERIFY(printer.selectFont(family));
        // setFontSize returns the size the printer took, here the one asked for.
        QCOMPARE(printer.setFontSize(12), 12.0);
        // An image of 1440 dots to the inch measures the same font in twips itself; the printer's
        // other resolution rounds a little differently.
        QImage twipSheet(1, 1, QImage::Format_RGB32);
        // 1440 dots to the inch divided by 0.0254 metres is 56692.9, rounded to 56693, so one dot
        // of this image is one twip.
        twipSheet.setDotsPerMeterX(56693);
        twipSheet.setDotsPerMeterY(56693);
        QFont font(fromCp1252(family), 12);
        font.setStyleStrategy(QFont::PreferMatch);
        const QFontMetricsF inTwips(font, &twipSheet);
        const double cell = printer.textWidthTw("0");
        // The ratio may be off by 1 percent, which leaves room for rounding but not for a wrong
        // unit.
        QVERIFY2(std::abs(cell / inTwips.horizontalAdvance(QStringLiteral("0")) - 1) < 0.01,
                 QByteArray::number(cell).constData());
        // Four digits measure exactly four cells, so a column's width can be worked out from one.
        QCOMPARE(printer.textWidthTw("0000"), 4 * cell);
        const double line = printer.textHeightTw("0");
        QVERIFY2(std::abs(line / inTwips.height() - 1) < 0.01,
                 QByteArray::number(line).constData());
    }

    void cancelKeepsTheValuesOfTheLastOk() {
        Core& core = *m_core;
        // Without this first Ok the printer would still count as new, and Escape in the second
        // round would be ignored.
        whenShown([](PageDialogWindow*) {}); // the new printer is taken with Ok
        QVERIFY(core.definePage());
        QSignalSpy help(core.window.get(), &PageDialogWindow::helpRequested);
        whenShown([&core](PageDialogWindow* dialog) {
            QTest::keyClick(dialog, Qt::Key_F1);
            type(child<QLineEdit>(dialog, "TopBox"), QStringLiteral("7"));
            auto* fonts = child<QListWidget>(dialog, "FontBox");
            fonts->setFocus(Qt::MouseFocusReason);
            // rfind with position 0 looks only at the start of the text, so this tests that the
            // caption begins with message 260.
            QCOMPARE(core.hintLine.caption.rfind(core.message(260), 0), 0u);
            QTest::keyClick(fonts, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        // Set after the steps are registered but before definePage runs them, so the caption is
        // recorded from the dialog's opening on.
        core.app.reporter.setHintLine(&core.hintLine);
        QVERIFY(!core.definePage());
        // Taken back here, as hintLine is destroyed before the app that holds the reporter.
        core.app.reporter.setHintLine(nullptr);
        // The selected font's name, shown while the list had the focus, is gone.
        QCOMPARE(core.hintLine.caption, "  " + core.message(272));
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.front().front().toInt(), 420);
        QCOMPARE(core.lastHint(), core.message(272));
        // The 7 was accepted in its box but never confirmed with Ok.
        QVERIFY(core.app.settings.PrtTop != 7);
    }

    void theFontsFrameKeyGoesToTheFontListAfterTheSelectButtonWasUsed() {
        Core& core = *m_core;
        QSet<QString> reached;
        whenShown([&reached](PageDialogWindow* dialog) {
            auto* select = child<QPushButton>(dialog, "CmdSel");
            select->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(select->hasFocus());
            // "Comment &Alone" shares the key: the two presses reach the two controls by turns.
            for (int press = 0; press < 2; ++press) {
                // Sent to whatever has the focus at that moment, since the first press moves it
                // and the second has to start from there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
                reached << QApplication::focusWidget()->objectName();
            }
        });
        QVERIFY(core.definePage());
        // A set, because which control comes first does not matter; both names must appear, so a
        // key stuck on one control fails.
        QCOMPARE(reached, (QSet<QString>{QStringLiteral("FontBox"), QStringLiteral("chkCmnt")}));
    }

    void theDevelopersOptionsCannotBePressedWithoutTheSwitch() {
        Core& core = *m_core;
        for (const bool develop : {false, true}) {
            // Set before definePage, as the options are shown or hidden for each opening of the
            // dialog.
            core.app.flags.DevelopMode = develop;
            whenShown([develop](PageDialogWindow* dialog) {
                // What a screen reader presses: the box's accessible press, a click shortly after.
                auto* preview = child<QCheckBox>(dialog, "chkPreview");
                QAccessible::queryAccessibleInterface(preview)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                // Checked at once, the box would be unticked with or without the switch, and the
                // false round would prove nothing.
                QTest::qWait(300);
                QCOMPARE(preview->isChecked(), develop);
                for (const char* name : {"chkClip", "chkPreview"}) {
                    auto* option = child<QCheckBox>(dialog, name);
                    QCOMPARE(option->isVisible(), develop);
                    QCOMPARE(option->isEnabled(), develop);
                }
            });
            QVERIFY(core.definePage());
            // Without the switch the press is lost and previewOn stays false; with it the box is
            // ticked and Ok carries the tick into previewOn.
            QCOMPARE(core.previewOn, develop);
        }
    }

private:
    std::unique_ptr<Core> m_core;
};

QTEST_MAIN(TestPageDialog)
#include "test_page_dialog.moc"
