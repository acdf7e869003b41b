#pragma once

#include <QWidget>

#include "printing/page_sketch.h"

namespace grocella {

// The picture of the sample page: the sketch's shapes in page twips, mapped onto the widget
// so that its area shows the sketch's scale.
class PageSketchView final : public QWidget {
public:
    explicit PageSketchView(QWidget* parent = nullptr);

    void setSketch(const PageSketch& sketch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageSketch m_sketch;
};

} // namespace grocella
