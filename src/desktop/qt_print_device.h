#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QFont>
#include <QPainter>
#include <QString>

#include "printing/print_device.h"

class QPrinter;

namespace grocella {

// The printer over QPrinter and QPainter. Positions are twips from the top left corner of the
// physical page. Where no printer is installed, or when the user picks it in the print
// dialog, the pages go to a PDF file instead.
class QtPrintDevice final : public PrintDevice {
public:
    QtPrintDevice();
    ~QtPrintDevice() override;

    QPrinter& printer() const;
    // The PDF file that stands in for a missing printer.
    void setDefaultPdfFile(const QString& path);
    // Sends the next documents to path as PDF, whether a printer is installed or not.
    void printToPdf(const QString& path);
    bool printsToPdf() const;
    // Told where a document goes when it goes to a PDF file, and when it cannot start.
    std::function<void(const std::string& text)> notice;

    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    double textWidth(const std::string& text) override;
    double textHeight(const std::string& text) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    void print(const std::string& text, bool lineEnd) override;
    void newPage() override;
    void endDoc() override;
    bool pixelsPerInch(int& across, int& down) override;
    PageSizeResult physicalPageSize(int& width, int& height) override;

private:
    // Starts the document on the first page printed.
    void beginDocument();
    void fontChanged();
    double pixels(double twips) const;
    double twips(double pixels) const;

    mutable std::unique_ptr<QPrinter> m_printer;
    QString m_defaultPdfFile;
    QPainter m_painter;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
};

} // namespace grocella
