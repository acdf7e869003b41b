/*
 * Carries out the requests of a print run one at a time and lays the lines out on the printer, the
 * preview, the print file or a plain text. PrtCtl clears the status, dispatches the request and
 * turns failures into PrintStatus. A begin request picks the output and sets up margins, stops and
 * counters, which line, skip and keep requests then share until the end request closes the output.
 * Printer and preview are drawn on as the lines come, while file and text collect in m_file. A
 * begin request has to succeed before lines are sent.
 */
#include "printing/print_engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "catalogue/catalogue.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "printing/print_device.h"
#include "printing/print_interfaces.h"
#include "report/reporter.h"
#include "settings/settings.h"

namespace grocella {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr int DialogCancel = 32755;
constexpr int DialogNoMemory = 32765;
constexpr int ZoneCells = 14; // a print zone is 14 widths of the average character
constexpr int HeadingLines = 3;

// The tab stops of a print line: width in character cells (from the previous stop) and
// whether a field ends at the stop instead of starting there.
struct TabStop {
    int width;
    bool right;
};
// Added up from the left edge, the stops lie at 4, 12, 15, 34 and 36 cells. So field 1 starts at
// 4, field 2 ends at 12, field 3 starts at 15, field 4 ends at 34 and field 5 starts at 36; field
// 0 starts at the left edge itself.
constexpr std::array<TabStop, 5> ColumnTable{
    {{4, false}, {8, true}, {3, false}, {19, true}, {2, false}}};

int countOf(const std::string& text) {
    return static_cast<int>(leadingNumber(text));
}

// Rounds instead of cutting off, so that a sum of doubles such as 11.9999 still gives column 12.
int fileColumn(double position) {
    return static_cast<int>(std::lround(position));
}

} // namespace

PrintEngine::PrintEngine(const PrintOutputs& outputs, const Settings& settings,
                         const Catalogue& catalogue, Reporter& reporter)
    : m_out(outputs), m_settings(settings), m_catalogue(catalogue), m_reporter(reporter) {
    setDataPath("");
}

// Replaces a path chosen earlier in the file dialog as well. The name is simply appended, so
// dataPath must end with its separator.
void PrintEngine::setDataPath(const std::string& dataPath) {
    m_dataPath = dataPath;
    PrintFilePath = dataPath + "SHOPPING.SMF";
    PrintFileTitle = "SHOPPING.SMF";
}

// The status is cleared on each call, so callers must look at it before the next request. On the
// printer m_y carries the height between requests: 1.5 inches is set as 2160 twips before the
// request and read back after it, also after a failure. The output is tested again at the end
// because a begin request may have changed it.
void PrintEngine::PrtCtl(std::int16_t code, const std::string& text) {
    PrintStatus = 0;
    if (m_output == Output::Printer)
        m_out.printer.setCurrentY(m_y * TwipsPerInch);
    try {
        runRequest(code, text);
    } catch (const ColumnCountError&) {
        PrintStatus = ColumnCountError::number;
    } catch (const std::exception& failure) {
        PrintStatus = static_cast<std::int16_t>(runErrorOf(failure).number);
    }
    if (m_output == Output::Printer)
        m_y = m_out.printer.currentY() / TwipsPerInch;
}

void PrintEngine::runRequest(std::int16_t code, const std::string& text) {
    switch (code) {
    case PRT_SETUP:
        setup();
        break;
    case PRT_BEGIN:
    case PRT_BEGIN_FILE:
        begin(code == PRT_BEGIN_FILE);
        break;
    case PRT_BEGIN_TEXT:
        beginText();
        break;
    case PRT_LINE:
        // A line broken off by an exception could have left the flag set, and the first field of
        // this line would then be moved to the old stop.
        m_rightPending = false;
        startLineOrColumn();
        line(text);
        countProgress();
        break;
    case PRT_SKIP:
        m_rightPending = false;
        startLineOrColumn();
        skip(countOf(text));
        countProgress();
        break;
    case PRT_KEEP:
        keep(countOf(text));
        break;
    case PRT_END:
        end();
        break;
    default:
        break;
    }
}

