/*
 * Runs the page setup dialog against a fake printer whose measurements follow from the font size
 * alone, so that whether a page fits can be worked out by hand. A test opens the dialog with the
 * printer's state and the paper's size, types into its boxes, and then looks at the message boxes,
 * the sketch, the hint line and the settings. Typed values stay in the dialog until ok() checks
 * and stores them, while bold and italic go to the printer and the settings at the click. The
 * dialog keeps its boxes between openings as long as the printer is the same, so several tests
 * open it twice.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_dialog.h"
#include "settings/settings.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// A printer with a fixed-pitch font: "0" is size x 12 twips wide and size x 20 high, so
// Courier 12 measures 144 by 240. It takes the fonts in `takes` and, with wholeSizes, rounds
// every size to a whole point.
class FakePagePrinter final : public PageDialogPrinter {
public:
    // A refused name leaves the font selected before in place.
    bool selectFont(const std::string& name) override {
        if (!takes.count(name))
            return false;
        font = name;
        return true;
    }
    // Returns the size really taken, which is how the dialog learns that the printer has changed
    // the one asked for.
    double setFontSize(double points) override {
        size = wholeSizes ? std::round(points) : points;
        return size;
    }
    // Returns the state after the call, not whether it worked: with boldWorks off, asking for bold
    // yields false, and so does turning bold off.
    bool setFontBold(bool on) override { return bold = on && boldWorks; }
    bool setFontItalic(bool on) override { return italic = on; }
    // The font's name plays no part, so changing the font alone cannot alter whether a page fits.
    double textWidthTw(const std::string& text) const override {
        return size * 12 * static_cast<double>(text.size());
    }
    double textHeightTw(const std::string&) const override { return size * 20; }

    // "Symbol" is absent although the printer state lists it, so it must be dropped from the
    // dialog's font list.
    std::set<std::string> takes{"Courier", "Arial", "Times"};
    bool wholeSizes = false;
    bool boldWorks = true;
    std::string font;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

// Three parts separated by commas; captions show the part before the first comma.
constexpr const char* kLaserJet = "LaserJet 4,HPPCL5,LPT1:";

class PageDialogTest : public ::testing::Test, public CoreFixture {
protected:
    PageDialogTest() {
        state.device = kLaserJet;
        // Two names come twice and one is refused by the printer, so six names end as three in the
        // list.
        state.fonts = {"Arial", "Courier", "Courier", "Symbol", "Times", "Arial"};
        state.currentFont = "Arial";
        state.bold = false;
        state.italic = false;
        state.size = 12;
        // Letter paper.
        geometry.PageWidthTw = 12240;
        // At Courier 12 the paper holds 15840 / 240 = 66 lines of 12240 / 144 = 85 characters. The
        // fitting tests below count with these numbers.
        geometry.PageHeightTw = 15840;
        geometry.LinesPerPage = 60;
    }

    // Opens the dialog as the menu command does and brings it up.
    bool open() {
        // A refused opening is not activated, so its tests see what DefinePage did and nothing
        // more.
        const bool shown = dialog.DefinePage(state, geometry);
        if (shown)
            dialog.activate();
        return shown;
    }
    // The user types into box and tabs on.
    bool fill(PageField field, const std::string& typed) {
        // The text is replaced first because lostFocus() reads the box. It returns true when the
        // value is kept and false when it is refused or adjusted.
        box(field) = typed;
        return dialog.lostFocus(field);
    }
    std::string& box(PageField field) {
        switch (field) {
        case PageField::SizeBox:
            return dialog.SizeBox;
        case PageField::TopBox:
            return dialog.TopBox;
        case PageField::BtmBox:
            return dialog.BtmBox;
        case PageField::LeftBox:
            return dialog.LeftBox;
        case PageField::RightBox:
            return dialog.RightBox;
        // Any field not named above lands on the columns box, PageField::None included, so callers
        // must pass a field that has a box.
        default:
            return dialog.ColsBox;
        }
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : prompts.boxes)
            texts.push_back(b.text);
        return texts;
    }
    std::size_t columnBoxes() const {
        return static_cast<std::size_t>(std::count_if(
            dialog.sketch.shapes.begin(), dialog.sketch.shapes.end(),
            [](const SketchShape& s) { return s.kind == SketchShapeKind::ColumnBox; }));
    }

    Settings settings;
    // The dialog writes this flag when Ok is pressed, so tests read it here and not from the
    // dialog.
    bool previewOn = false;
    FakePagePrinter printer;
    PagePrinterState state;
    PageGeometry geometry;
    // Declared last because it is built from the members above. The printer state and the geometry
    // are not among its arguments; they are handed over at each opening.
    PageDialog dialog{settings, previewOn, printer, reporter, sounds, flags, regional, clock};
};

TEST_F(PageDialogTest, ANewPrinterRebuildsTheFontListAndFillsTheBoxes) {
    state.size = 10;
    std::vector<int> progress;
    dialog.fontProgress = [&progress](int percent) { progress.push_back(percent); };
    ASSERT_TRUE(open());
    // Percentages of the six listed names, rounded down: the second gives 1 x 100 / 6 = 16. The -1
    // at the end reports that the list is done.
    EXPECT_EQ(progress, (std::vector<int>{0, 16, 33, 50, 66, 83, -1}));
    // Opening has already changed the settings to suit the new printer, and Cancel is not offered
    // this time.
    EXPECT_FALSE(dialog.CancelEnabled);
    EXPECT_EQ(settings.PrtDevice, kLaserJet);
    EXPECT_EQ(dialog.caption, "m391LaserJet 4");
    // Once each, and only the fonts the printer takes.
    EXPECT_EQ(dialog.FontBox, (std::vector<std::string>{"Arial", "Courier", "Times"}));
    EXPECT_EQ(dialog.FontBoxSelected, 1);
    EXPECT_EQ(dialog.NameBox, "Courier");
    // The new printer's font size is taken.
    EXPECT_EQ(settings.PrtFontSize, 10);
    EXPECT_EQ(dialog.SizeBox, "10.00");
    EXPECT_EQ(dialog.NameBoxSize, 10);
    EXPECT_EQ(dialog.TopBox, " 3");
    EXPECT_EQ(dialog.BtmBox, " 3");
    EXPECT_EQ(dialog.LeftBox, " 5");
    EXPECT_EQ(dialog.RightBox, " 2");
    EXPECT_EQ(dialog.ColsBox, " 1");
    // The history has its newest message first, so message 375 came before the printer's
    // description.
    EXPECT_EQ(reporter.MsgHistory()[1], "m375");
    EXPECT_EQ(reporter.MsgHistory()[0], kLaserJet);
    EXPECT_EQ(dialog.SampleError, 0);
    EXPECT_FALSE(dialog.sketch.shapes.empty());
}

TEST_F(PageDialogTest, AFontTheNewPrinterLacksFallsBackToItsCurrentFont) {
    settings.PrtFontName = "Garamond";
    state.device = "unknown"; // no comma: the whole description names it
    // It differs from state.device, so the dialog treats the printer as new and looks for the font
    // in its list.
    settings.PrtDevice = "LaserJet 4,HPPCL5,LPT1:";
    ASSERT_TRUE(open());
    EXPECT_EQ(settings.PrtFontName, "Arial");
    EXPECT_EQ(dialog.NameBox, "Arial");
    EXPECT_EQ(dialog.FontBoxSelected, 0);
    EXPECT_EQ(dialog.caption, "m390unknown");
}

TEST_F(PageDialogTest, APrinterThatCannotTellItsFontHidesTheStyleAndFixesTheSize) {
    // An empty value means that the printer could not tell, which is different from false: the
    // control is hidden or disabled instead of being shown as off.
    state.bold.reset();
    state.italic.reset();
    state.size.reset();
    ASSERT_TRUE(open());
    EXPECT_FALSE(dialog.chkBoldVisible);
    EXPECT_FALSE(dialog.chkItalicVisible);
    EXPECT_FALSE(dialog.SizeBoxEnabled);
    EXPECT_EQ(dialog.SizeBox, "12.00");
}

TEST_F(PageDialogTest, APrinterWithoutFontsIsRefused) {
    state.fonts.clear();
    EXPECT_FALSE(open());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m314\r\nm315");
    EXPECT_EQ(prompts.boxes[0].flags, 0);
    // The refused printer is not recorded in the settings.
    EXPECT_EQ(settings.PrtDevice, "unknown");
}

TEST_F(PageDialogTest, AFailureToMeasureThePageIsExplained) {
    dialog.definePageFailed("Printer error");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m395\r\nPrinter errorm413");
}

TEST_F(PageDialogTest, WhatIsModeOnlyDescribesTheCommand) {
    flags.WhatIsMode = true;
    EXPECT_FALSE(open());
    EXPECT_EQ(reporter.MsgHistory()[0], "m436");
}

TEST_F(PageDialogTest, TheSamePrinterKeepsTheBoxesAndTakesTheOptionsAgain) {
    ASSERT_TRUE(open());
    // Written straight into the box and never stored, so finding it after the second opening shows
    // that the box itself was kept and not filled from PrtTop.
    dialog.TopBox = " 7";
    dialog.cancel();
    // These options are read from the settings at each opening, unlike the margins, so changes
    // made elsewhere show up.
    settings.CommentAlone = true;
    settings.ShowUnitPrice = true;
    previewOn = true;
    ASSERT_TRUE(open());
    EXPECT_TRUE(dialog.CancelEnabled);
    EXPECT_EQ(dialog.TopBox, " 7");
    EXPECT_TRUE(dialog.chkCmnt);
    EXPECT_TRUE(dialog.chkUnitPrice);
    EXPECT_TRUE(dialog.chkPreview);
}

TEST_F(PageDialogTest, TheDevelopersBoxesShowAndCountOnlyInDevelopMode) {
    ASSERT_TRUE(open());
    EXPECT_FALSE(dialog.developBoxesVisible);
    // Boxes checked though hidden (through the desktop's accessibility interface) count for
    // nothing.
    dialog.chkPreview = true;
    dialog.chkClip = true;
    // Ok takes the two values into account according to the mode, not according to the boxes
    // alone.
    dialog.ok();
    EXPECT_TRUE(dialog.closed());
    EXPECT_FALSE(previewOn);
    EXPECT_FALSE(dialog.ClipOn);

    // Changed while the dialog is closed; the next opening picks it up.
    flags.DevelopMode = true;
    ASSERT_TRUE(open());
    EXPECT_TRUE(dialog.developBoxesVisible);
    dialog.chkPreview = true;
    dialog.chkClip = true;
    dialog.ok();
    EXPECT_TRUE(previewOn);
    EXPECT_TRUE(dialog.ClipOn);
}

TEST_F(PageDialogTest, EachBoxChecksItsRangeAndResetsARefusedValue) {
    struct Case {
        PageField field;
        const char* typed;
        bool kept;
        const char* shown;
        const char* message; // "" when none
    };
    // A kept value is shown again in a fixed form, margins and columns two characters wide and
    // sizes with two decimals. A refused one gives way to a reset value: empty for top and bottom,
    // 0 for the sides, 1 for the columns and 9.00 for the size. Text that is no number counts as
    // 0, so "abc" passes as a right margin. Columns run from 1 to 4; a size of 4 is taken, and 2.5
    // is not.
    const Case cases[] = {
        {PageField::TopBox, "120", false, "", "m271"},
        {PageField::TopBox, "5", true, " 5", ""},
        {PageField::TopBox, "2.5", true, " 2", ""}, // a half goes to the even neighbour
        {PageField::TopBox, "3.5", true, " 4", ""},
        {PageField::BtmBox, "-1", false, "", "m485"},
        {PageField::BtmBox, "99.5", false, "", "m485"},
        {PageField::LeftBox, "100", false, "0", "m266"},
        {PageField::LeftBox, "0", true, " 0", ""},
        {PageField::RightBox, "-3", false, "0", "m266"},
        {PageField::RightBox, "abc", true, " 0", ""},
        {PageField::ColsBox, "5", false, "1", "m477"},
        {PageField::ColsBox, "0", false, "1", "m477"},
        {PageField::ColsBox, "2", true, " 2", ""},
        {PageField::SizeBox, "2.5", false, "9.00", "m270"},
        {PageField::SizeBox, "36.01", false, "9.00", "m270"},
        {PageField::SizeBox, "10.5", true, "10.50", ""},
        {PageField::SizeBox, "4", true, "4.00", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open());
        // Opening may leave a message or a focus request behind, so both are emptied before the
        // value under test is typed.
        prompts.boxes.clear();
        dialog.takeFocusRequest();
        EXPECT_EQ(fill(c.field, c.typed), c.kept) << c.typed;
        EXPECT_EQ(box(c.field), c.shown) << c.typed;
        // A message text that starts with the terminating zero is empty and stands for no message
        // box.
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(boxTexts(), expected) << c.typed;
        EXPECT_EQ(dialog.takeFocusRequest(), c.kept ? PageField::None : c.field) << c.typed;
        // The next opening keeps the boxes, so a value left here would count in the next case's
        // check of the page. The small values put back leave plenty of room.
        box(c.field) = c.field == PageField::SizeBox ? "10.00" : " 1";
    }
}

TEST_F(PageDialogTest, ASizeThePrinterAdjustsShowsTheAcceptedSize) {
    printer.wholeSizes = true;
    ASSERT_TRUE(open());
    // An adjusted size counts as not kept although the box now holds a usable number. The focus
    // goes back to the box without a message, so that the user sees the change.
    EXPECT_FALSE(fill(PageField::SizeBox, "10.3"));
    EXPECT_EQ(dialog.SizeBox, "10.00");
    EXPECT_EQ(dialog.takeFocusRequest(), PageField::SizeBox);
    EXPECT_TRUE(prompts.boxes.empty());
    // NameBox is drawn no larger than 36 points.
    printer.wholeSizes = false;
    EXPECT_TRUE(fill(PageField::SizeBox, "36"));
    EXPECT_EQ(dialog.NameBoxSize, 36);
}

TEST_F(PageDialogTest, TheSizeBoxFollowsTheRegionalSeparators) {
    // Both separators are set, so that no character serves as both.
    regional.decimalSeparator = ',';
    regional.thousandsSeparator = '.';
    ASSERT_TRUE(open());
    EXPECT_EQ(dialog.SizeBox, "12,00");
    EXPECT_TRUE(fill(PageField::SizeBox, "10,5"));
    EXPECT_EQ(dialog.SizeBox, "10,50");
}

TEST_F(PageDialogTest, AMarginThatLeavesTooFewLinesIsRefused) {
    ASSERT_TRUE(open());
    // With the top margin still 3 this leaves 66 - 3 - 28 = 35 lines, so the value is accepted by
    // itself.
    ASSERT_TRUE(fill(PageField::BtmBox, "28"));
    prompts.boxes.clear();
    // 66 lines less 30 and 28 leave 8.
    EXPECT_FALSE(fill(PageField::TopBox, "30"));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"m486"});
    EXPECT_EQ(dialog.TopBox, "");
    EXPECT_EQ(dialog.takeFocusRequest(), PageField::TopBox);
    // A page that does not fit leaves no sketch, not the last good one.
    EXPECT_TRUE(dialog.sketch.shapes.empty());
}

TEST_F(PageDialogTest, TooManyColumnsAreRefused) {
    ASSERT_TRUE(open());
    // A column takes 38 characters and the gap between two columns takes 2. With margins of 5 and
    // 2, two columns need 85 characters, exactly the width of the page, and three need 125.
    EXPECT_FALSE(fill(PageField::ColsBox, "3"));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"m487"});
    EXPECT_EQ(dialog.ColsBox, "1");
}

TEST_F(PageDialogTest, TheSketchFollowsEveryValidChange) {
    ASSERT_TRUE(open());
    EXPECT_EQ(columnBoxes(), 1u);
    ASSERT_TRUE(fill(PageField::ColsBox, "2"));
    EXPECT_EQ(columnBoxes(), 2u);
    // A smaller font fits a third column.
    ASSERT_TRUE(fill(PageField::SizeBox, "8"));
    // At 8 points a character is 96 twips wide, so the page holds 127 of them and the 125 for
    // three columns fit.
    ASSERT_TRUE(fill(PageField::ColsBox, "3"));
    EXPECT_EQ(columnBoxes(), 3u);

    const auto comments = [this] {
        return std::count_if(
            dialog.sketch.shapes.begin(), dialog.sketch.shapes.end(),
            [](const SketchShape& s) { return s.kind == SketchShapeKind::CommentBar; });
    };
    // A copy, because the click below redraws the sketch in place.
    const auto before = dialog.sketch.shapes;
    dialog.commentClicked(true);
    EXPECT_NE(dialog.sketch.shapes, before);
    // One bar in each of the three columns.
    EXPECT_EQ(comments(), 3);
}

TEST_F(PageDialogTest, OkStoresTheValuesAndNamesThemOnTheHintLine) {
    flags.DevelopMode = true; // for the developer's boxes
    ASSERT_TRUE(open());
    // Picking a row and taking it are two steps: select() brings the font into the dialog, and
    // ok() brings it into the settings.
    dialog.fontBoxSelect(2);
    dialog.select();
    EXPECT_EQ(settings.PrtFontName, "Courier"); // not before Ok
    // The boxes are filled without lostFocus(), as when Ok is pressed from the keyboard. So ok()
    // has to check and reformat them itself, which the " 4" below shows.
    dialog.SizeBox = "11";
    dialog.TopBox = "4";
    dialog.BtmBox = "2";
    dialog.LeftBox = "6";
    dialog.RightBox = "1";
    dialog.ColsBox = "2";
    dialog.chkCmnt = true;
    dialog.chkUnitPrice = true;
    dialog.chkPreview = true;
    dialog.chkClip = true;
    dialog.boldClicked(true);
    dialog.ok();
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(settings.PrtFontName, "Times");
    EXPECT_EQ(settings.PrtFontSize, 11);
    EXPECT_EQ(settings.PrtTop, 4);
    EXPECT_EQ(settings.PrtBottom, 2);
    EXPECT_EQ(settings.PrtLeft, 6);
    EXPECT_EQ(settings.PrtRight, 1);
    EXPECT_EQ(settings.PrtCols, 2);
    EXPECT_TRUE(settings.CommentAlone);
    EXPECT_TRUE(settings.ShowUnitPrice);
    EXPECT_TRUE(previewOn);
    EXPECT_TRUE(dialog.ClipOn);
    EXPECT_EQ(dialog.TopBox, " 4");
    // Message 261 stands for bold and message 264, after a space, for italic, each placed between
    // the font's name and its size.
    EXPECT_EQ(reporter.MsgHistory()[0], "m391LaserJet 4m262Timesm261m26311.00");
    EXPECT_TRUE(dialog.SampleEnabled);

    dialog.italicClicked(true);
    dialog.boldClicked(false);
    // The dialog was not opened again: ok() works once more on the values it holds.
    dialog.ok();
    EXPECT_EQ(reporter.MsgHistory()[0], "m391LaserJet 4m262Times m264m26311.00");
}

TEST_F(PageDialogTest, OkGoesOnWithTheResetOfARefusedValue) {
    ASSERT_TRUE(open());
    dialog.LeftBox = "150";
    dialog.SizeBox = "50";
    dialog.ok();
    // The size is checked before the left margin, whatever the order of typing. A refused value
    // does not stop Ok, because its reset value is a valid one.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"m270", "m266"}));
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(settings.PrtLeft, 0);
    EXPECT_EQ(settings.PrtFontSize, 9);
}

TEST_F(PageDialogTest, OkStaysOpenWhenThePageDoesNotFit) {
    ASSERT_TRUE(open());
    // Each margin is within its own range, but together they leave 66 - 60 = 6 lines. There is no
    // reset value that would cure this, so nothing is stored.
    dialog.TopBox = "30";
    dialog.BtmBox = "30";
    dialog.ok();
    EXPECT_FALSE(dialog.closed());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"m486"});
    EXPECT_EQ(settings.PrtTop, 3);
    EXPECT_TRUE(dialog.SampleEnabled);
}

TEST_F(PageDialogTest, OkStaysOpenWhenThePrinterAdjustsTheSize) {
    printer.wholeSizes = true;
    ASSERT_TRUE(open());
    dialog.SizeBox = "10.3";
    dialog.ok();
    EXPECT_FALSE(dialog.closed());
    EXPECT_EQ(dialog.SizeBox, "10.00");
    // The box now holds 10.00, which the printer takes unchanged, so the second Ok goes through.
    dialog.ok();
    EXPECT_TRUE(dialog.closed());
}

TEST_F(PageDialogTest, CancelKeepsTheSettingsButTheStyleClicked) {
    ASSERT_TRUE(open());
    // Taken after the opening, because the opening itself stores the printer and its font size.
    const Settings before = settings;
    dialog.fontBoxSelect(0);
    dialog.select();
    ASSERT_TRUE(fill(PageField::TopBox, "6"));
    ASSERT_TRUE(fill(PageField::SizeBox, "14"));
    dialog.chkCmnt = true;
    dialog.italicClicked(true);
    dialog.cancel();
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(reporter.MsgHistory()[0], "m272");
    EXPECT_EQ(settings.PrtTop, before.PrtTop);
    EXPECT_EQ(settings.PrtFontName, before.PrtFontName);
    EXPECT_EQ(settings.PrtFontSize, before.PrtFontSize);
    EXPECT_EQ(settings.CommentAlone, before.CommentAlone);
    // Bold and italic are the printer's as soon as they are clicked.
    EXPECT_TRUE(settings.PrtFontItalic);
}

TEST_F(PageDialogTest, AStyleThePrinterRefusesBeepsAndStaysOff) {
    printer.boldWorks = false;
    ASSERT_TRUE(open());
    // Drops the sounds of the opening, so that the beep is the whole record.
    sound.played.clear();
    // The printer answers false to the request for bold, and the check box, the sample name and
    // the setting follow the printer's answer, not the click.
    dialog.boldClicked(true);
    EXPECT_FALSE(dialog.chkBold);
    EXPECT_FALSE(dialog.NameBoxBold);
    EXPECT_FALSE(settings.PrtFontBold);
    EXPECT_EQ(sound.played, std::vector<std::string>{"beep"});
}

TEST_F(PageDialogTest, TheFontListNamesTheSelectedFontOnTheHintLineWhileFocused) {
    ASSERT_TRUE(open());
    reporter.HINT("before");
    dialog.fontBoxFocus(true);
    EXPECT_EQ(hintLine.caption, "m260Courier\"");
    dialog.fontBoxSelect(2);
    EXPECT_EQ(hintLine.caption, "m260Times\"");
    dialog.fontBoxFocus(false);
    // Leaving the list puts the earlier hint back. The font names went to the hint line alone, so
    // the history still ends with "before".
    EXPECT_EQ(hintLine.caption, "  before");
    EXPECT_EQ(reporter.MsgHistory()[0], "before");
}

TEST_F(PageDialogTest, TheCaptionsComeFromTheMessages) {
    const PageDialogTexts texts = dialog.texts();
    EXPECT_EQ(texts.caption, "m285");
    EXPECT_EQ(texts.bottomMargin, "m348");
    // Unlike the other captions checked here, this one is fixed text with no message number.
    EXPECT_EQ(texts.unitPrice, "Show &Unit Price");
    EXPECT_EQ(texts.testSheet, "m476");
    EXPECT_EQ(texts.ok, "m38");
}

TEST_F(PageDialogTest, TheTestSheetFillsOnePageWithNumberedSampleLines) {
    ASSERT_TRUE(open());
    dialog.testSheetStart();
    // Disabled until testSheetEnded(), so that a second sheet cannot be started while one is
    // printing.
    EXPECT_FALSE(dialog.SampleEnabled);
    const TestSheet sheet = dialog.testSheet(60);
    EXPECT_EQ(sheet.heading,
              "Top=3,Left=5,Btm=3 Size=12 ,Lines=60Tuesday, December 22, 2026     Page ");
    // The sample repeats in threes, an aisle line, a description and a line of quantity, unit,
    // price and comment, until 57 numbered lines are made. A "\b" moves to the next field.
    ASSERT_EQ(sheet.lines.size(), 57u);
    EXPECT_EQ(sheet.lines[0], "001-AISLE 9999");
    EXPECT_EQ(sheet.lines[1], "002-\bDESCRIPTION2345678901234567890");
    EXPECT_EQ(sheet.lines[2], "003-\b\b3.00\bLbs.\b$12.00\bCOMMENT89012345678901234567890");
    EXPECT_EQ(sheet.lines[3], "004-AISLE 9999");
    dialog.testSheetEnded(true);
    EXPECT_TRUE(dialog.SampleEnabled);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(PageDialogTest, TheTestSheetWithCommentsAloneAndTwoColumns) {
    ASSERT_TRUE(open());
    dialog.chkCmnt = true;
    dialog.ColsBox = "2";
    dialog.testSheetStart();
    const TestSheet sheet = dialog.testSheet(60);
    // Two columns of 57 lines with the numbering running on. The comment now has a line of its own
    // ahead of the quantity, so the sample repeats in fours and the next aisle comes at 005.
    ASSERT_EQ(sheet.lines.size(), 114u);
    EXPECT_EQ(sheet.lines[2], "003-\b\b\bCOMMENT89012345678901234567890");
    EXPECT_EQ(sheet.lines[3], "004-\b\b3.00\bLbs.\b$12.00");
    EXPECT_EQ(sheet.lines[4], "005-AISLE 9999");
    EXPECT_EQ(sheet.lines[113].substr(0, 4), "114-");
}

TEST_F(PageDialogTest, ATestSheetThatCannotBeginIsReported) {
    ASSERT_TRUE(open());
    dialog.testSheetStart();
    dialog.testSheetEnded(false);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"m478"});
    // The button comes back after a failure too, so the user can try again.
    EXPECT_TRUE(dialog.SampleEnabled);
}

} // namespace
} // namespace grocella::test
