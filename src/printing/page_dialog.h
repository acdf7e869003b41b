#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/page_sketch.h"

namespace grocella {

class Clock;
class Reporter;
class SoundEvents;
struct ProgramFlags;
struct Regional;
struct Settings;

// The printer as the page dialog uses it: the font it is set to and the sizes of texts in that
// font. Each setter answers what the printer took, which may differ from what was asked.
class PageDialogPrinter {
public:
    virtual ~PageDialogPrinter() = default;
    // False when the printer has no such font.
    virtual bool selectFont(const std::string& name) = 0;
    virtual double setFontSize(double points) = 0;
    virtual bool setFontBold(bool bold) = 0;
    virtual bool setFontItalic(bool italic) = 0;
    virtual double textWidthTw(const std::string& text) const = 0;
    virtual double textHeightTw(const std::string& text) const = 0;
};

// What the printer tells when the dialog opens: the default printer's description, its fonts
// in its own order, its current font, and that font's style and size where it can say.
struct PagePrinterState {
    std::string device;
    std::vector<std::string> fonts;
    std::string currentFont;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<double> size;
};

// The text boxes of the dialog; None while another control has the focus.
enum class PageField { None, SizeBox, TopBox, BtmBox, LeftBox, RightBox, ColsBox };

// The captions of the dialog's controls, from the message texts.
struct PageDialogTexts {
    std::string caption;
    std::string fontsFrame;
    std::string chosenFont;
    std::string pointSize;
    std::string bold;
    std::string italic;
    std::string topMargin;
    std::string bottomMargin;
    std::string leftMargin;
    std::string rightMargin;
    std::string columns;
    std::string sampleFrame;
    std::string commentAlone;
    std::string unitPrice;
    std::string testSheet;
    std::string ok;
    std::string cancel;
    std::string help;
};

// One page of sample lines for the test sheet: the page heading and the lines to print.
struct TestSheet {
    std::string heading;
    std::vector<std::string> lines;
};

// The page definition dialog HPage: the printer font, the margins, the columns and the print
// options, with a sketch of the page that refuses layouts that do not fit. The fields are
// plain texts and flags that the window shows and edits; the dialog stays loaded between
// uses, so the boxes keep their texts from one opening to the next.
class PageDialog {
public:
    // previewOn is the print state's switch between printer and preview.
    PageDialog(Settings& settings, bool& previewOn, PageDialogPrinter& printer, Reporter& reporter,
               SoundEvents& sounds, const ProgramFlags& flags, const Regional& regional,
               const Clock& clock);

    PageDialogTexts texts() const;

    // DefinePage: prepares the fields for the printer as it is now and the page as the
    // geometry measured it. False when the dialog is not to be shown (What Is mode, or a
    // printer without fonts).
    bool DefinePage(const PagePrinterState& printer, const PageGeometry& geometry);
    // Measuring the page or showing the dialog failed with errorText.
    void definePageFailed(const std::string& errorText);
    // The dialog came up: the developer's boxes show with DevelopMode, the sketch is drawn.
    void activate();

    // A box lost the focus. False when its text was refused or the page no longer fits: the
    // reason was shown, the box reset and the focus goes back to it.
    bool lostFocus(PageField field);
    // chkBold and chkItalic were clicked: the printer's answer becomes the setting at once.
    void boldClicked(bool checked);
    void italicClicked(bool checked);
    // chkCmnt and chkClip were clicked.
    void commentClicked(bool checked);
    void clipClicked(bool checked);
    // CmdSel, or a double click in FontBox: the font selected there becomes the chosen one.
    void select();
    // FontBox's selection moved to row, and FontBox got or lost the focus: while it has the
    // focus the hint line names the selected font.
    void fontBoxSelect(int row);
    void fontBoxFocus(bool focused);

    // Ok: checks every box and the page, stores the values and closes. Stays open when the
    // page does not fit or the printer changed the size.
    void ok();
    // Cancel: closes; only bold and italic, stored when clicked, stay changed.
    void cancel();

    // Print Test Sheet. testSheetStart applies the values; the caller then begins a print
    // run (the preview with PreviewOn) and reports whether it began. When it did, the caller
    // prints testSheet(LinesPerPage of the run) and ends the run, then calls testSheetEnded.
    void testSheetStart();
    TestSheet testSheet(std::int16_t LinesPerPage) const;
    void testSheetEnded(bool began);

    // Where an operation sent the focus; asking clears the request.
    PageField takeFocusRequest();
    bool closed() const { return m_closed; }

    // Checks the page against the boxes and, when draw is set and the page fits, redraws the
    // sketch. Leaves SampleError.
    void ShowSamp(bool draw);

    // Told the share of the fonts looked at, 0 to 100, while the font list is rebuilt, and -1
    // when the list is complete; the main window shows it on its clock panel.
    std::function<void(int percent)> fontProgress;

    // The sketch's picture box size in its own units, for the page's proportions.
    double pictureWidth = 1;
    double pictureHeight = 1.3;

    // The fields, as the dialog's controls of the same names show them.
    std::string caption;
    std::vector<std::string> FontBox;
    int FontBoxSelected = -1;
    std::string NameBox; // the chosen font, drawn in that font with the style and size below
    double NameBoxSize = 12;
    bool NameBoxBold = false;
    bool NameBoxItalic = false;
    std::string SizeBox;
    std::string TopBox;
    std::string BtmBox;
    std::string LeftBox;
    std::string RightBox;
    std::string ColsBox;
    bool chkBold = false;
    bool chkItalic = false;
    bool chkCmnt = false;
    bool chkUnitPrice = false;
    bool chkClip = false;
    bool chkPreview = false;
    bool chkBoldVisible = true;
    bool chkItalicVisible = true;
    bool SizeBoxEnabled = true;
    bool CancelEnabled = true;
    bool developBoxesVisible = false; // chkClip and chkPreview
    PageSketch sketch;

    bool SampleEnabled = true;
    std::int16_t SampleError = 0;
    bool ClipOn = false; // the sketch cuts sample bars at the column edge

private:
    enum class SizeCheck { Kept, Refused, Adjusted };
    SizeCheck checkSize();
    bool checkWhole(PageField field);
    void fillFontList(const PagePrinterState& printer);
    void takeFont(const std::string& name);
    bool apply();
    std::string& box(PageField field);
    void requestFocus(PageField field) { m_focusRequest = field; }
    std::string standard(double size) const;
    double sizeValue() const;
    std::string selectedFontHint() const;

    Settings& m_settings;
    bool& m_previewOn;
    PageDialogPrinter& m_printer;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    const ProgramFlags& m_flags;
    const Regional& m_regional;
    const Clock& m_clock;
    PageGeometry m_geometry;
    PageField m_focusRequest = PageField::None;
    bool m_closed = false;
    bool m_fontBoxFocused = false;
};

} // namespace grocella
