#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "printing/print_device.h"
#include "printing/print_engine.h"
#include "printing/print_interfaces.h"
#include "printing/print_list.h"
#include "shopping/shopping_fixture.h"
#include "support/scripted_file_dialogs.h"

namespace grocella::test {

// A fixed-pitch printer: every character is charWidth twips wide and lineHeight high. It
// records each printed line as its texts with the x (in twips) where each began.
class FakePrintDevice final : public PrintDevice {
public:
    void setFontName(const std::string& name) override { fontName = name; }
    void setFontSize(double points) override { fontSizes.push_back(points); }
    void setFontBold(bool bold) override { fontBold = bold; }
    void setFontItalic(bool italic) override { fontItalic = italic; }
    double textWidth(const std::string& text) override {
        return static_cast<double>(text.size()) * charWidth;
    }
    double textHeight(const std::string&) override { return lineHeight; }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    // Text collects in m_line until a call with lineEnd, each piece marked with the x it started
    // at. Printing "Peas" at 720 adds "[720]Peas" and moves x on by 4 * 144 to 1296. Empty text
    // adds no mark but can still end a line, which then records an empty string if nothing came
    // before it.
    void print(const std::string& text, bool lineEnd) override {
        if (!text.empty())
            m_line += "[" + std::to_string(static_cast<int>(m_x)) + "]" + text;
        m_x += textWidth(text);
        if (lineEnd) {
            lines.push_back(m_line);
            // The top is stored before y moves down, so it belongs to the line just recorded.
            tops.push_back(m_y);
            m_line.clear();
            m_x = 0;
            m_y += lineHeight;
        }
    }
    void newPage() override {
        lines.push_back("<new page>");
        // Page and document ends add to both vectors, so lines[i] and tops[i] stay a pair.
        tops.push_back(-1);
        m_x = m_y = 0;
    }
    void endDoc() override {
        lines.push_back("<end>");
        tops.push_back(-1);
    }
    // The sizes are filled in even when the result reports failure, so a caller that ignores the
    // result gets plausible numbers and a test can notice. physicalPageSize does the same.
    bool pixelsPerInch(int& across, int& down) override {
        across = pixelsX;
        down = pixelsY;
        return capsWork;
    }
    PageSizeResult physicalPageSize(int& width, int& height) override {
        width = pageWidth;
        height = pageHeight;
        return pageResult;
    }

    // Letter paper at 300 pixels per inch, Courier 12.
    int pixelsX = 300;
    int pixelsY = 300;
    bool capsWork = true;
    // Pixels, unlike charWidth and lineHeight, which are twips: 2550 / 300 * 1440 = 12240.
    int pageWidth = 2550;
    int pageHeight = 3300;
    PageSizeResult pageResult = PageSizeResult::Ok;
    double charWidth = 144;
    double lineHeight = 240;

