/*
 * Runs the page dialog's logic without a window: it fills text fields and flags from the settings
 * and the printer, checks edits and stores accepted values. DefinePage must come first, as it
 * fills the fields and copies the page geometry that each later sketch is measured against;
 * activate then draws the first sketch. Handlers for boxes and clicks change a field and mostly
 * end in ShowSamp, which sets the printer's font, tests the layout and leaves the outcome in
 * SampleError. Ok and the test sheet both go through apply, the step that moves the boxes into the
 * settings. SampleEnabled is shared by these paths: while it is false, the single checks skip
 * their own page test.
 */
#include "printing/page_dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/settings.h"

namespace grocella {

namespace {

// The notice flags of a refused value: the box comes with the Exclaim sound.
constexpr int kNoticeWithSound = 128;

// Numbers of message texts for MsgText; the message column of kWholeBoxes and the literals in
// texts() use the same numbering.
constexpr int kDefinePageDescription = 436;
constexpr int kNoFonts = 314;
constexpr int kNoFontsAdvice = 315;
constexpr int kReadingFonts = 375;
constexpr int kCaptionOfDevice = 390;  // followed by the whole printer description
constexpr int kCaptionOfPrinter = 391; // followed by the printer's name
constexpr int kSelectedFont = 260;
constexpr int kBoldStyle = 261;
constexpr int kPageDefined = 262;
constexpr int kSizeWord = 263;
constexpr int kItalicStyle = 264;
constexpr int kSizeRefused = 270;
constexpr int kPageCancelled = 272;
constexpr int kTestSheetNotStarted = 478;
constexpr int kDefinePageFailed = 395;
constexpr int kDefinePageAdvice = 413;

// The size the boxes fall back to, and the size taken when the printer cannot tell its own.
constexpr double kFallbackSize = 9;
constexpr double kDefaultPrinterSize = 12;
constexpr double kSmallestSize = 4;
constexpr double kLargestSize = 36;
// The largest size NameBox is drawn in.
constexpr double kLargestShownSize = 36;

// The heading lines a page keeps above its sample lines.
constexpr int kHeadingLines = 3;

// Joins two message texts in one notice box.
const char* const kLineBreak = "\r\n";
const char kFieldSep = '\b';

// The range and reset of a whole-number box.
struct WholeBox {
    PageField field;
    // Both limits are themselves accepted values.
    int low;
    int high;
    int message;
    // Put into the box after a refusal, whether the number was out of range or the page did not
    // fit with it.
    const char* reset;
};

// The order of the rows is also the order in which apply checks the boxes.
constexpr WholeBox kWholeBoxes[] = {
    {PageField::TopBox, 0, 99, 271, ""},   {PageField::BtmBox, 0, 99, 485, ""},
    {PageField::LeftBox, 0, 99, 266, "0"}, {PageField::RightBox, 0, 99, 266, "0"},
    {PageField::ColsBox, 1, 4, 477, "1"},
};

// Null for SizeBox and None, which have no whole-number range; checkWhole then accepts the field
// as it is.
const WholeBox* wholeBox(PageField field) {
    for (const WholeBox& entry : kWholeBoxes)
        if (entry.field == field)
            return &entry;
    return nullptr;
}

// A whole-number box's value: its number rounded to the nearest whole, a half to the even
// neighbour, held within the range of the settings' numbers.
int wholeValue(const std::string& text) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(leadingNumber(text));
    if (std::isnan(value))
        return 0;
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined. A typed 70000 becomes 32767, which is still above each box's high limit and so is
    // refused.
    return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

// A number as the test sheet's heading writes it: no leading space, no trailing zeros.
std::string plainNumber(double value) {
    // The value is passed as whole hundredths, so 9.75 goes in as 975 with two decimals.
    const std::string text = leadingSpace(std::llround(value * 100), 2);
    return text.front() == ' ' ? text.substr(1) : text;
}

} // namespace

// Settings, the preview switch, printer and the rest are kept as references, so they must outlive
// the dialog.
PageDialog::PageDialog(Settings& settings, bool& previewOn, PageDialogPrinter& printer,
                       Reporter& reporter, SoundEvents& sounds, const ProgramFlags& flags,
                       const Regional& regional, const Clock& clock)
    : m_settings(settings), m_previewOn(previewOn), m_printer(printer), m_reporter(reporter),
      m_sounds(sounds), m_flags(flags), m_regional(regional), m_clock(clock) {
    caption = m_reporter.MsgText(285);
}

// The values fill PageDialogTexts by position. All its members are strings, so a swapped or
// inserted entry still compiles and shows the wrong captions; keep this order equal to the
// struct's.
PageDialogTexts PageDialog::texts() const {
    const Reporter& r = m_reporter;
    return {r.MsgText(285), r.MsgText(279), r.MsgText(284), r.MsgText(282), r.MsgText(280),
            r.MsgText(281), r.MsgText(283), r.MsgText(348), r.MsgText(286), r.MsgText(349),
            r.MsgText(474), r.MsgText(473), r.MsgText(475), r.MsgText(490), r.MsgText(476),
            r.MsgText(38),  r.MsgText(65),  r.MsgText(66)};
}

bool PageDialog::DefinePage(const PagePrinterState& printer, const PageGeometry& geometry) {
    // What Is mode only explains the command; no field or setting is touched.
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(kDefinePageDescription));
        return false;
    }
    Settings& s = m_settings;
    m_closed = false;
    CancelEnabled = true;
    bool rebuild = false;
    if (printer.device != s.PrtDevice) {
        // A new printer: what was chosen for the old one no longer applies, so Cancel cannot
        // keep it.
        CancelEnabled = false;
        // An empty optional means the printer cannot tell the style: it counts as off and its
        // check box is hidden.
        s.PrtFontBold = printer.bold.value_or(false);
        chkBoldVisible = printer.bold.has_value();
        s.PrtFontItalic = printer.italic.value_or(false);
        chkItalicVisible = printer.italic.has_value();
        s.PrtFontSize = printer.size.value_or(kDefaultPrinterSize);
        SizeBoxEnabled = printer.size.has_value();
        // fillFontList skips names already listed, so the old printer's fonts have to go first.
        FontBox.clear();
        rebuild = true;
        if (printer.fonts.empty()) {
            m_reporter.MyMsgOut(m_reporter.MsgText(kNoFonts) + kLineBreak +
                                    m_reporter.MsgText(kNoFontsAdvice),
                                kNoticeWithSound);
            // Leaves before PrtDevice is stored, so the next opening sees this printer as new
            // again and repeats the test.
            return false;
        }
        s.PrtDevice = printer.device;
    }
    // Covers the first opening with an unchanged printer, when the list was never built.
    if (FontBox.empty())
        rebuild = true;

    // These boxes are reloaded at each opening, so a cancelled change to them is dropped; the
    // margin and column boxes below are reloaded only on a rebuild.
    chkCmnt = s.CommentAlone;
    chkUnitPrice = s.ShowUnitPrice;
    chkPreview = m_previewOn;

    if (rebuild) {
        m_reporter.HINT(m_reporter.MsgText(kReadingFonts));
        // The name is what stands before the first comma: "Office,driver,port" gives "Office". The
        // search starts at 1, so a leading comma never yields an empty name.
        const std::size_t comma = s.PrtDevice.find(',', 1);
        caption = comma == std::string::npos
                      ? m_reporter.MsgText(kCaptionOfDevice) + s.PrtDevice
                      : m_reporter.MsgText(kCaptionOfPrinter) + s.PrtDevice.substr(0, comma);
        fillFontList(printer);
        TopBox = leadingSpace(s.PrtTop);
        BtmBox = leadingSpace(s.PrtBottom);
        LeftBox = leadingSpace(s.PrtLeft);
        RightBox = leadingSpace(s.PrtRight);
        ColsBox = leadingSpace(s.PrtCols);
    }

    // A font missing from the list leaves row -1, which select ignores.
    const auto chosen = std::find(FontBox.begin(), FontBox.end(), s.PrtFontName);
    FontBoxSelected = chosen == FontBox.end() ? -1 : static_cast<int>(chosen - FontBox.begin());
    m_geometry = geometry;
    m_reporter.HINT(printer.device);
    return true;
}