// Cancelling the print dialog leaves PrintToFile as it was; cancelling the file dialog after it
// leaves PrintToFile false and the old path in place.
void PrintEngine::setup() {
    const PrintDialogAnswer answer = m_out.printDialog.showPrint({413});
    int error = answer.error;
    std::string message = answer.message;
    if (error == 0) {
        // Choosing the printer in the dialog ends printing into the file of an earlier run.
        PrintToFile = false;
        if (answer.toFile) {
            FileDialogRequest request;
            request.title = "Print Shopping List to File";
            request.filter = "Print Files (*.SMF)|*.SMF|ASCII Files (*.TXT)|*.TXT";
            request.defaultExt = "SMF";
            request.fileName = "SHOPPING.SMF";
            request.initialFolder = m_dataPath;
            request.pathMustExist = true;
            request.showHelp = true;
            request.helpContext = 144;
            const FileDialogAnswer chosen = m_out.fileDialogs.showSave(request);
            error = chosen.error;
            message = chosen.message;
            if (error == 0) {
                PrintFilePath = chosen.path;
                PrintFileTitle = chosen.title;
                setFileCaption();
                PrintToFile = true;
            }
        }
    }
    if (error == DialogCancel)
        m_reporter.HINT(m_reporter.MsgText(423));
    else if (error == DialogNoMemory)
        m_reporter.HINT(m_reporter.MsgText(378));
    else if (error != 0)
        m_reporter.HINT(m_reporter.MsgText(372) + message);
    // The dialog numbers 32755 and 32765 still fit into 16 bits, whose limit is 32767.
    PrintStatus = static_cast<std::int16_t>(error);
}

void PrintEngine::setFileCaption() {
    m_fileCaption = m_reporter.MsgText(424) + PrintFileTitle;
    if (printToFileCaptionChanged)
        printToFileCaptionChanged(m_fileCaption);
}

// Leaves PrintStatus 0 only when the run can go on. When the file check fails it returns before
// the output, the geometry or the progress window is touched.
void PrintEngine::begin(bool toFile) {
    PrintToFile = toFile;
    m_cancelled = false;
    if (toFile) {
        // The file is written as a whole when the run ends, so that a run that fails or is
        // cancelled leaves the old file as it was; whether it can be written at all is known
        // before anything is sorted or printed.
        if (savingTo)
            savingTo(PrintFilePath);
        if (const int error = m_out.files.checkSave(PrintFilePath); error != 0) {
            PrintStatus = 1;
            PrintToFile = false;
            m_reporter.MyMsgOut(m_reporter.MsgText(421) + leadingSpace(error),
                                MsgFlags::Exclamation);
            return;
        }
        m_output = Output::File;
        m_file.clear();
        setFileCaption();
    } else {
        m_output = PreviewOn ? Output::Preview : Output::Printer;
    }
    try {
        // The font has to be set before measuring, since the device reports text sizes for its
        // current font. ColumnCountError is caught here and not left to PrtCtl, so that the
        // message at the end of this method is still shown.
        setPrinterFont();
        PrtSizeCalc(m_out.printer, m_settings, m_reporter, toFile, m_geometry);
    } catch (const ColumnCountError&) {
        PrintStatus = ColumnCountError::number;
    }
    // The page is measured first, so that even the first preview knows its orientation.
    if (m_output == Output::Preview)
        m_out.preview.init(m_geometry.PageHeightTw > m_geometry.PageWidthTw);
    if (PrintStatus == 0) {
        m_leftEdge = m_geometry.LeftMarginTw / TwipsPerInch;
        m_cell = m_geometry.CharWidthTw / TwipsPerInch;
        m_lineHeight = m_geometry.LineHeightTw / TwipsPerInch;
        computeStops();
        m_page = 0;
        // Both the page and its last column are marked as full, so the first line or skip makes
        // startLineOrColumn call newPage. With m_page at 0 that prints the first heading without a
        // page break before it.
        m_lineCount = m_geometry.LinesPerPage;
        m_column = m_settings.PrtCols;
        m_y = 0;
        m_rightPending = false;
        m_out.progress.open();
        // Wipes out a Cancel click left from an earlier run, which would otherwise stop this one
        // at its first line.
        PrintCancel = -1;
    }
    if (PrintStatus != 0)
        m_reporter.MyMsgOut(m_reporter.MsgText(421) + leadingSpace(PrintStatus),
                            MsgFlags::Exclamation);
}

