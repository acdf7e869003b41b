#include "platform/qt/qt_text_measure.h"

#include <cmath>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "platform/qt/qt_text.h"

namespace grocella {

int QtTextMeasure::textWidthTwips(const std::string& text) const {
    // Font metrics without a paint device are those of the screen, at its logical resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const qreal pixels = QFontMetricsF(m_font).horizontalAdvance(fromCp1252(text));
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

} // namespace grocella