// Tries each font on the printer, lists those it takes, then puts printer, settings and boxes on
// one chosen font. The font and size written to the settings here are not undone by Cancel.
void PageDialog::fillFontList(const PagePrinterState& printer) {
    Settings& s = m_settings;
    bool found = false;
    std::string lastAdded;
    const std::size_t count = printer.fonts.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A share of the fonts already done: with three fonts the calls give 0, 33 and 66, and the
        // end is told by -1 alone.
        if (fontProgress)
            fontProgress(static_cast<int>(i * 100 / count));
        const std::string& name = printer.fonts[i];
        if (std::find(FontBox.begin(), FontBox.end(), name) != FontBox.end())
            continue;
        // Only fonts the printer really takes are offered.
        if (m_printer.selectFont(name) && name != lastAdded) {
            FontBox.push_back(name);
            lastAdded = name;
            if (name == s.PrtFontName)
                found = true;
        }
    }
    if (fontProgress)
        fontProgress(-1);
    // The stored font is not among those this printer offers, so its current font takes over.
    if (!found)
        s.PrtFontName = printer.currentFont;
    // The trials above changed the printer's font; the chosen one must be selected again before
    // the size is set.
    m_printer.selectFont(s.PrtFontName);
    takeFont(s.PrtFontName);
    // Stores the size the printer took, which may differ from the one asked for.
    s.PrtFontSize = m_printer.setFontSize(s.PrtFontSize);
    NameBoxSize = std::min(s.PrtFontSize, kLargestShownSize);
    SizeBox = standard(s.PrtFontSize);
}

