/*
 * Records a document as texts with their place and font, page by page, and draws them when the
 * preview asks. init starts over with one empty page, text adds to the last page, newPage begins
 * another, and endDoc shows the window and returns once it is closed. Since texts are kept and not
 * a picture, render can repeat them at the resolution of the printer it is given.
 */
#include "desktop/qt_print_preview.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "desktop/qt_text.h"

namespace grocella {

void QtPreviewSurface::init(bool portrait) {
    m_portrait = portrait;
    m_pages.assign(1, Page());
    m_font = QFont();
}

void QtPreviewSurface::fontName(const std::string& name) {
    m_font.setFamily(fromCp1252(name));
}

void QtPreviewSurface::fontSize(int points) {
    if (points > 0)
        m_font.setPointSize(points);
}

void QtPreviewSurface::fontBold(bool bold) {
    m_font.setBold(bold);
}

void QtPreviewSurface::text(double x, double y, const std::string& text) {
    if (m_pages.empty())
        m_pages.emplace_back();
    // The font is stored with each text, so later font changes leave it as it was.
    m_pages.back().push_back({x, y, m_font, fromCp1252(text)});
}

void QtPreviewSurface::newPage() {
    m_pages.emplace_back();
}

void QtPreviewSurface::endDoc() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageOrientation(m_portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QString::fromLatin1(Caption));
    // The dialog may ask for the pages more than once; render only reads them.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { render(*target); });
    dialog.exec();
}

void QtPreviewSurface::render(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const double resolution = printer.resolution();
    bool first = true;
    for (const Page& page : m_pages) {
        // The painter starts on the first sheet, so three pages need two calls of newPage.
        if (!first)
            printer.newPage();
        first = false;
        for (const PlacedText& placed : page) {
            painter.setFont(placed.font);
            const QFontMetricsF metrics(placed.font, &printer);
            // Inches times resolution give pixels: 0.5 inch at 1200 is 600. The ascent leads from
            // the text's top to its baseline.
            painter.drawText(
                QPointF(placed.x * resolution, placed.y * resolution + metrics.ascent()),
                placed.text);
        }
    }
    painter.end();
}

} // namespace grocella