void PrintEngine::beginText() {
    // Laid out as the print file, without touching the printer or the progress window.
    PageGeometry file = m_geometry;
    FileSizeCalc(m_settings, file);
    m_output = Output::Text;
    m_cancelled = false;
    m_file.clear();
    m_textLines.clear();
    m_leftEdge = file.LeftMarginTw / TwipsPerInch;
    m_cell = file.CharWidthTw / TwipsPerInch;
    computeStops();
    m_rightPending = false;
    // The heading is printed right here because startLineOrColumn does nothing for a text run.
    pageHeading();
    m_lineCount = HeadingLines;
}

void PrintEngine::setPrinterFont() {
    PrintDevice& printer = m_out.printer;
    // A small size is set before the name, so that the name does not pick a size it lacks.
    if (m_settings.PrtFontSize < 8)
        printer.setFontSize(m_settings.PrtFontSize);
    printer.setFontName(m_settings.PrtFontName);
    printer.setFontSize(m_settings.PrtFontSize);
    printer.setFontBold(m_settings.PrtFontBold);
    printer.setFontItalic(m_settings.PrtFontItalic);
}

// The stops are absolute positions, so this must run again whenever m_leftEdge or m_cell changes.
// A left edge of 0.5 and a cell of 0.1 give 0.9, 1.7, 2.0, 3.9 and 4.1.
void PrintEngine::computeStops() {
    double stop = m_leftEdge;
    for (std::size_t k = 0; k < ColumnTable.size(); ++k) {
        stop += ColumnTable[k].width * m_cell;
        m_stops[k] = stop;
    }
}

// Called before the line is printed, so a page that is exactly full gets no empty successor. The
// test is for less than the limit, not for equality, because a skip may carry the count beyond it.
void PrintEngine::startLineOrColumn() {
    if (m_output == Output::Text || m_lineCount < m_geometry.LinesPerPage)
        return;
    // A text file cannot go back up the page, so its pages hold one column.
    if (m_output != Output::File && m_column < m_settings.PrtCols) {
        ++m_column;
        m_y = m_bodyTop;
        if (m_output == Output::Printer)
            m_out.printer.setCurrentY(m_y * TwipsPerInch);
        // The next column starts one column width and PrtRight cells further right: 4320 twips
        // with 2 cells of 0.1 inch move the edge by 3.2 inches.
        m_leftEdge += m_geometry.ColumnWidthTw / TwipsPerInch + m_settings.PrtRight * m_cell;
        computeStops();
    } else {
        newPage();
    }
    // Every column counts the heading lines, even one beside the heading, so all columns hold the
    // same number: with 60 lines per page, 57 are left for the body.
    m_lineCount = HeadingLines;
}

// The break to the next page is left out while m_page is 0. In the print file a line with a single
// space separates the pages.
void PrintEngine::newPage() {
    if (m_page != 0) {
        switch (m_output) {
        case Output::File:
        case Output::Text:
            m_file.write(" ");
            m_file.endLine();
            break;
        case Output::Preview:
            m_out.preview.newPage();
            break;
        case Output::Printer:
            m_out.printer.newPage();
            break;
        }
    }
    ++m_page;
    m_out.progress.setPrompt("Page Number " + std::to_string(m_page));
    // Every page starts again at the first column.
    m_leftEdge = m_geometry.LeftMarginTw / TwipsPerInch;
    computeStops();
    pageHeading();
    m_column = 1;
}

const std::string& PrintEngine::headingMarket() const {
    if (!PrintMarket.empty())
        return PrintMarket;
    return m_catalogue.MarketNames.at(m_settings.CurMarket == 1 ? 1 : 0);
}

