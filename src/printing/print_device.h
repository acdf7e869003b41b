#pragma once

#include <string>

namespace grocella {

// The results of asking the printer for its physical page size.
enum class PageSizeResult {
    Ok,
    Unimplemented, // the driver does not implement the request
    Unsupported,   // the driver refuses it
};

// The printer as the print engine drives it. Positions and text sizes are in twips
// (1440 per inch), from the top left corner of the page.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;

    // The size of text in the current font.
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight(const std::string& text) = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Prints text at the current position in the current font and moves the position past
    // it; with lineEnd the position moves to the start of the next line instead.
    virtual void print(const std::string& text, bool lineEnd) = 0;
    virtual void newPage() = 0;
    // Ends the document: the pages are sent to the printer.
    virtual void endDoc() = 0;

    // Pixels per logical inch across and down; false when the device cannot tell.
    virtual bool pixelsPerInch(int& across, int& down) = 0;
    // The physical page, the parts the printer cannot print on included, in pixels.
    virtual PageSizeResult physicalPageSize(int& width, int& height) = 0;
};

// The preview window's drawing calls: texts placed in inches, page by page.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;
    // Starts a document; portrait for a page higher than wide.
    virtual void init(bool portrait) = 0;
    virtual void fontName(const std::string& name) = 0;
    virtual void fontSize(int points) = 0;
    virtual void fontBold(bool bold) = 0;
    // Draws text with its left edge at x and its top at y.
    virtual void text(double x, double y, const std::string& text) = 0;
    virtual void newPage() = 0;
    // Ends the document and shows it.
    virtual void endDoc() = 0;
};

} // namespace grocella