// NameBox and the style boxes show name in the style of the settings.
void PageDialog::takeFont(const std::string& name) {
    NameBox = name;
    NameBoxBold = chkBold = m_settings.PrtFontBold;
    NameBoxItalic = chkItalic = m_settings.PrtFontItalic;
}

void PageDialog::definePageFailed(const std::string& errorText) {
    m_reporter.MyMsgOut(m_reporter.MsgText(kDefinePageFailed) + kLineBreak + errorText +
                            m_reporter.MsgText(kDefinePageAdvice),
                        kNoticeWithSound);
}

void PageDialog::activate() {
    developBoxesVisible = m_flags.DevelopMode;
    SampleEnabled = true;
    ShowSamp(true);
}

// A size the printer adjusted also answers false, although the box then holds a usable value.
bool PageDialog::lostFocus(PageField field) {
    if (field == PageField::SizeBox)
        return checkSize() == SizeCheck::Kept;
    return checkWhole(field);
}

// Tests SizeBox against the limits, offers the number to the printer and writes the accepted size
// back. Refused means the box was reset to the fallback, Adjusted that the printer took another
// size.
PageDialog::SizeCheck PageDialog::checkSize() {
    const double size = sizeValue();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(size >= kSmallestSize && size <= kLargestSize)) {
        m_reporter.MyMsgOut(m_reporter.MsgText(kSizeRefused), kNoticeWithSound);
        SizeBox = standard(kFallbackSize);
        requestFocus(PageField::SizeBox);
        return SizeCheck::Refused;
    }
    const double accepted = m_printer.setFontSize(size);
    // Compared as formatted text, so differences below a hundredth do not count: 10.001 and 10
    // both read 10.00, while 10.25 taken for 10.30 is an adjustment.
    const bool adjusted = standard(accepted) != standard(size);
    SizeBox = standard(accepted);
    if (adjusted)
        requestFocus(PageField::SizeBox);
    NameBoxSize = std::min(accepted, kLargestShownSize);
    if (SampleEnabled)
        ShowSamp(true);
    return adjusted ? SizeCheck::Adjusted : SizeCheck::Kept;
}