// Each output prints three lines here: heading, market and an empty one. HeadingLines must match
// that number, as the line count starts from it. The PrtTop lines on the preview and the printer
// come on top of it.
void PrintEngine::pageHeading() {
    const std::string& market = headingMarket();
    switch (m_output) {
    case Output::File:
    case Output::Text:
        m_file.tab(m_settings.PrtLeft);
        m_file.write(PrintHeading);
        if (m_output == Output::File)
            m_file.writeNumber(m_page);
        m_file.endLine();
        m_file.tab(m_settings.PrtLeft);
        m_file.write(" ");
        m_file.nextZone();
        m_file.write(market);
        m_file.endLine();
        m_file.write(" ");
        m_file.endLine();
        break;
    case Output::Preview: {
        PreviewSurface& preview = m_out.preview;
        preview.fontName(m_settings.PrtFontName);
        // The preview takes whole points; in the default rounding mode halves go to the even
        // number, so 8.5 becomes 8 and 9.5 becomes 10.
        preview.fontSize(static_cast<int>(std::nearbyint(m_settings.PrtFontSize)));
        preview.fontBold(true);
        m_y = 0;
        for (int i = 0; i < m_settings.PrtTop; ++i) {
            preview.text(m_leftEdge, m_y, " ");
            m_y += m_lineHeight;
        }
        preview.text(m_leftEdge, m_y, PrintHeading + std::to_string(m_page));
        m_y += m_lineHeight;
        preview.text(m_leftEdge, m_y, "     " + market);
        m_y += m_lineHeight;
        preview.text(m_leftEdge, m_y, " ");
        m_y += m_lineHeight;
        // Later columns of this page start at this height, beside the first one and below the
        // heading.
        m_bodyTop = m_y;
        preview.fontBold(m_settings.PrtFontBold);
        break;
    }
    case Output::Printer: {
        PrintDevice& printer = m_out.printer;
        for (int i = 0; i < m_settings.PrtTop; ++i)
            printer.print("", true);
        printer.setFontBold(true);
        printer.setCurrentX(m_leftEdge * TwipsPerInch);
        printer.print(PrintHeading + leadingSpace(m_page) + " ", true);
        printer.setCurrentX(m_leftEdge * TwipsPerInch);
        printer.print(" ", false);
        const double zone = ZoneCells * m_geometry.CharWidthTw;
        if (zone > 0)
            printer.setCurrentX((std::floor(printer.currentX() / zone) + 1) * zone);
        printer.print(market, true);
        printer.setFontBold(m_settings.PrtFontBold);
        printer.print("", true);
        m_bodyTop = printer.currentY() / TwipsPerInch;
        m_y = m_bodyTop;
        break;
    }
    }
}

// Prints each field as its separator is found, and the separator decides where the next one goes.
// With the left edge at 0, "2", "MILK" and "1.50" go to the file at columns 0, 4 and 8, the last
// one ending at stop 12.
void PrintEngine::line(const std::string& text) {
    if (m_output == Output::Text)
        m_textLines.push_back(text);
    placeAt(m_leftEdge);
    std::size_t start = 0;
    for (std::size_t k = 0;; ++k) {
        const std::size_t sep = text.find(FieldSep, start);
        const bool last = sep == std::string::npos;
        const std::string field = text.substr(start, last ? std::string::npos : sep - start);
        // A right stop can only be applied once the next field is known, as its width decides
        // where it starts. Empty fields in the middle are passed over; the last field is printed
        // even when empty, because it ends the line.
        if (m_rightPending && (last || !field.empty()))
            placeRight(m_rightStop, field);
        m_rightPending = false;
        if (last) {
            printField(field, true);
            break;
        }
        if (!field.empty())
            printField(field, false);
        // Fields past the last stop are printed where the line has got to.
        if (k < ColumnTable.size()) {
            if (ColumnTable[k].right) {
                m_rightPending = true;
                m_rightStop = m_stops[k];
            } else {
                placeAt(m_stops[k]);
            }
        }
        start = sep + 1;
    }
    ++m_lineCount;
}

