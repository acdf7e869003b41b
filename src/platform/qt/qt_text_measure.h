#pragma once

#include <string>

#include <QFont>

#include "platform/text_measure.h"

namespace grocella {

// Measures texts in the font of the catalogue lists at the screen's logical resolution.
class QtTextMeasure final : public TextMeasure {
public:
    // The lists' font; until it is set, the application's font.
    void setFont(const QFont& font) { m_font = font; }

    int textWidthTwips(const std::string& text) const override;

private:
    QFont m_font;
};

} // namespace grocella