// Tests one whole-number box by range and, while SampleEnabled is set, by its effect on the page.
// For example, 5 in ColsBox exceeds the limit of 4, so message 477 is shown and the box returns to
// 1.
bool PageDialog::checkWhole(PageField field) {
    const WholeBox* range = wholeBox(field);
    if (range == nullptr)
        return true;
    std::string& text = box(field);
    const int value = wholeValue(text);
    if (value < range->low || value > range->high) {
        m_reporter.MyMsgOut(m_reporter.MsgText(range->message), kNoticeWithSound);
        text = range->reset;
        requestFocus(field);
        return false;
    }
    // Replaces what was typed by the number read from it, so the box shows the value in use.
    text = leadingSpace(value);
    if (SampleEnabled) {
        ShowSamp(true);
        // ShowSamp has already shown the reason; only the reset and the focus are left to do.
        if (SampleError != 0) {
            text = range->reset;
            requestFocus(field);
            return false;
        }
    }
    return true;
}

void PageDialog::boldClicked(bool checked) {
    const bool taken = m_printer.setFontBold(checked);
    if (taken != checked)
        m_sounds.beepShort();
    // The setting must be stored before ShowSamp, which sets the printer's style from the settings
    // again.
    m_settings.PrtFontBold = NameBoxBold = chkBold = taken;
    if (SampleEnabled)
        ShowSamp(true);
}

void PageDialog::italicClicked(bool checked) {
    const bool taken = m_printer.setFontItalic(checked);
    if (taken != checked)
        m_sounds.beepShort();
    m_settings.PrtFontItalic = NameBoxItalic = chkItalic = taken;
    if (SampleEnabled)
        ShowSamp(true);
}

void PageDialog::commentClicked(bool checked) {
    chkCmnt = checked;
    ShowSamp(true);
}

void PageDialog::clipClicked(bool checked) {
    // Affects the sketch at once; ClipOn follows only in apply, and only while the developer's
    // boxes are shown.
    chkClip = checked;
    if (SampleEnabled)
        ShowSamp(true);
}

void PageDialog::select() {
    if (FontBoxSelected < 0 || FontBoxSelected >= static_cast<int>(FontBox.size()))
        return;
    const std::string name = FontBox[static_cast<std::size_t>(FontBoxSelected)];
    takeFont(name);
    m_printer.selectFont(name);
    // Offers the size in SizeBox to the new font, which may not come in that size, and redraws the
    // sketch. The font name itself reaches the settings only through apply.
    checkSize();
}

void PageDialog::fontBoxSelect(int row) {
    FontBoxSelected = row;
    if (m_fontBoxFocused) {
        // Ends the hint for the old row before the next is shown, keeping the two calls paired as
        // in fontBoxFocus.
        m_reporter.restoreHint();
        m_reporter.showHintAside(selectedFontHint());
    }
}

void PageDialog::fontBoxFocus(bool focused) {
    // A repeated event is ignored, so that each hint shown aside is restored once.
    if (focused == m_fontBoxFocused)
        return;
    m_fontBoxFocused = focused;
    if (focused)
        m_reporter.showHintAside(selectedFontHint());
    else
        m_reporter.restoreHint();
}

std::string PageDialog::selectedFontHint() const {
    const bool valid = FontBoxSelected >= 0 && FontBoxSelected < static_cast<int>(FontBox.size());
    const std::string name = valid ? FontBox[static_cast<std::size_t>(FontBoxSelected)] : "";
    return m_reporter.MsgText(kSelectedFont) + name + "\"";
}

void PageDialog::ok() {
    // Holds back the page test of each box, so a valid set of new values is not refused halfway
    // for clashing with a box not yet checked. apply tests the page once at its end.
    SampleEnabled = false;
    SampleError = 0;
    if (apply()) {
        const Settings& s = m_settings;
        m_reporter.HINT(caption + m_reporter.MsgText(kPageDefined) + s.PrtFontName +
                        (s.PrtFontBold ? m_reporter.MsgText(kBoldStyle) : " ") +
                        (s.PrtFontItalic ? m_reporter.MsgText(kItalicStyle) : "") +
                        m_reporter.MsgText(kSizeWord) + SizeBox);
        m_closed = true;
    }
    SampleEnabled = true;
}

