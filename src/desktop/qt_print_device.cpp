/*
 * Draws text on a QPrinter through one QPainter, at a current position kept in twips. Fonts can be
 * set and texts measured with no document open; print and newPage open one through beginDocument,
 * and endDoc closes it and puts the position back to the corner. An active painter is what marks a
 * document as open. Twips turn into device pixels, and back, at the printer's resolution.
 */
#include "desktop/qt_print_device.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include "desktop/qt_text.h"

namespace grocella {

namespace {
constexpr double TwipsPerInch = 1440;
} // namespace

QtPrintDevice::QtPrintDevice() = default;

QtPrintDevice::~QtPrintDevice() {
    // A document still open is finished while the printer exists, since a painter must not outlive
    // the device it draws on.
    endDoc();
}

QPrinter& QtPrintDevice::printer() const {
    // Made when printing first needs it: a printer asks the print system for the installed
    // printers, which would hold up the start.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The origin is the corner of the sheet, not of its printable area.
        m_printer->setFullPage(true);
        m_printer->setDocName(QStringLiteral("Grocella"));
        if (!m_defaultPdfFile.isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            m_printer->setOutputFileName(m_defaultPdfFile);
        }
    }
    return *m_printer;
}

// The path is read only when printer() first makes the QPrinter, so it has to be set before
// anything measures, prints or asks for the printer.
void QtPrintDevice::setDefaultPdfFile(const QString& path) {
    m_defaultPdfFile = path;
}

void QtPrintDevice::printToPdf(const QString& path) {
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(path);
}

bool QtPrintDevice::printsToPdf() const {
    return printer().outputFormat() == QPrinter::PdfFormat;
}

void QtPrintDevice::setFontName(const std::string& name) {
    m_font.setFamily(fromCp1252(name));
    fontChanged();
}

void QtPrintDevice::setFontSize(double points) {
    // A size of zero or less keeps the previous one, as Qt takes only sizes above zero.
    if (points > 0)
        m_font.setPointSizeF(points);
    fontChanged();
}

void QtPrintDevice::setFontBold(bool bold) {
    m_font.setBold(bold);
    fontChanged();
}

void QtPrintDevice::setFontItalic(bool italic) {
    m_font.setItalic(italic);
    fontChanged();
}

// The painter keeps its own copy of the font, so a change within a document is passed on here;
// otherwise beginDocument passes it when it starts.
void QtPrintDevice::fontChanged() {
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

double QtPrintDevice::textWidth(const std::string& text) {
    return twips(QFontMetricsF(m_font, &printer()).horizontalAdvance(fromCp1252(text)));
}

double QtPrintDevice::textHeight(const std::string&) {
    return twips(QFontMetricsF(m_font, &printer()).height());
}

void QtPrintDevice::print(const std::string& text, bool lineEnd) {
    beginDocument();
    if (m_painter.isActive()) {
        const QFontMetricsF metrics(m_font, &printer());
        // drawText places the baseline, while the position is the top of the text, hence the
        // ascent.
        m_painter.drawText(QPointF(pixels(m_x), pixels(m_y) + metrics.ascent()), fromCp1252(text));
    }
    // The position moves on even when no document could be opened. A line end returns to the left
    // edge and goes down by one font height.
    if (lineEnd) {
        m_x = 0;
        m_y += textHeight(text);
    } else {
        m_x += textWidth(text);
    }
}

void QtPrintDevice::newPage() {
    beginDocument();
    if (m_painter.isActive())
        printer().newPage();
    m_x = 0;
    m_y = 0;
}

void QtPrintDevice::endDoc() {
    if (m_painter.isActive())
        m_painter.end();
    m_x = 0;
    m_y = 0;
}

void QtPrintDevice::beginDocument() {
    if (m_painter.isActive())
        return;
    const std::string file = toCp1252(QDir::toNativeSeparators(printer().outputFileName()));
    if (printsToPdf() && notice)
        notice("Printing to the PDF file " + file);
    // If begin fails the painter stays inactive, and the next print or newPage tries again.
    if (m_painter.begin(&printer()))
        m_painter.setFont(m_font);
    else if (notice)
        notice(printsToPdf() ? "The PDF file " + file + " cannot be written"
                             : std::string("The printer cannot be opened"));
}

bool QtPrintDevice::pixelsPerInch(int& across, int& down) {
    const int resolution = printer().resolution();
    if (resolution <= 0)
        return false;
    across = down = resolution;
    return true;
}

PageSizeResult QtPrintDevice::physicalPageSize(int& width, int& height) {
    const QRect page = printer().pageLayout().fullRectPixels(printer().resolution());
    if (page.isEmpty())
        return PageSizeResult::Unsupported;
    width = page.width();
    height = page.height();
    return PageSizeResult::Ok;
}

// At 600 pixels per inch, 720 twips give 720 * 600 / 1440 = 300 pixels.
double QtPrintDevice::pixels(double twips) const {
    return twips * printer().resolution() / TwipsPerInch;
}

double QtPrintDevice::twips(double pixels) const {
    return pixels * TwipsPerInch / printer().resolution();
}

} // namespace grocella
