#pragma once

#include <cstdint>

namespace grocella {

class PrintDevice;
class Reporter;
struct Settings;

// The page and font measurements that printing lays the list out with. Twips unless noted.
struct PageGeometry {
    double PageWidthTw = 0; // the physical page, unprintable edges included
    double PageHeightTw = 0;
    double LineHeightTw = 0;       // height of "0" in the printer font
    double CharWidthTw = 0;        // width of "0"; 1440 for file output, so that a cell is a column
    std::int16_t LinesPerPage = 0; // lines of a page or column, heading included, margins not
    double LeftMarginTw = 0;
    std::int16_t ColumnWidthTw = 0;
};

// Thrown when the page cannot be divided into columns (a column count of 0).
struct ColumnCountError {
    static constexpr int number = 11; // division by zero
};

// Measures the page and the device's current font into geometry. A device that cannot give
// its resolution or page size keeps the previous page size, after a notice. Throws
// ColumnCountError when PrtCols is 0, with the page and font results already updated.
void PrtSizeCalc(PrintDevice& device, const Settings& settings, Reporter& reporter, bool toFile,
                 PageGeometry& geometry);
// The text file's part of the measures: a cell is a column, the margin PrtLeft columns and a
// page 66 lines less the top and bottom margins.
void FileSizeCalc(const Settings& settings, PageGeometry& geometry);

} // namespace grocella