// Checks every box as leaving it would, then the page, and stores the values. A refused value
// is reset and the reset value taken; only a page that does not fit, or a size the printer
// changed, keeps the values from being stored.
bool PageDialog::apply() {
    SizeCheck size = checkSize();
    // The refused text is now the fallback size, so this call offers that to the printer: 50 is
    // refused, the box becomes 9.00 and 9 is tried.
    if (size == SizeCheck::Refused)
        size = checkSize();
    if (size == SizeCheck::Adjusted)
        return false;
    for (const WholeBox& entry : kWholeBoxes)
        checkWhole(entry.field);
    // Tests the page with all boxes together, without redrawing. It must precede the assignments
    // below, so that a page that does not fit leaves these settings as they were.
    ShowSamp(false);
    if (SampleError != 0)
        return false;

    Settings& s = m_settings;
    s.CommentAlone = chkCmnt;
    s.ShowUnitPrice = chkUnitPrice;
    // The developer's options count only where they are shown: a hidden box can still be
    // pressed through the desktop's accessibility interface.
    if (developBoxesVisible) {
        m_previewOn = chkPreview;
        ClipOn = chkClip;
    }
    // The cast loses nothing, since wholeValue stays within 16 bits.
    s.PrtBottom = static_cast<std::int16_t>(wholeValue(BtmBox));
    s.PrtTop = static_cast<std::int16_t>(wholeValue(TopBox));
    s.PrtLeft = static_cast<std::int16_t>(wholeValue(LeftBox));
    s.PrtRight = static_cast<std::int16_t>(wholeValue(RightBox));
    s.PrtCols = static_cast<std::int16_t>(wholeValue(ColsBox));
    s.PrtFontName = NameBox;
    s.PrtFontSize = sizeValue();
    return true;
}

void PageDialog::cancel() {
    m_reporter.HINT(m_reporter.MsgText(kPageCancelled));
    m_closed = true;
}

// Leaves SampleEnabled off for the whole print run; testSheetEnded turns it on again, so it has to
// be called even when the run did not begin.
void PageDialog::testSheetStart() {
    SampleEnabled = false;
    apply();
}

// Built from the stored settings, not the boxes, which is why testSheetStart comes first.
TestSheet PageDialog::testSheet(std::int16_t LinesPerPage) const {
    const Settings& s = m_settings;
    TestSheet sheet;
    sheet.heading = "Top=" + std::to_string(s.PrtTop) + ",Left=" + std::to_string(s.PrtLeft) +
                    ",Btm=" + std::to_string(s.PrtBottom) + " Size=" + plainNumber(s.PrtFontSize) +
                    " " + ",Lines=" + std::to_string(LinesPerPage) +
                    formatDateTime(m_clock.now(), m_regional.longDate) + "     " + s.ListWords[2];

    const std::string sep(1, kFieldSep);
    const std::string comment = "COMMENT89012345678901234567890";
    // The two leading separators leave the aisle and description fields empty, so the quantity
    // lands in the third field.
    const std::string quantityLine = sep + sep + "3.00" + sep + "Lbs." + sep + "$12.00";
    std::vector<std::string> samples{"AISLE 9999", sep + "DESCRIPTION2345678901234567890"};
    if (s.CommentAlone) {
        // On its own line the comment starts in the fourth field; otherwise it follows the price
        // as the sixth.
        samples.push_back(sep + sep + sep + comment);
        samples.push_back(quantityLine);
    } else {
        samples.push_back(quantityLine + sep + comment);
    }

    // Fills each column below the heading: 60 lines and 2 columns give (60 - 3) * 2 = 114 lines. A
    // page of three lines or fewer gives none.
    const int count = (LinesPerPage - kHeadingLines) * s.PrtCols;
    for (int i = 1; i <= count; ++i)
        sheet.lines.push_back(formatMask(i, 0, "00#") + "-" +
                              samples[static_cast<std::size_t>(i - 1) % samples.size()]);
    return sheet;
}

