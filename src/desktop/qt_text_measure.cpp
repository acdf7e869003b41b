#include "desktop/qt_text_measure.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "desktop/qt_text.h"

namespace grocella {

namespace {

constexpr std::size_t kByteValues = 256;
constexpr qreal kUnitsPerPixel = 64;

// Font metrics without a paint device are those of the screen, at its logical resolution.
qreal logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

void QtTextMeasure::setFont(const QFont& font) {
    keepMeasures();
    m_font = font;
    m_metrics.reset();
    m_advances.clear();
    m_widenings.clear();
}

void QtTextMeasure::useCache(const QString& path) {
    m_cache.emplace(path);
}

void QtTextMeasure::keepMeasures() {
    if (m_cache && m_measuredNew)
        m_cache->write(m_cacheKey, m_advances, m_widenings);
    m_measuredNew = false;
}

std::string QtTextMeasure::cacheKey() const {
    // The font as asked for and as the desktop resolves it, the resolution and Qt; and the
    // width of every printable ASCII character in a row and of a few kerned and joined
    // letters, which tells a change of the font's file or of the libraries that shape and
    // draw it apart.
    QString probe = QStringLiteral("AVAWTo fi ");
    for (char16_t c = 0x21; c < 0x7F; ++c)
        probe += QChar(c);
    const QFontInfo resolved(m_font);
    const QString key =
        m_font.key() + u';' + resolved.family() + u';' + resolved.styleName() + u';' +
        QString::number(logicalDpi()) + u';' + QLatin1String(qVersion()) + u';' +
        QString::number(metrics().horizontalAdvance(probe) * kUnitsPerPixel, 'f', 0);
    return key.toStdString();
}

void QtTextMeasure::startMeasuring() const {
    m_advances.assign(kByteValues, -1);
    m_widenings.assign(kByteValues * kByteValues, -1);
    m_measuredNew = false;
    if (m_cache) {
        m_cacheKey = cacheKey();
        m_cache->read(m_cacheKey, m_advances, m_widenings);
    }
}

const QFontMetricsF& QtTextMeasure::metrics() const {
    if (!m_metrics)
        m_metrics.emplace(m_font);
    return *m_metrics;
}

int QtTextMeasure::twips(qreal pixels) const {
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi()));
}

int QtTextMeasure::textWidthTwips(const std::string& text) const {
    return twips(metrics().horizontalAdvance(fromCp1252(text)));
}

std::int32_t QtTextMeasure::measureAdvance(unsigned char c) const {
    const qreal pixels =
        metrics().horizontalAdvance(fromCp1252(std::string(1, static_cast<char>(c))));
    m_measuredNew = true;
    return m_advances[c] = static_cast<std::int32_t>(std::ceil(pixels * kUnitsPerPixel));
}

std::int32_t QtTextMeasure::measureWidening(unsigned char left, unsigned char right) const {
    const std::string pair{static_cast<char>(left), static_cast<char>(right)};
    const qreal together = metrics().horizontalAdvance(fromCp1252(pair)) * kUnitsPerPixel;
    const qreal widening = std::max<qreal>(0, together - m_advances[left] - m_advances[right]);
    m_measuredNew = true;
    return m_widenings[left * kByteValues + right] = static_cast<std::int32_t>(std::ceil(widening));
}

int QtTextMeasure::widthBoundTwips(std::string_view text) const {
    // Shaping a text of these Latin characters gives each character its own advance, then
    // moves neighbours closer or apart (kerning) or joins them (ligatures, never wider than
    // their parts). So the text is at most as wide as its characters' own advances plus, for
    // every two neighbours, what shaping just those two adds. Both are measured once per font
    // and character or pair, which makes the bound a few integer additions per character once
    // a few texts have been seen. A control character (a tab's width depends on where it
    // stands) is measured in place.
    if (m_advances.empty())
        startMeasuring();
    std::int64_t units = 0;
    unsigned char previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return textWidthTwips(std::string(text));
        std::int32_t advance = m_advances[c];
        if (advance < 0)
            advance = measureAdvance(c);
        units += advance;
        if (i > 0) {
            std::int32_t widening = m_widenings[previous * kByteValues + c];
            if (widening < 0)
                widening = measureWidening(previous, c);
            units += widening;
        }
        previous = c;
    }
    return twips(static_cast<qreal>(units) / kUnitsPerPixel);
}

} // namespace grocella
