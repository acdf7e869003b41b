#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QFontMetricsF>

#include "desktop/text_measure_cache.h"
#include "platform/text_measure.h"

namespace grocella {

// Measures texts in the font of the catalogue lists at the screen's logical resolution.
class QtTextMeasure final : public TextMeasure {
public:
    // The lists' font; until it is set, the application's font.
    void setFont(const QFont& font);
    // Takes what earlier runs measured of the font from the cache, and keeps there what this
    // run adds to it (keepMeasures).
    void useCache(const QString& path);
    void keepMeasures();

    int textWidthTwips(const std::string& text) const override;
    int widthBoundTwips(std::string_view text) const override;

private:
    const QFontMetricsF& metrics() const;
    // The advance of one character alone, and what shaping two neighbours together adds to
    // their two advances (0 when it takes away): measured once per font, in 1/64 pixel
    // (Qt's own unit), rounded up.
    std::int32_t measureAdvance(unsigned char c) const;
    std::int32_t measureWidening(unsigned char left, unsigned char right) const;
    int twips(qreal pixels) const;
    void startMeasuring() const;
    std::string cacheKey() const;

    QFont m_font;
    // A load asks for every item of the catalogue: one metrics object and what it measured
    // serve them all until the font changes. Negative entries are not measured yet.
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable std::vector<std::int32_t> m_advances;  // by byte
    mutable std::vector<std::int32_t> m_widenings; // by byte pair
    std::optional<TextMeasureCache> m_cache;
    mutable std::string m_cacheKey;
    mutable bool m_measuredNew = false; // since the cache was read
};

} // namespace grocella
