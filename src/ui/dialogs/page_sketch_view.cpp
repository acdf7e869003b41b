/*
 * Draws the sketch of a sample page, stretched to the widget's current size. setSketch keeps its
 * own copy and asks for a repaint; paintEvent then maps each shape's two corners to pixels and
 * draws them as a rectangle or a line, later shapes over earlier ones.
 */
#include "ui/dialogs/page_sketch_view.h"

#include <QPainter>
#include <QPen>

namespace grocella {

namespace {

bool isRectangle(SketchShapeKind kind) {
    return kind == SketchShapeKind::Outline || kind == SketchShapeKind::ColumnBox;
}

QColor colourOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

} // namespace

PageSketchView::PageSketchView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void PageSketchView::setSketch(const PageSketch& sketch) {
    m_sketch = sketch;
    update();
}

void PageSketchView::paintEvent(QPaintEvent*) {
    if (m_sketch.scaleWidth <= 0 || m_sketch.scaleHeight <= 0)
        return;
    QPainter painter(this);
    // One pixel is held back so that a shape at the full scale stays inside: with a width of 201
    // and a scale of 100, x 100 lands on 200, the last column.
    const double sx = (width() - 1) / m_sketch.scaleWidth;
    const double sy = (height() - 1) / m_sketch.scaleHeight;
    for (const SketchShape& shape : m_sketch.shapes) {
        // Pen widths are pixels, whatever the scale.
        QPen pen(colourOf(shape.colour), shape.width);
        pen.setStyle(shape.dotted ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        const QPointF from(shape.x1 * sx, shape.y1 * sy);
        const QPointF to(shape.x2 * sx, shape.y2 * sy);
        if (isRectangle(shape.kind))
            painter.drawRect(QRectF(from, to));
        else
            painter.drawLine(from, to);
    }
}

} // namespace grocella
