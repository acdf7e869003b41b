/*
 * Pins down the page preview as numbers: whether a layout leaves enough lines and column width,
 * which shapes a sketch holds and where, and how the picture scales to the page. The tests start
 * from one letter-size layout, change a few fields and pick shapes out of the result by kind. Text
 * widths come from a measuring function passed in, so no printer or font is needed and positions
 * can be worked out by hand.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_sketch.h"

namespace grocella {
namespace {

// Letter paper, Courier 12 ("0" is 144 twips wide and 240 high), the default margins.
SketchLayout letter() {
    SketchLayout layout;
    layout.pageWidthTw = 12240;
    layout.pageHeightTw = 15840;
    layout.cellTw = 144;
    layout.lineTw = 240;
    layout.top = 3;
    layout.bottom = 3;
    layout.left = 5;
    layout.right = 2;
    layout.columns = 1;
    return layout;
}

// This always measures 144 twips a character, whatever cellTw a layout holds; the clipping test
// relies on that difference.
double courierWidth(const std::string& text) {
    return 144.0 * static_cast<double>(text.size());
}

// The copies keep the drawing order, so index 0 is the first column's shape or the upper heading
// bar.
std::vector<SketchShape> ofKind(const std::vector<SketchShape>& shapes, SketchShapeKind kind) {
    std::vector<SketchShape> found;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(found),
                 [kind](const SketchShape& shape) { return shape.kind == kind; });
    return found;
}

TEST(PageFitTest, RefusesPagesWithTooFewLinesOrTooNarrowColumns) {
    struct Case {
        const char* name;
        int top, bottom, columns, left;
        double cell, line;
        std::int16_t error;
    };
    // The body needs nine lines: 66 - 29 - 28 = 9 passes and one line less fails. A column is
    // (page width - left margin) / columns - 2 cells, so two columns give 5760 - 288 = 5472 twips,
    // or 38 characters, and three give 3552, or 24. Cells of 96 bring three columns back to 38.
    // Zero sizes and zero columns must come back as error codes too.
    const Case cases[] = {
        {"defaults", 3, 3, 1, 5, 144, 240, 0},
        {"nine body lines", 29, 28, 1, 5, 144, 240, 0},
        {"eight body lines", 30, 28, 1, 5, 144, 240, kTooFewLines},
        {"two columns of 38 characters", 3, 3, 2, 5, 144, 240, 0},
        {"three columns of 24 characters", 3, 3, 3, 5, 144, 240, kColumnsTooNarrow},
        {"three columns in a smaller font", 3, 3, 3, 5, 96, 160, 0},
        {"a left margin that eats the page", 3, 3, 1, 70, 144, 240, kColumnsTooNarrow},
        {"a font without height", 3, 3, 1, 5, 144, 0, kTooFewLines},
        {"a font without width", 3, 3, 1, 5, 0, 240, kColumnsTooNarrow},
        {"no columns", 3, 3, 0, 5, 144, 240, kColumnsTooNarrow},
    };
    for (const Case& c : cases) {
        SketchLayout layout = letter();
        layout.top = c.top;
        layout.bottom = c.bottom;
        layout.columns = c.columns;
        layout.left = c.left;
        layout.cellTw = c.cell;
        layout.lineTw = c.line;
        EXPECT_EQ(pageFitError(layout), c.error) << c.name;
    }
}

TEST(PageSketchTest, DrawsTheDefaultPageFromItsGeometry) {
    const std::vector<SketchShape> shapes = sketchShapes(letter(), courierWidth);

    ASSERT_EQ(ofKind(shapes, SketchShapeKind::Outline).size(), 1u);
    EXPECT_EQ(ofKind(shapes, SketchShapeKind::Outline)[0].x2, 12240);
    EXPECT_EQ(ofKind(shapes, SketchShapeKind::Outline)[0].y2, 15840);

    // The heading at the top margin and one line lower, across the print width.
    const std::vector<SketchShape> heading = ofKind(shapes, SketchShapeKind::HeadingBar);
    ASSERT_EQ(heading.size(), 2u);
    // The top margin is 3 lines of 240 = 720, and the right edge lies 2 cells, 288 twips, inside
    // the page.
    EXPECT_EQ(heading[0].y1, 720);
    EXPECT_EQ(heading[1].y1, 960);
    EXPECT_EQ(heading[0].x1, 720);
    EXPECT_EQ(heading[0].x2, 12240 - 288);
    EXPECT_GT(heading[0].width, 1);

    // One column: two lines below the heading down to the end of the 60 body lines.
    const std::vector<SketchShape> boxes = ofKind(shapes, SketchShapeKind::ColumnBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The bottom is 720 + 60 * 240 = 15120, counted from the top margin and not from the top of
    // the box. The colour is taken from the shape itself, so this comparison leaves it open.
    EXPECT_EQ(boxes[0],
              (SketchShape{SketchShapeKind::ColumnBox, 720, 1440, 11952, 15120, boxes[0].colour}));

    std::vector<double> stops;
    for (const SketchShape& stop : ofKind(shapes, SketchShapeKind::TabStop)) {
        EXPECT_TRUE(stop.dotted);
        stops.push_back(stop.x1);
    }
    // In cells of 144 these are columns 9, 17, 20, 39 and 41, the same stops the print file uses.
    EXPECT_EQ(stops, (std::vector<double>{1296, 2448, 2880, 5616, 5904}));

    // The bars a tenth of the body apart: aisle, description, then the quantity line with
    // the comment at its end.
    const SketchShape aisle = ofKind(shapes, SketchShapeKind::AisleBar).at(0);
    EXPECT_EQ(aisle.x1, 720);
    EXPECT_EQ(aisle.x2, 720 + 9 * 144);
    // The step is a tenth of all 60 body lines, 14400 / 10 = 1440, although the box itself is only
    // 13680 high.
    EXPECT_EQ(aisle.y1, 1440 + 1440);
    const SketchShape description = ofKind(shapes, SketchShapeKind::DescriptionBar).at(0);
    EXPECT_EQ(description.x1, 1296);
    EXPECT_EQ(description.y1, 1440 + 2 * 1440);
    const SketchShape quantity = ofKind(shapes, SketchShapeKind::QuantityBar).at(0);
    // The quantity and the price end at their stops, while the other bars start at theirs: six
    // characters back from 2448 is 1584.
    EXPECT_EQ(quantity.x1, 2448 - 6 * 144);
    EXPECT_EQ(quantity.x2, 2448);
    const SketchShape price = ofKind(shapes, SketchShapeKind::PriceBar).at(0);
    EXPECT_EQ(price.x2, 5616);
    const SketchShape comment = ofKind(shapes, SketchShapeKind::CommentBar).at(0);
    EXPECT_EQ(comment.x1, 5904);
    EXPECT_EQ(comment.y1, quantity.y1);
    EXPECT_EQ(ofKind(shapes, SketchShapeKind::UnitBar).at(0).x1, 2880);

    std::vector<std::uint32_t> colours;
    for (const SketchShape& shape : {aisle, description, quantity, price, comment,
                                     ofKind(shapes, SketchShapeKind::UnitBar).at(0)})
        colours.push_back(shape.colour);
    // std::unique finds only neighbouring duplicates, so the colours must be sorted first for this
    // to prove all six differ.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(std::unique(colours.begin(), colours.end()), colours.end());
}

TEST(PageSketchTest, PlacesColumnsSideBySideBelowARoomierHeading) {
    SketchLayout layout = letter();
    layout.columns = 2;
    const std::vector<SketchShape> boxes =
        ofKind(sketchShapes(layout, courierWidth), SketchShapeKind::ColumnBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x1, 720);
    EXPECT_EQ(boxes[0].x2, 720 + 5472);
    // The two right-hand cells of a column form the gap, so the second box starts at 720 + 5472 +
    // 288 = 6480.
    EXPECT_EQ(boxes[1].x1, 720 + 5472 + 288);
    EXPECT_EQ(boxes[1].x2, 720 + 2 * 5472 + 288);
    EXPECT_EQ(boxes[0].y1, 1440 + 240);
}

TEST(PageSketchTest, CommentAloneTakesARowOfItsOwnFromStopTwo) {
    SketchLayout layout = letter();
    layout.commentAlone = true;
    const std::vector<SketchShape> shapes = sketchShapes(layout, courierWidth);
    const SketchShape comment = ofKind(shapes, SketchShapeKind::CommentBar).at(0);
    EXPECT_EQ(ofKind(shapes, SketchShapeKind::CommentBar).size(), 1u);
    EXPECT_EQ(comment.x1, 2880);
    // The comment takes the third step, at 5760, and pushes the quantity line to the fourth, at
    // 7200. Stops count from zero here, so stop two is the one at 2880.
    EXPECT_EQ(comment.y1, 1440 + 3 * 1440);
    EXPECT_EQ(ofKind(shapes, SketchShapeKind::QuantityBar).at(0).y1, 1440 + 4 * 1440);
}

TEST(PageSketchTest, ClipCutsTheBarsAtTheColumnEdge) {
    SketchLayout layout = letter();
    layout.cellTw = 96;
    layout.lineTw = 160;
    layout.columns = 3; // columns of (12240 - 480) / 3 - 192 = 3728 twips
    const double firstColumnRight = 480 + 3728;
    // The comment at stop 4 is measured wider than the rest of the column.
    const auto commentEnd = [&](bool clip) {
        // The lambda changes the shared layout, so each call must set clip for itself.
        layout.clip = clip;
        return ofKind(sketchShapes(layout, courierWidth), SketchShapeKind::CommentBar).at(0).x2;
    };
    EXPECT_GT(commentEnd(false), firstColumnRight);
    EXPECT_EQ(commentEnd(true), firstColumnRight);
}

TEST(PageSketchTest, ScalesThePictureToThePage) {
    PageSketch sketch;
    scaleSketch(sketch, 12240, 15840, 100, 130);
    EXPECT_EQ(sketch.scaleWidth, 12240);
    EXPECT_EQ(sketch.scaleHeight, 15840);
    // A landscape page keeps the picture's proportions.
    scaleSketch(sketch, 15840, 12240, 100, 130);
    EXPECT_EQ(sketch.scaleWidth, 15840);
    // The height follows from the width's scale: 100 units across 15840 twips make 158.4 twips a
    // unit, and 130 units come to 20592, more than the page's 12240.
    EXPECT_DOUBLE_EQ(sketch.scaleHeight, 130 / (100.0 / 15840));
}

} // namespace
} // namespace grocella
