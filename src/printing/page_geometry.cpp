#include "printing/page_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "printing/print_device.h"
#include "report/reporter.h"
#include "settings/settings.h"

namespace grocella {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr int FileLinesPerPage = 66;

// A measurement kept as a 16-bit integer; a page too small or too large to measure (no page
// size yet, a font without height) gives a value at the edge of the range, never undefined.
std::int16_t toInt16(double value) {
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, double{std::numeric_limits<std::int16_t>::min()},
                                      double{std::numeric_limits<std::int16_t>::max()});
    return static_cast<std::int16_t>(limited);
}

// Reads the physical page size; on failure the previous one stays, after a notice.
void measurePage(PrintDevice& device, Reporter& reporter, PageGeometry& geometry) {
    int pixelsX = 0;
    int pixelsY = 0;
    if (!device.pixelsPerInch(pixelsX, pixelsY) || pixelsX <= 0 || pixelsY <= 0) {
        reporter.MyMsgOut("Failed Get Device Caps", 0);
        return;
    }
    int width = 0;
    int height = 0;
    switch (device.physicalPageSize(width, height)) {
    case PageSizeResult::Unsupported:
        reporter.HINT("Unsupported GetPHYSPAGESIZE");
        return;
    case PageSizeResult::Unimplemented:
        reporter.HINT("UnImplemented GetPHYSPAGESIZE");
        return;
    case PageSizeResult::Ok:
        geometry.PageWidthTw = double(width) / pixelsX * TwipsPerInch;
        geometry.PageHeightTw = double(height) / pixelsY * TwipsPerInch;
        return;
    }
}

} // namespace

void PrtSizeCalc(PrintDevice& device, const Settings& settings, Reporter& reporter, bool toFile,
                 PageGeometry& geometry) {
    measurePage(device, reporter, geometry);
    geometry.LineHeightTw = device.textHeight("0");
    geometry.CharWidthTw = device.textWidth("0");
    geometry.LinesPerPage = toInt16(std::floor(geometry.PageHeightTw / geometry.LineHeightTw) -
                                    settings.PrtBottom - settings.PrtTop);
    geometry.LeftMarginTw = settings.PrtLeft * geometry.CharWidthTw;
    if (settings.PrtCols == 0)
        throw ColumnCountError{};
    geometry.ColumnWidthTw = toInt16(
        std::nearbyint((geometry.PageWidthTw - geometry.LeftMarginTw -
                        double(settings.PrtCols) * settings.PrtRight * geometry.CharWidthTw) /
                       settings.PrtCols));
    if (toFile)
        FileSizeCalc(settings, geometry);
}

void FileSizeCalc(const Settings& settings, PageGeometry& geometry) {
    geometry.CharWidthTw = TwipsPerInch;
    geometry.LeftMarginTw = settings.PrtLeft * TwipsPerInch;
    geometry.LinesPerPage =
        static_cast<std::int16_t>(FileLinesPerPage - settings.PrtTop - settings.PrtBottom);
}

} // namespace grocella
