/*
 * Checks how a printer's pixel sizes become twips, 1440 to the inch, and then body lines and
 * column widths. A test changes the fixture's printer or settings, runs the calculation and reads
 * the result from one geometry that successive runs share. That sharing matters in the failure
 * test, where the sizes left by a good run must survive the bad ones.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/page_geometry.h"

namespace grocella::test {
namespace {

struct PageGeometryTest : PrintFixture, ::testing::Test {
    PageGeometry geometry;
    void calc(bool toFile = false) { PrtSizeCalc(printer, settings, reporter, toFile, geometry); }
};

TEST_F(PageGeometryTest, LetterPaperAt300PixelsWithCourier12) {
    calc();
    // 2550 pixels at 300 to the inch are 8.5 inches, or 12240 twips. The height of 15840 holds 66
    // lines of 240, and the margins of 3 and 3 leave 60.
    EXPECT_DOUBLE_EQ(geometry.PageWidthTw, 12240);
    EXPECT_DOUBLE_EQ(geometry.PageHeightTw, 15840);
    EXPECT_DOUBLE_EQ(geometry.LineHeightTw, 240);
    EXPECT_DOUBLE_EQ(geometry.CharWidthTw, 144);
    EXPECT_EQ(geometry.LinesPerPage, 60);
    EXPECT_DOUBLE_EQ(geometry.LeftMarginTw, 720);
    EXPECT_EQ(geometry.ColumnWidthTw, 11232);

    settings.PrtCols = 2;
    calc();
    EXPECT_EQ(geometry.ColumnWidthTw, 5472);
}

TEST_F(PageGeometryTest, ColumnWidthRoundsHalfToEven) {
    // At 1440 pixels per inch a pixel is a twip; two columns share width - 720 - 576.
    settings.PrtCols = 2;
    printer.pixelsX = 1440;
    for (const auto& [width, expected] :
         std::vector<std::pair<int, int>>{{12241, 5472}, {12243, 5474}, {12242, 5473}}) {
        // Width 12241 gives (12241 - 1296) / 2 = 5472.5, which goes down to 5472; 12243 gives
        // 5473.5, which goes up to 5474.
        printer.pageWidth = width;
        calc();
        EXPECT_EQ(geometry.ColumnWidthTw, expected) << width;
    }
}

TEST_F(PageGeometryTest, FileOutputCountsColumnsAndHas66LinesWhateverThePrinter) {
    printer.pageHeight = 1000;
    printer.lineHeight = 77;
    settings.PrtTop = 2;
    settings.PrtBottom = 4;
    calc(true);
    // A file page has 66 lines less the margins of 2 and 4, so the odd printer sizes above leave
    // no trace.
    EXPECT_EQ(geometry.LinesPerPage, 60);
    EXPECT_DOUBLE_EQ(geometry.CharWidthTw, 1440);
    EXPECT_DOUBLE_EQ(geometry.LeftMarginTw, 5 * 1440);
}

TEST_F(PageGeometryTest, FailedMeasurementsKeepThePreviousPageSize) {
    calc();
    struct Case {
        const char* name;
        std::function<void(FakePrintDevice&)> breakIt;
        std::string boxText; // the notice in a box, or
        std::string hint;    // on the hint line
    };
    const std::vector<Case> cases{
        {"caps", [](FakePrintDevice& p) { p.capsWork = false; }, "Failed Get Device Caps", ""},
        {"unsupported", [](FakePrintDevice& p) { p.pageResult = PageSizeResult::Unsupported; }, "",
         "Unsupported GetPHYSPAGESIZE"},
        {"unimplemented", [](FakePrintDevice& p) { p.pageResult = PageSizeResult::Unimplemented; },
         "", "UnImplemented GetPHYSPAGESIZE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePrintDevice broken;
        // A page of one pixel would show up below if the sizes from the failed call were used.
        broken.pageWidth = 1;
        broken.pageHeight = 1;
        c.breakIt(broken);
        // The cases share the prompts, so an earlier notice would otherwise count here too.
        prompts.boxes.clear();
        PrtSizeCalc(broken, settings, reporter, false, geometry);
        EXPECT_DOUBLE_EQ(geometry.PageWidthTw, 12240);
        EXPECT_DOUBLE_EQ(geometry.PageHeightTw, 15840);
        EXPECT_EQ(geometry.LinesPerPage, 60);
        if (!c.boxText.empty()) {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text, c.boxText);
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
            EXPECT_EQ(reporter.MsgHistory().front(), c.hint);
        }
    }
}

TEST_F(PageGeometryTest, NoPageSizeYetGivesNoBodyLines) {
    printer.capsWork = false;
    calc();
    EXPECT_LE(geometry.LinesPerPage, 0);
}

TEST_F(PageGeometryTest, ColumnCountZeroFailsToTheCaller) {
    settings.PrtCols = 0;
    EXPECT_THROW(calc(), ColumnCountError);
    // The exception leaves the geometry partly updated: the line count is already new when the
    // column division fails.
    EXPECT_EQ(geometry.LinesPerPage, 60); // measured before the division
}

} // namespace
} // namespace grocella::test