void PrintEngine::placeAt(double x) {
    switch (m_output) {
    case Output::File:
    case Output::Text:
        m_file.tab(fileColumn(x));
        break;
    case Output::Preview:
        m_x = x;
        break;
    case Output::Printer:
        m_out.printer.setCurrentX(x * TwipsPerInch);
        break;
    }
}

void PrintEngine::placeRight(double stop, const std::string& field) {
    // The cast keeps the subtraction signed, so a field longer than its stop gives a negative
    // column and not a huge one.
    if (m_output == Output::File || m_output == Output::Text)
        m_file.tab(fileColumn(stop) - static_cast<int>(field.size()));
    else
        placeAt(stop - m_out.printer.textWidth(field) / TwipsPerInch);
}

void PrintEngine::printField(const std::string& field, bool lineEnd) {
    switch (m_output) {
    case Output::File:
    case Output::Text:
        m_file.write(field);
        if (lineEnd)
            m_file.endLine();
        break;
    case Output::Preview:
        m_out.preview.text(m_x, m_y, field);
        if (lineEnd)
            m_y += m_lineHeight;
        break;
    case Output::Printer:
        m_out.printer.print(field, lineEnd);
        break;
    }
}

// A skip that meets a full page has already opened the new one through startLineOrColumn, so its
// empty lines are dropped there and not counted.
void PrintEngine::skip(int count) {
    // No empty lines right under a page or column heading.
    if (m_lineCount == HeadingLines)
        return;
    for (int i = 0; i < count; ++i)
        emptyLine();
    m_lineCount += count;
}

void PrintEngine::emptyLine() {
    // Keeps textLines in step with the text, one entry for each body line.
    if (m_output == Output::Text)
        m_textLines.emplace_back();
    switch (m_output) {
    case Output::File:
    case Output::Text:
        m_file.write(" ");
        m_file.endLine();
        break;
    case Output::Preview:
        m_out.preview.text(m_leftEdge, m_y, " ");
        m_y += m_lineHeight;
        break;
    case Output::Printer:
        m_out.printer.print("", true);
        break;
    }
}

// Only marks the column as full; the next line or skip moves on. With 60 lines per page and 56
// used, keeping 4 stays and keeping 5 moves.
void PrintEngine::keep(int count) {
    if (m_output != Output::Text && m_lineCount + count > m_geometry.LinesPerPage)
        m_lineCount = m_geometry.LinesPerPage;
}

void PrintEngine::countProgress() {
    if (m_output == Output::Text)
        return;
    if (m_lineCount % 10 == 0) {
        const int percent =
            m_progressTotal > 0 ? std::min(m_lineCount * 100 / m_progressTotal, 100) : 100;
        m_out.progress.setPercent(percent);
    }
    // The waiting events are handled before the test, so a click on Cancel counts for this very
    // line, which is already printed by then.
    m_out.progress.processPending();
    if (PrintCancel == 0) {
        PrintStatus = 1;
        // The next PrtCtl clears PrintStatus, so the end request needs this flag to know of the
        // cancelling.
        m_cancelled = true;
    }
}

void PrintEngine::end() {
    if (m_output != Output::Text)
        m_out.progress.close();
    switch (m_output) {
    case Output::Text: // the text stays for text()
        break;
    case Output::File:
        // The file is written only here and in one go. Preview and printer runs are ended in the
        // same way whether cancelled or not.
        if (!m_cancelled) {
            const int error = m_out.files.saveAll(PrintFilePath, m_file.bytes());
            if (error != 0) {
                PrintStatus = 1;
                m_reporter.MyMsgOut(m_reporter.MsgText(421) + leadingSpace(error),
                                    MsgFlags::Exclamation);
            }
        }
        m_file.clear();
        break;
    case Output::Preview:
        m_out.preview.endDoc();
        break;
    case Output::Printer:
        m_out.printer.endDoc();
        break;
    }
}

} // namespace grocella
