#include "desktop/qt_page_printer.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinterInfo>

#include "desktop/qt_text.h"

namespace grocella {

namespace {

constexpr double kTwipsPerInch = 1440;

} // namespace

std::string defaultPrinterDescription() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // Where no printer is installed the pages go to a PDF file.
    if (printer.isNull())
        return "PDF";
    return toCp1252(printer.printerName() + QLatin1Char(',') + printer.makeAndModel());
}

QtPagePrinter::QtPagePrinter() : m_printer(QPrinter::HighResolution) {
    m_font.setStyleStrategy(QFont::PreferMatch);
}

PagePrinterState QtPagePrinter::state() const {
    PagePrinterState state;
    state.device = defaultPrinterDescription();
    for (const QString& family : QFontDatabase::families())
        state.fonts.push_back(toCp1252(family));
    const QFontInfo current(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    state.currentFont = toCp1252(current.family());
    state.bold = current.bold();
    state.italic = current.italic();
    state.size = current.pointSizeF();
    return state;
}

bool QtPagePrinter::selectFont(const std::string& name) {
    const QString family = fromCp1252(name);
    if (name.empty() || !QFontDatabase::hasFamily(family))
        return false;
    m_font.setFamily(family);
    return true;
}

double QtPagePrinter::setFontSize(double points) {
    const QString family = m_font.family();
    const QList<int> sizes = QFontDatabase::pointSizes(family);
    double accepted = points;
    // A bitmap font comes only in its own sizes: the nearest one is taken.
    if (!QFontDatabase::isSmoothlyScalable(family) && !sizes.isEmpty())
        accepted = *std::min_element(sizes.begin(), sizes.end(), [points](int a, int b) {
            return std::abs(a - points) < std::abs(b - points);
        });
    m_font.setPointSizeF(accepted);
    return accepted;
}

// Any font can be printed bold and italic: the font engine slants or thickens a face that
// has no such style.
bool QtPagePrinter::setFontBold(bool bold) {
    m_font.setBold(bold);
    return bold;
}

bool QtPagePrinter::setFontItalic(bool italic) {
    m_font.setItalic(italic);
    return italic;
}

double QtPagePrinter::textWidthTw(const std::string& text) const {
    const QFontMetricsF metrics(m_font, &m_printer);
    return twips(metrics.horizontalAdvance(fromCp1252(text)));
}

double QtPagePrinter::textHeightTw(const std::string&) const {
    const QFontMetricsF metrics(m_font, &m_printer);
    return twips(metrics.height());
}

double QtPagePrinter::twips(qreal pixels) const {
    return pixels * kTwipsPerInch / m_printer.resolution();
}

} // namespace grocella
