#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "printing/page_geometry.h"

namespace grocella {


// The narrowest column the dialog accepts, in character cells: the quantity right-aligned at
// stop 1 and a unit name of ten characters from stop 2 (4 + 8 + 3 + 10).
inline constexpr int kMinColumnChars = 25;
// The fewest body lines a page must keep: a heading and room for a few entries.
inline constexpr int kMinBodyLines = 9;

// The messages of a page that does not fit.
inline constexpr std::int16_t kTooFewLines = 486;
inline constexpr std::int16_t kColumnsTooNarrow = 487;

// The layout the dialog's boxes describe, measured in the font they name.
struct SketchLayout {
    double pageWidthTw = 0;
    double pageHeightTw = 0;
    double cellTw = 0; // width of "0"
    double lineTw = 0; // height of "0"
    int top = 0;       // lines
    int bottom = 0;    // lines
    int left = 0;      // cells
    int right = 0;     // cells after each column
    int columns = 1;
    bool commentAlone = false;
    bool clip = false; // cut the sample bars at the column's right edge
};

// 0 when the layout fits the page, else the message that says why not.
std::int16_t pageFitError(const SketchLayout& layout);

enum class SketchShapeKind {
    Outline,    // the page's edge
    HeadingBar, // the page heading, drawn thick
    ColumnBox,  // a column's body
    TabStop,    // a tab stop, a dotted vertical line
    AisleBar,   // the sample bars, each in its own colour
    DescriptionBar,
    CommentBar,
    QuantityBar,
    UnitBar,
    PriceBar,
};

// One shape in page twips: a rectangle (Outline, ColumnBox) from (x1, y1) to (x2, y2), or a
// line between the two points.
struct SketchShape {
    SketchShapeKind kind;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::uint32_t colour = 0; // 0xRRGGBB
    int width = 1;            // pen width in pixels
    bool dotted = false;

    friend bool operator==(const SketchShape&, const SketchShape&) = default;
};

// The sketch: the shapes, and the area of page twips the picture box shows.
struct PageSketch {
    double scaleWidth = 0;
    double scaleHeight = 0;
    std::vector<SketchShape> shapes;
};

// The area of page twips a picture box of the given size shows: the whole page when it is
// higher than wide, else the page's width at the picture's proportions.
void scaleSketch(PageSketch& sketch, double pageWidthTw, double pageHeightTw, double pictureWidth,
                 double pictureHeight);

// The shapes of a layout that fits; textWidthTw measures a sample text in the layout's font.
std::vector<SketchShape> sketchShapes(const SketchLayout& layout,
                                      const std::function<double(const std::string&)>& textWidthTw);

} // namespace grocella
