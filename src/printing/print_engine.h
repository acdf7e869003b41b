#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "printing/page_geometry.h"
#include "printing/print_text.h"

namespace grocella {

class FileDialogs;
class FileSystem;
class PreviewSurface;
class PrintDevice;
class PrintDialog;
class PrintProgress;
class Reporter;
struct Catalogue;
struct Settings;

// The requests of PrtCtl.
inline constexpr std::int16_t PRT_SETUP = 1;      // the print dialog, then maybe the file dialog
inline constexpr std::int16_t PRT_LINE = 2;       // one line, fields separated by FieldSep
inline constexpr std::int16_t PRT_KEEP = 3;       // keep the next n lines in one column
inline constexpr std::int16_t PRT_SKIP = 4;       // n empty lines
inline constexpr std::int16_t PRT_BEGIN = 5;      // a run on the printer or the preview
inline constexpr std::int16_t PRT_END = 6;        // end of the run
inline constexpr std::int16_t PRT_BEGIN_FILE = 7; // a run into the print file
inline constexpr std::int16_t PRT_BEGIN_TEXT = 8; // a run into text(): the print file's lines
                                                  // under one heading, without pages

// Separates the fields of a print line; field k + 1 belongs to tab stop k.
inline constexpr char FieldSep = '\b';

// The desktop pieces the engine prints through.
struct PrintOutputs {
    PrintDevice& printer;
    PreviewSurface& preview;
    PrintProgress& progress;
    PrintDialog& printDialog;
    FileDialogs& fileDialogs;
    FileSystem& files;
};

// The print engine: carries out one request of a print run at a time and owns the pages,
// columns and tab stops of the printer, the preview and the print file.
class PrintEngine {
public:
    PrintEngine(const PrintOutputs& outputs, const Settings& settings, const Catalogue& catalogue,
                Reporter& reporter);

    // The file that print-to-file runs write; starts as dataPath + "SHOPPING.SMF".
    void setDataPath(const std::string& dataPath);
    // How many lines the progress bar counts up to (the entries of the list).
    void setProgressTotal(int total) { m_progressTotal = total; }

    // Carries out one request; its outcome is left in PrintStatus.
    void PrtCtl(std::int16_t code, const std::string& text = " ");

    // The Cancel button of the progress window.
    void requestCancel() { PrintCancel = 0; }

    // The caption of the Printing menu's print-to-file command, and its changes.
    const std::string& printToFileCaption() const { return m_fileCaption; }
    std::function<void(const std::string&)> printToFileCaptionChanged;
    // A run into the print file is about to check and write the file at this path.
    std::function<void(const std::string&)> savingTo;

    // The text of the last run begun with PRT_BEGIN_TEXT, laid out as the print file lays it
    // out, and the lines it was printed from: the raw text of each line (fields separated by
    // FieldSep), an empty line as an empty text; the heading lines are not among them.
    const std::string& text() const { return m_file.bytes(); }
    const std::vector<std::string>& textLines() const { return m_textLines; }
    // The market named under the heading: PrintMarket when set, else the current one.
    const std::string& headingMarket() const;

    const PageGeometry& geometry() const { return m_geometry; }
    PageGeometry& geometry() { return m_geometry; }

    bool PrintToFile = false;
    bool PreviewOn = false; // printer runs go to the preview
    std::string PrintFilePath;
    std::string PrintFileTitle = "SHOPPING.SMF";
    std::string PrintHeading;
    std::string PrintMarket;      // the page heading's market line; empty for the current market
    std::int16_t PrintStatus = 0; // 0, 1 cancelled or no file, else a run-time error number
    std::int16_t PrintCancel = 0; // -1 while printing; the Cancel button sets 0

private:
    enum class Output { Printer, Preview, File, Text };

    void runRequest(std::int16_t code, const std::string& text);
    void setup();
    void begin(bool toFile);
    void beginText();
    void setPrinterFont();
    void computeStops();
    void line(const std::string& text);
    void skip(int count);
    void keep(int count);
    void end();
    // Starts a new column or page when the current one is full.
    void startLineOrColumn();
    void newPage();
    void pageHeading();
    void countProgress();
    void placeAt(double x);
    void placeRight(double stop, const std::string& field);
    void printField(const std::string& field, bool lineEnd);
    void emptyLine();
    void setFileCaption();

    PrintOutputs m_out;
    const Settings& m_settings;
    const Catalogue& m_catalogue;
    Reporter& m_reporter;
    PageGeometry m_geometry;
    PrintText m_file; // the print file, or the text of a text run
    std::vector<std::string> m_textLines;
    std::string m_fileCaption;
    std::string m_dataPath; // the folder the file dialog opens in
    int m_progressTotal = 0;

    // The state of the current run; positions in inches, or columns for the file.
    Output m_output = Output::Printer;
    int m_page = 0;
    int m_lineCount = 0;
    int m_column = 1;
    double m_x = 0;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_leftEdge = 0;
    double m_cell = 0;
    double m_lineHeight = 0;
    std::array<double, 5> m_stops{};
    bool m_rightPending = false;
    double m_rightStop = 0;
    bool m_cancelled = false; // the run was cancelled: the print file is not written
};

} // namespace grocella