void PageDialog::testSheetEnded(bool began) {
    if (!began)
        m_reporter.MyMsgOut(m_reporter.MsgText(kTestSheetNotStarted), 0);
    SampleEnabled = true;
}

// Sets the printer's font from the dialog, measures "0" in it and tests the layout the boxes
// describe. The font calls must come before the measuring, as the widths and heights are those of
// the font then set.
void PageDialog::ShowSamp(bool draw) {
    SampleError = 0;
    const double size = sizeValue();
    // The sketch measures the font chosen in the dialog, which may not be stored yet.
    m_printer.selectFont(NameBox);
    m_printer.setFontSize(size);
    m_printer.setFontBold(m_settings.PrtFontBold);
    m_printer.setFontItalic(m_settings.PrtFontItalic);

    SketchLayout layout;
    layout.pageWidthTw = m_geometry.PageWidthTw;
    layout.pageHeightTw = m_geometry.PageHeightTw;
    layout.cellTw = m_printer.textWidthTw("0");
    layout.lineTw = m_printer.textHeightTw("0");
    layout.top = wholeValue(TopBox);
    layout.bottom = wholeValue(BtmBox);
    layout.left = wholeValue(LeftBox);
    layout.right = wholeValue(RightBox);
    layout.columns = wholeValue(ColsBox);
    layout.commentAlone = chkCmnt;
    layout.clip = chkClip;
    scaleSketch(sketch, layout.pageWidthTw, layout.pageHeightTw, pictureWidth, pictureHeight);

    SampleError = pageFitError(layout);
    if (SampleError != 0) {
        // Clears the shapes, so that no sketch of an earlier layout stays beside the message.
        sketch.shapes.clear();
        m_reporter.MyMsgOut(m_reporter.MsgText(SampleError), kNoticeWithSound);
        return;
    }
    // Without draw the shapes of the last drawing stay as they are.
    if (draw)
        sketch.shapes = sketchShapes(
            layout, [this](const std::string& text) { return m_printer.textWidthTw(text); });
}

// One request is held at a time: when several boxes are refused in a row, the last one gets the
// focus.
PageField PageDialog::takeFocusRequest() {
    const PageField field = m_focusRequest;
    m_focusRequest = PageField::None;
    return field;
}

std::string& PageDialog::box(PageField field) {
    switch (field) {
    case PageField::TopBox:
        return TopBox;
    case PageField::BtmBox:
        return BtmBox;
    case PageField::LeftBox:
        return LeftBox;
    case PageField::RightBox:
        return RightBox;
    case PageField::ColsBox:
        return ColsBox;
    // SizeBox stands for None as well; checkWhole calls this only for fields found in kWholeBoxes.
    default:
        return SizeBox;
    }
}

// The "standard" format: the regional thousands grouping and exactly two decimals.
std::string PageDialog::standard(double size) const {
    std::string text = formatMask(std::llround(size * 100), 2, "#,##0.00");
    // Both separators are exchanged in one pass, so a replaced character is not replaced again:
    // "1,234.50" becomes "1.234,50" where the point groups thousands.
    for (char& c : text) {
        if (c == ',')
            c = m_regional.thousandsSeparator;
        else if (c == '.')
            c = m_regional.decimalSeparator;
    }
    return text;
}

// SizeBox's number, read with the regional decimal separator its format writes.
double PageDialog::sizeValue() const {
    std::string text;
    for (const char c : SizeBox) {
        // Grouping marks are dropped before reading, so "1.234,50" is read as 1234.50 with those
        // separators. There a typed "9.5" reads as 95, which checkSize refuses.
        if (c == m_regional.thousandsSeparator)
            continue;
        text += c == m_regional.decimalSeparator ? '.' : c;
    }
    return leadingNumber(text);
}

} // namespace grocella
