/*
 * Checks whether a page layout leaves enough room to print in, and turns it into a list of
 * coloured shapes in twips. The check and the drawing both take their measures from bodyLines and
 * columnWidth, so they agree on the same page. sketchShapes does no checking of its own and counts
 * on a layout that pageFitError answered with 0. It adds the outline and heading bars, then
 * ColumnSketch appends each column to the same vector. scaleSketch separately sets the coordinate
 * range in which those twips are shown.
 */
#include "printing/page_sketch.h"

#include <array>
#include <cmath>

namespace grocella {

namespace {

// The widths of the print engine's five tab stops, in character cells.
constexpr std::array<int, 5> kStopWidths{4, 8, 3, 19, 2};

// Texts as long as the fields they stand for.
constexpr const char* kSampleAisle = "Aisle 001";
constexpr const char* kSampleDescription = "Fish in Seasonnnnnnn nnnnnnnnn";
constexpr const char* kSampleComment = "Halibutnnn nnnnnnnn nnnnnnnnnn";
constexpr const char* kSampleQuantity = "003.00";
constexpr const char* kSampleUnit = "Lbs.nnnnnn";
constexpr const char* kSamplePrice = "$000012.00";

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kColumnGrey = 0x404040;
constexpr std::uint32_t kStopGrey = 0x808080;

constexpr int kThick = 3;

std::uint32_t barColour(SketchShapeKind kind) {
    switch (kind) {
    case SketchShapeKind::AisleBar:
        return 0xC00000;
    case SketchShapeKind::DescriptionBar:
        return 0x0000C0;
    case SketchShapeKind::CommentBar:
        return 0x008000;
    case SketchShapeKind::QuantityBar:
        return 0x800080;
    case SketchShapeKind::UnitBar:
        return 0x008080;
    default:
        return 0x808000;
    }
}

// Margins count in whole lines: a page of 15840 twips with lines of 240 holds 66, and margins of 3
// and 3 leave 60.
double bodyLines(const SketchLayout& layout) {
    return std::floor(layout.pageHeightTw / layout.lineTw) - layout.top - layout.bottom;
}

// Each column gives up its own right margin, the last one included. With 12240 twips, cells of
// 120, left 5, right 2 and 2 columns, that is 11640 / 2 - 240 = 5580.
double columnWidth(const SketchLayout& layout) {
    return (layout.pageWidthTw - layout.left * layout.cellTw) / layout.columns -
           layout.right * layout.cellTw;
}

// Adds the shapes of one column whose left edge is at left.
class ColumnSketch {
public:
    // Keeps references only, so the layout, the measuring function and the vector must outlive
    // this object.
    ColumnSketch(const SketchLayout& layout,
                 const std::function<double(const std::string&)>& textWidthTw,
                 std::vector<SketchShape>& shapes)
        : m_layout(layout), m_textWidthTw(textWidthTw), m_shapes(shapes) {}