    std::string fontName;
    std::vector<double> fontSizes;
    bool fontBold = false;
    bool fontItalic = false;
    std::vector<std::string> lines;
    std::vector<double> tops; // where each line was printed; -1 for page and document ends

private:
    double m_x = 0;
    double m_y = 0;
    std::string m_line;
};

// Records the preview's calls as short texts ("text 0.5 1 Aisle 003").
class FakePreview final : public PreviewSurface {
public:
    void init(bool portrait) override { calls.push_back(portrait ? "init portrait" : "init"); }
    void fontName(const std::string& name) override { calls.push_back("font " + name); }
    void fontSize(int points) override { calls.push_back("size " + std::to_string(points)); }
    void fontBold(bool bold) override { calls.push_back(bold ? "bold" : "normal"); }
    void text(double x, double y, const std::string& text) override {
        char place[64];
        // The %g format drops trailing zeros, so 1.0 is recorded as "1" and 0.5 as "0.5".
        std::snprintf(place, sizeof place, "%g %g ", x, y);
        calls.push_back("text " + std::string(place) + text);
    }
    void newPage() override { calls.push_back("new page"); }
    void endDoc() override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

// The progress window; presses Cancel when it has been polled cancelAt times.
class FakeProgress final : public PrintProgress {
public:
    void open() override { ++opened; }
    void setPrompt(const std::string& text) override { prompts.push_back(text); }
    void setPercent(int percent) override { percents.push_back(percent); }
    void close() override { ++closed; }
    void processPending() override {
        // The count is raised before the comparison, so cancelAt = 1 cancels at the first poll.
        // The default of -1 never matches, and the equality keeps later polls from cancelling
        // again.
        if (++polls == cancelAt && cancel)
            cancel();
    }
    int opened = 0;
    int closed = 0;
    int polls = 0;
    int cancelAt = -1;
    std::function<void()> cancel;
    std::vector<std::string> prompts;
    std::vector<int> percents;
};

class FakePrintDialog final : public PrintDialog {
public:
    PrintDialogAnswer showPrint(const PrintDialogRequest& request) override {
        // Only the help context is kept from the request; the reply is whatever the test put in
        // answer beforehand.
        shownWithHelp.push_back(request.helpContext);
        return answer;
    }
    PrinterSetupAnswer showPrinterSetup(const PrinterSetupRequest& request) override {
        setupShown.push_back(request);
        return setupAnswer;
    }
    PrintDialogAnswer answer;
    std::vector<int> shownWithHelp;
    PrinterSetupAnswer setupAnswer;
    std::vector<PrinterSetupRequest> setupShown;
};

class FakePageDefinition final : public PageDefinition {
public:
    std::string defaultPrinter() override { return printer; }
    void definePage() override {
        ++opened;
        // Without a target the dialog only counts as opened. The string belongs to the test and
        // must outlive the call.
        if (records)
            *records = printer;
    }
    std::string printer = "unknown";
    std::string* records = nullptr; // where the dialog records the printer
    int opened = 0;
};

// The shopping fixture with the print engine wired to fakes. Units 1 to 4 are "Can(s)",
// "Box(es)", "Pound" and "(each)"; the markets are "Corner Shop" and "Hypermart".
struct PrintFixture : ShoppingFixture {
    // The unit numbers passed to entry() index this table, and at() throws if the catalogue has no
    // such slot. The data path points into the test's folder, where printFile() looks later. The
    // cancel callback holds this fixture's address, so the fixture must stay where it was built.
    PrintFixture() {
        catalogue.Units.at(1) = "Can(s)";
        catalogue.Units.at(2) = "Box(es)";
        catalogue.Units.at(3) = "Pound";
        catalogue.Units.at(4) = "(each)";
        catalogue.MarketNames = {"Corner Shop", "Hypermart"};
        engine.setDataPath(folder.path());
        progress.cancel = [this] { engine.requestCancel(); };
    }

    // An entry: quantity, description, comment, unit, aisle and price in each market.
    static std::string entry(const std::string& qty, const std::string& desc,
                             const std::string& comment, int unit, int aisle1, int price1,
                             int aisle2 = 0, int price2 = 0) {
        // Prices are whole cents, so 89 prints as $0.89. The second market's aisle and price are
        // zero unless given.
        return buildPickLine({qty, desc, comment, unit, aisle1, price1, aisle2, price2});
    }
    void setList(std::vector<std::string> lines, bool sorted = true) {
        list.assign(std::move(lines));
        // The flag is the caller's word; nothing here sorts the lines. Passing false makes the
        // print run sort them first.
        list.ListSorted = sorted;
    }
    void print(std::int16_t mode) { PrintList(context, mode); }
    // The name is appended directly, so the folder path has to end with a separator.
    std::string printFile() const { return readFile(folder.path() + "SHOPPING.SMF"); }

    // Members are built in the order they are declared, so the fakes must stand before the engine,
    // and the engine before the context that takes it.
    FakePrintDevice printer;
    FakePreview preview;
    FakeProgress progress;
    FakePrintDialog printDialog;
    ScriptedFileDialogs fileDialogs;
    FakePageDefinition pageDefinition;
    PrintEngine engine{{printer, preview, progress, printDialog, fileDialogs, files},
                       settings,
                       catalogue,
                       reporter};
    PrintListContext context{engine,   list,   picking,  totals,        catalogue,
                             settings, flags,  regional, limits,        clock,
                             reporter, sounds, pointer,  pageDefinition};
};

// A line of the print file: texts placed at their 1-based columns, padded with spaces to
// width, ended with carriage return and line feed.
struct Placed {
    int column;
    std::string text;
};
inline std::string row(std::initializer_list<Placed> texts, std::size_t width = 0) {
    std::string line;
    for (const Placed& placed : texts) {
        // Padding to column - 1 puts the text at its column: for column 16 the line grows to 15
        // characters. Columns must be at least 1 and ascend without overlap, because resize also
        // shortens, and would cut off a text that ran past the next column.
        line.resize(static_cast<std::size_t>(placed.column - 1), ' ');
        line += placed.text;
    }
    // The width leaves out the line ending, and a line that is already longer is kept whole.
    if (line.size() < width)
        line.resize(width, ' ');
    return line + "\r\n";
}

} // namespace grocella::test