    void draw(double left, double right, double top, double bottom) {
        m_right = right;
        m_shapes.push_back({SketchShapeKind::ColumnBox, left, top, right, bottom, kColumnGrey});
        std::array<double, 5> stops{};
        // The widths add up, putting the stops 4, 12, 15, 34 and 36 cells from the column's left
        // edge.
        double at = left;
        for (std::size_t k = 0; k < stops.size(); ++k) {
            at += kStopWidths[k] * m_layout.cellTw;
            stops[k] = at;
            if (at < right)
                m_shapes.push_back(
                    {SketchShapeKind::TabStop, at, top, at, bottom, kStopGrey, 1, true});
        }

        // A tenth of the body height, so the three or four sample rows stay in proportion whatever
        // the line height.
        const double rowStep = bodyLines(m_layout) * m_layout.lineTw / 10;
        double y = top + rowStep;
        bar(SketchShapeKind::AisleBar, left, kSampleAisle, y);
        y += rowStep;
        bar(SketchShapeKind::DescriptionBar, stops[0], kSampleDescription, y);
        y += rowStep;
        if (m_layout.commentAlone) {
            bar(SketchShapeKind::CommentBar, stops[2], kSampleComment, y);
            y += rowStep;
        }
        // Quantity and price are right-aligned: their bars end at the stop and grow leftwards with
        // the text width.
        barEndingAt(SketchShapeKind::QuantityBar, stops[1], kSampleQuantity, y);
        bar(SketchShapeKind::UnitBar, stops[2], kSampleUnit, y);
        barEndingAt(SketchShapeKind::PriceBar, stops[3], kSamplePrice, y);
        if (!m_layout.commentAlone)
            bar(SketchShapeKind::CommentBar, stops[4], kSampleComment, y);
    }

private:
    void bar(SketchShapeKind kind, double from, const char* text, double y) {
        add(kind, from, from + m_textWidthTw(text), y);
    }
    void barEndingAt(SketchShapeKind kind, double to, const char* text, double y) {
        add(kind, to - m_textWidthTw(text), to, y);
    }
    void add(SketchShapeKind kind, double from, double to, double y) {
        if (m_layout.clip && to > m_right)
            to = m_right;
        // A bar that starts beyond the clipped edge ends up with no length and is dropped. In a
        // column 30 cells wide, the price is cut from 34 to 30 and a comment starting at 36
        // vanishes.
        if (to <= from)
            return;
        m_shapes.push_back({kind, from, y, to, y, barColour(kind), kThick});
    }

    const SketchLayout& m_layout;
    const std::function<double(const std::string&)>& m_textWidthTw;
    std::vector<SketchShape>& m_shapes;
    double m_right = 0;
};

} // namespace

std::int16_t pageFitError(const SketchLayout& layout) {
    // A font the printer cannot measure leaves no line and no column to print in.
    if (!(layout.lineTw > 0) || bodyLines(layout) < kMinBodyLines)
        return kTooFewLines;
    // Written as a negated comparison so that NaN is refused too; this and the column count are
    // tested before columnWidth divides by them.
    if (!(layout.cellTw > 0) || layout.columns < 1 ||
        std::floor(columnWidth(layout) / layout.cellTw) < kMinColumnChars)
        return kColumnsTooNarrow;
    return 0;
}

void scaleSketch(PageSketch& sketch, double pageWidthTw, double pageHeightTw, double pictureWidth,
                 double pictureHeight) {
    sketch.scaleWidth = pageWidthTw;
    // A page no taller than wide gets the picture's proportions, so it isn't stretched: 15840 by
    // 12240 in a 1 by 1.3 picture gives a scale height of 20592.
    if (pageHeightTw > pageWidthTw || !(pictureWidth > 0))
        sketch.scaleHeight = pageHeightTw;
    else
        sketch.scaleHeight = pictureHeight / (pictureWidth / pageWidthTw);
}

std::vector<SketchShape>
sketchShapes(const SketchLayout& layout,
             const std::function<double(const std::string&)>& textWidthTw) {
    std::vector<SketchShape> shapes;
    const double line = layout.lineTw;
    const double left = layout.left * layout.cellTw;
    const double right = layout.right * layout.cellTw;
    const double top = layout.top * line;
    shapes.push_back(
        {SketchShapeKind::Outline, 0, 0, layout.pageWidthTw, layout.pageHeightTw, kBlack});

    const double printRight = layout.pageWidthTw - right;
    shapes.push_back({SketchShapeKind::HeadingBar, left, top, printRight, top, kBlack, kThick});
    const double headingEnd = top + line;
    shapes.push_back(
        {SketchShapeKind::HeadingBar, left, headingEnd, printRight, headingEnd, kBlack, kThick});

    // Columns side by side need more room under the heading to tell them from it.
    const double columnTop = headingEnd + 2 * line + (layout.columns > 1 ? line : 0);
    const double bodyBottom = top + bodyLines(layout) * line;
    const double width = columnWidth(layout);
    ColumnSketch column(layout, textWidthTw, shapes);
    double columnLeft = left;
    for (int c = 0; c < layout.columns; ++c) {
        column.draw(columnLeft, columnLeft + width, columnTop, bodyBottom);
        // Stepping over the right margin makes the last column end exactly at printRight.
        columnLeft += width + right;
    }
    return shapes;
}

} // namespace grocella
