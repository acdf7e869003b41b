/*
 * Moves the user preferences between memory and ini-style text files, together with the market
 * names and the sound level. A read loads the file into a ProfileDocument, and one function per
 * section then pulls its keys through a SectionReader, which supplies defaults and reports
 * integers and colours that are out of range. A write also starts by loading the file, lays the
 * current values over it through SectionWriters and saves it when its bytes have changed, so lines
 * with other keys survive. The layout and font sections belong to every mode, the remaining
 * sections to the main file alone.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/file_errors.h"
#include "platform/number_format.h"
#include "platform/profile_file.h"
#include "platform/prompts.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"

namespace grocella {

namespace {

constexpr const char* kGetIni = "GETINI";
constexpr const char* kWriteIni = "WRITE INI";
// Run-time error numbers passed to the reporter: the first for a value too large for its setting,
// the second for a market number other than 0 or 1.
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;

// The closing comma matters: splitListWords takes a word up to its comma, so without it the fifth
// word would come back as "( 5)". Blanks are part of the words, as nothing trims them.
constexpr std::string_view kBuiltInListWords =
    "SHOPPING LIST ,Page ,Aisle ,Printing Canceled, Items,";
// Serves both as the default for a missing recent-file key and as the text that marks a slot in
// the file as empty.
constexpr std::string_view kUnusedSlot = "Not Used";

// The key names of a display area: its font name key is the prefix itself, the other keys
// add a suffix. Two underline keys have always been spelled with a double "s".
struct AreaKeys {
    std::string_view prefix;
    std::string_view underline;
};
// Indexed by the Area constants, so the rows must stay in their order. The underline key has to be
// stored because it cannot always be built: "itemcmds" plus "un" gives "itemcmdsun", but the key
// is "itemcmdssun".
constexpr std::array<AreaKeys, Area::Count> kAreaKeys{{{"items", "itemsun"},
                                                       {"itemcmds", "itemcmdssun"},
                                                       {"types", "typesun"},
                                                       {"typecmds", "typecmdssun"},
                                                       {"picks", "picksun"},
                                                       {"pickcmds", "pickcmdsun"},
                                                       {"amnts", "amntsun"}}};

using AreaOrder = std::array<int, Area::Count>;
// Each order below must name all seven areas once. An entry left out would still compile and count
// as 0, which is Items, so one area would be skipped and Items handled twice. The read order also
// sets the order in which bad colours are reported.
constexpr AreaOrder kColourReadOrder{Area::Items,    Area::Amnts, Area::Picks,   Area::ItemCmds,
                                     Area::PickCmds, Area::Types, Area::TypeCmds};
constexpr AreaOrder kColourWriteOrder{Area::Items, Area::Picks,    Area::ItemCmds, Area::PickCmds,
                                      Area::Types, Area::TypeCmds, Area::Amnts};
constexpr AreaOrder kFontNameReadOrder{Area::Items, Area::Picks, Area::ItemCmds, Area::PickCmds,
                                       Area::Amnts, Area::Types, Area::TypeCmds};
// Font names and the four flags are written in one order, sizes and text colours in another.
constexpr AreaOrder kFontWriteOrder{Area::Items,    Area::Picks,    Area::ItemCmds, Area::Types,
                                    Area::TypeCmds, Area::PickCmds, Area::Amnts};
constexpr AreaOrder kSizeWriteOrder{Area::Items,    Area::Picks,    Area::Types, Area::ItemCmds,
                                    Area::PickCmds, Area::TypeCmds, Area::Amnts};

// The returned string lives until the end of the calling expression, long enough for the
// string_view parameters it is passed to; a view of it must not be kept longer.
std::string key(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix) + std::string(suffix);
}

// A number in signed-number text: " 5", "-1", " 9.75"; fractions are kept to four places.
std::string numberText(double value) {
    // llround has no defined result for an infinity or a NaN, so these are written as 0.
    if (!std::isfinite(value))
        value = 0;
    // Keeps the scaled value within 64 bits: 1e14 times 10000 is 1e18, and the limit is about
    // 9.2e18.
    value = std::clamp(value, -1e14, 1e14);
    // The value goes over as a whole number of ten-thousandths with 4 as its count of decimals:
    // 9.75 becomes 97500 and is written as " 9.75".
    return leadingSpace(std::llround(value * 10000), 4);
}

// The values of one section of a file being read. A value that does not fit its setting is
// reported and leaves the setting as it was, and reading goes on.
class SectionReader {
public:
    // Holds a reference to the file and a view of the section name, so both must outlive the
    // reader; the callers pass literals and use the reader within one function.
    SectionReader(const ProfileDocument& file, std::string_view section, Reporter& reporter)
        : m_file(file), m_section(section), m_reporter(reporter) {}

    std::string text(std::string_view key, std::string_view defaultValue) const {
        return m_file.getString(m_section, key, defaultValue);
    }
    // Any value but 0 counts as on, so a 1 typed by hand works as well as the -1 that
    // SectionWriter writes.
    bool flag(std::string_view key, int defaultValue) const {
        return m_file.getInt(m_section, key, defaultValue) != 0;
    }
    double number(std::string_view key, std::string_view defaultText) const {
        return m_file.getNumber(m_section, key, defaultText);
    }
    // A window's top edge, rounded to a whole twip.
    double top(std::string_view key, std::string_view defaultText) const {
        // In the default rounding mode a half goes to the even neighbour: 104.5 gives 104 and
        // 105.5 gives 106.
        return std::nearbyint(number(key, defaultText));
    }
    // An integer setting, which holds 16 bits.
    template <typename Int> void whole(std::string_view key, int defaultValue, Int& target) const {
        // The range is that of 16 bits whatever the type of target: 40000 is reported, and target
        // keeps the value it had in memory, not defaultValue.
        fit(m_file.getInt(m_section, key, defaultValue), std::numeric_limits<std::int16_t>::min(),
            std::numeric_limits<std::int16_t>::max(), target);
    }
    // Read as a number and rounded first, so a colour with a fraction is accepted; a double holds
    // every 32-bit integer exactly, so the range check loses nothing.
    void colour(std::string_view key, std::string_view defaultText, std::int32_t& target) const {
        fit(std::nearbyint(number(key, defaultText)), std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max(), target);
    }

private:
    template <typename Target>
    void fit(double value, double low, double high, Target& target) const {
        // The test has to come before the cast, since converting a double that does not fit the
        // target type is undefined.
        if (value < low || value > high) {
            m_reporter.ErrorRoutine(kGetIni, RunError{Overflow, "Overflow"});
            return;
        }
        target = static_cast<Target>(value);
    }

    const ProfileDocument& m_file;
    std::string_view m_section;
    Reporter& m_reporter;
};

// The values of one section of a file being written.
class SectionWriter {
public:
    // Changes the document in memory; the disk is not touched until WriteIni calls save.
    SectionWriter(ProfileDocument& file, std::string_view section)
        : m_file(file), m_section(section) {}

    void text(std::string_view key, std::string_view value) {
        m_file.setString(m_section, key, value);
    }
    void number(std::string_view key, double value) { text(key, numberText(value)); }
    void whole(std::string_view key, std::int64_t value) { text(key, leadingSpace(value)); }
    // On is written as "-1" and off as " 0"; SectionReader::flag reads both back.
    void flag(std::string_view key, bool on) { whole(key, on ? -1 : 0); }

private:
    ProfileDocument& m_file;
    std::string_view m_section;
};

// The five list words from the slwords value; words without a comma of their own keep a
// numbered placeholder such as "( 3)".
void splitListWords(const std::string& value, std::array<std::string, 6>& words) {
    // The added comma closes the last word. "A,B" becomes "A,B,", which gives "A" and "B", then
    // finds no further comma and leaves "( 3)", "( 4)" and "( 5)".
    const std::string text = value.empty() ? std::string(kBuiltInListWords) : value + ",";
    std::size_t start = 0;
    for (int i = 1; i <= 5; ++i) {
        std::string& word = words[static_cast<std::size_t>(i)];
        word = "( " + std::to_string(i) + ")";
        const auto comma = text.find(',', start);
        // Two commas in a row give an empty word, not a placeholder, and text after the fifth
        // comma is ignored.
        if (comma != std::string::npos) {
            word = text.substr(start, comma - start);
            start = comma + 1;
        }
    }
}

} // namespace

// Everything is held by reference and must outlive this object; a temporary passed as dataPath
// would leave m_dataPath dangling.
SettingsFile::SettingsFile(Settings& settings, std::array<std::string, 2>& marketNames,
                           SoundEvents& sounds, Reporter& reporter, FileSystem& files,
                           const std::string& dataPath)
    : m_settings(settings), m_marketNames(marketNames), m_sounds(sounds), m_reporter(reporter),
      m_files(files), m_dataPath(dataPath) {}

void SettingsFile::GetIni(int mode) {
    const std::string name = mode == 0   ? "grocella.ini"
                             : mode == 2 ? "grocell2.ini"
                                         : "grocell1.ini";
    // Set before the file is loaded, so it names the requested layout even when the load fails.
    m_settings.LayoutRead = static_cast<std::int16_t>(mode);
    const std::string path = m_dataPath + name;
    ProfileDocument file;
    // A failed load is reported but does not end the call: the readers below still run and give
    // the defaults for keys the document does not hold.
    if (const int error = ProfileDocument::load(m_files, path, file); error != 0)
        m_reporter.ErrorRoutine(kGetIni, RunError{error, fileErrorText(error)});
    if (file.damaged())
        m_reporter.MyMsgOut(m_reporter.MsgText(608) + "\r\n" + path, MsgFlags::Exclamation);
    // The other modes leave the market, printer and recent-file settings as they are, so switching
    // to a saved layout changes nothing but the layout and its fonts.
    if (mode == 0) {
        m_settings.LayoutSaved = 0;
        readControl(file);
        readPrinter(file);
        readRecentFiles(file);
    }
    readLayout(file);
    readFonts(file);
}

void SettingsFile::readControl(const ProfileDocument& file) {
    const SectionReader control(file, "control", m_reporter);
    const std::array<const char*, 2> defaults{"Acme Mkt", "Zed's Market"};
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const std::string name = control.text("mktname" + std::to_string(i + 1), defaults[i]);
        // A key that is present but empty also gets the default, so a market name is never blank
        // here.
        m_marketNames[i] = name.empty() ? defaults[i] : name;
    }
    // Two blanks read as an empty default, which selects the built-in words.
    splitListWords(control.text("slwords", "  "), m_settings.ListWords);

    control.whole("marketnum", 0, m_settings.CurMarket);
    // The 16-bit check in whole lets a 2 through, but there are just two markets, so it is
    // reported here and market 1 is used. This must stay after the read and before CurMarket
    // serves as an index.
    if (m_settings.CurMarket != 0 && m_settings.CurMarket != 1) {
        m_reporter.ErrorRoutine(kGetIni, RunError{SubscriptOutOfRange, "Subscript out of range"});
        m_settings.CurMarket = 0;
    }
    m_settings.PricingOn = control.flag("pricing", 0);
    // The level is kept in the SoundEvents object, not in Settings, and goes straight there.
    control.whole("soundsupt", 0, m_sounds.SoundSupport);
}

// The defaults repeat the initial values of Settings. Change them together: for a missing key the
// default given here replaces the initial value.
void SettingsFile::readPrinter(const ProfileDocument& file) {
    const SectionReader printer(file, "printer", m_reporter);
    Settings& s = m_settings;
    s.PrtDevice = printer.text("device", "unknown");
    s.PrtFontName = printer.text("fontname", "Courier");
    s.PrtFontSize = printer.number("fontsize", "12");
    s.PrtFontBold = printer.flag("fontbold", 0);
    s.PrtFontItalic = printer.flag("fontitalic", 0);
    printer.whole("bottommargin", 3, s.PrtBottom);
    printer.whole("leftmargin", 5, s.PrtLeft);
    printer.whole("topmargin", 3, s.PrtTop);
    printer.whole("cols", 1, s.PrtCols);
    printer.whole("rightmargin", 2, s.PrtRight);
    s.CommentAlone = printer.flag("comment", 0);
    s.ShowUnitPrice = printer.flag("unitprice", 0);
}

void SettingsFile::readRecentFiles(const ProfileDocument& file) {
    const SectionReader recent(file, "Recent Files", m_reporter);
    auto& entries = m_settings.RecentFiles;
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const std::string path = recent.text("RecentFile" + std::to_string(i), kUnusedSlot);
        // Just the start is compared, so "Not Used" followed by other text is an empty slot too. A
        // skipped slot keeps the caption and visibility it had.
        if (path.empty() || path.compare(0, kUnusedSlot.size(), kUnusedSlot) == 0)
            continue;
        RecentFileEntry& entry = entries[static_cast<std::size_t>(i)];
        // One used slot is enough to show the separator above the list.
        entries[0].visible = true;
        // Keeps the three characters of the menu number and replaces the rest: "&2 RecentFile2"
        // becomes "&2 " and the path. recentFilePath cuts off the same three characters.
        entry.caption = entry.caption.substr(0, 3) + path;
        entry.visible = true;
    }
}

void SettingsFile::readLayout(const ProfileDocument& file) {
    const SectionReader layout(file, "layout", m_reporter);
    WindowLayout& l = m_settings.layout;
    l.MainWidth = layout.number("formwidth", "9210");
    l.MainHeight = layout.number("formheight", "6555");
    l.MainTop = layout.number("formtop", "600");
    l.MainLeft = layout.number("formleft", "150");

    // Despite its ending, a "vis" key of a child window is nonzero when the window is minimized;
    // "btnbarvis" below is nonzero when the bar is shown.
    l.ItemsMin = layout.flag("itemsvis", 0);
    // The values must come in the member order of WindowPlace: left, top, width, height.
    l.items = {layout.number("itemsleft", "2040"), layout.top("itemstop", "105"),
               layout.number("itemswidth", "2445"), layout.number("itemsheight", "4397")};
    l.amntsLeft = layout.number("amntsleft", "4695");
    l.amntsTop = layout.top("amntstop", "1170");
    l.PicksMin = layout.flag("Picksvis", 0);
    l.picks = {layout.number("Picksleft", "6420"), layout.top("Pickstop", "225"),
               layout.number("Pickswidth", "2520"), layout.number("Picksheight", "3915")};
    l.TypesMin = layout.flag("Typesvis", 0);
    l.types = {layout.number("Typesleft", "105"), layout.top("Typestop", "1245"),
               layout.number("Typeswidth", "1830"), layout.number("Typesheight", "2235")};
    l.ButtonBarShown = layout.flag("btnbarvis", -1);

    // The keys are built from the table, "itemscolor" for the first area. A colour that does not
    // fit 32 bits leaves that area's colour as it was.
    for (const int area : kColourReadOrder) {
        layout.colour(key(kAreaKeys[area].prefix, "color"), "65535",
                      l.areas[static_cast<std::size_t>(area)].backColor);
    }
}

void SettingsFile::readFonts(const ProfileDocument& file) {
    const SectionReader fonts(file, "fonts", m_reporter);
    auto& areas = m_settings.layout.areas;
    for (const int area : kFontNameReadOrder)
        areas[static_cast<std::size_t>(area)].fontName =
            fonts.text(kAreaKeys[area].prefix, "MS Sans Serif");
    // The suffixes make keys such as "itemssz" and "itemsco", and writeFonts must use the same
    // ones; the underline key comes whole from the table.
    for (int area = 0; area < Area::Count; ++area) {
        AreaStyle& style = areas[static_cast<std::size_t>(area)];
        const std::string_view prefix = kAreaKeys[area].prefix;
        style.fontSize = fonts.number(key(prefix, "sz"), "9.75");
        fonts.colour(key(prefix, "co"), "0", style.foreColor);
        style.bold = fonts.flag(key(prefix, "bo"), 0);
        style.italic = fonts.flag(key(prefix, "it"), 0);
        style.strikethrough = fonts.flag(key(prefix, "st"), 0);
        style.underline = fonts.flag(kAreaKeys[area].underline, 0);
    }
}

int SettingsFile::WriteIni(int mode, const std::string& listFile) {
    // A mode below 0 shares the main file with mode 0; the two differ in the sections they write.
    const std::string name = mode <= 0   ? "grocella.ini"
                             : mode == 2 ? "grocell2.ini"
                                         : "grocell1.ini";
    const std::string path = m_dataPath + name;
    ProfileDocument file;
    const int loadError = ProfileDocument::load(m_files, path, file);
    // The bytes as loaded, taken before the damaged lines are dropped and the sections written, so
    // that the comparison at the end covers both.
    const std::string before = file.bytes();
    // Cleared first, so that the two early returns for a kept damaged file leave it false.
    m_lastWriteHeldChanges = false;
    // A damaged file is replaced only when the user agrees, and then without its damage. The
    // damaged lines go before anything is written: one of them may look like a section's
    // header, and keys written under it would lose their section with it.
    if (loadError == 0 && file.damaged()) {
        // Leaves before anything in memory changes: LayoutSaved and the recent-file entries stay
        // as they are, and the caller gets 0 as for a successful write.
        if (m_keptDamaged.contains(path))
            return 0;
        // The second button, No, is the default, so pressing Enter keeps the damaged file.
        if (m_reporter.MyMsgBox(m_reporter.MsgText(609) + "\r\n" + path,
                                MsgFlags::YesNo | MsgFlags::Exclamation |
                                    MsgFlags::DefaultButton2) != MsgAnswer::Yes) {
            // Remembered by full path, so the main file and the two layout files are each asked
            // about separately.
            m_keptDamaged.insert(path);
            return 0;
        }
        file.dropDamagedLines();
    }
    if (mode == 0) {
        writeControl(file);
        writePrinter(file);
        m_settings.LayoutSaved = 0;
    } else if (mode < 0) {
        // This also moves the entries in memory, and they stay moved even if the save below fails.
        writeRecentFiles(file, listFile);
    } else {
        m_settings.LayoutSaved = static_cast<std::int16_t>(mode);
    }
    // Done for every mode, so recording a recent file also stores the current layout and fonts.
    writeLayout(file);
    writeFonts(file);

    // After a failed load there is nothing sound to compare with, so the values count as unsaved.
    m_lastWriteHeldChanges = loadError != 0 || file.bytes() != before;
    // A file that already holds every value is left alone, and one that could not be read is
    // not replaced: saving would lose the user's own lines.
    if (loadError == 0 && !m_lastWriteHeldChanges)
        return 0;
    // A load error takes the place of the save, and the single report below covers both cases.
    const int error = loadError != 0 ? loadError : file.save(m_files, path);
    if (error != 0)
        m_reporter.ErrorRoutine(kWriteIni, RunError{error, fileErrorText(error)});
    return error;
}

// The list words are read from "slwords" but not written here, so that line of the file stays as
// the user left it.
void SettingsFile::writeControl(ProfileDocument& file) const {
    SectionWriter control(file, "control");
    control.text("mktname1", m_marketNames[0]);
    control.text("mktname2", m_marketNames[1]);
    control.flag("pricing", m_settings.PricingOn);
    control.whole("marketnum", m_settings.CurMarket);
    control.whole("soundsupt", m_sounds.SoundSupport);
}

// Each key matches one in readPrinter, with the same kind of value. A key renamed on one side
// alone would make its setting fall back to the default at the next read.
void SettingsFile::writePrinter(ProfileDocument& file) const {
    SectionWriter printer(file, "printer");
    const Settings& s = m_settings;
    printer.text("device", s.PrtDevice);
    printer.text("fontname", s.PrtFontName);
    printer.number("fontsize", s.PrtFontSize);
    printer.flag("fontbold", s.PrtFontBold);
    printer.flag("fontitalic", s.PrtFontItalic);
    printer.whole("leftmargin", s.PrtLeft);
    printer.whole("topmargin", s.PrtTop);
    printer.whole("bottommargin", s.PrtBottom);
    printer.whole("cols", s.PrtCols);
    printer.whole("rightmargin", s.PrtRight);
    printer.flag("comment", s.CommentAlone);
    printer.flag("unitprice", s.ShowUnitPrice);
}

// Updates the file and the menu entries together, working from the last place up so that no entry
// is overwritten before it has moved. With A and B listed and N new, B goes to place 3, A to place
// 2 and N to place 1. Going upwards from 1 would copy A into every place.
void SettingsFile::writeRecentFiles(ProfileDocument& file, const std::string& listFile) {
    SectionWriter recent(file, "Recent Files");
    auto& entries = m_settings.RecentFiles;
    // Each shown entry moves down one place; the one in the last place is dropped.
    for (int i = kRecentFileCount - 1; i >= 1; --i) {
        // A hidden entry holds a placeholder caption and no path, so it must not be moved.
        if (!entries[static_cast<std::size_t>(i)].visible)
            continue;
        // Takes the path without its old number, since the caption is rebuilt with the new one:
        // "&1 " before the path turns into "&2 ".
        const std::string path = m_settings.recentFilePath(i);
        const std::string number = std::to_string(i + 1);
        recent.text("RecentFile" + number, path);
        entries[static_cast<std::size_t>(i + 1)] = {"&" + number + " " + path, true};
    }
    // Comes after the loop, when the former first entry is already in place 2.
    recent.text("RecentFile1", listFile);
    entries[1] = {"&1 " + listFile, true};
    entries[0].visible = true;
}

void SettingsFile::writeLayout(ProfileDocument& file) const {
    SectionWriter layout(file, "layout");
    const WindowLayout& l = m_settings.layout;
    layout.number("formwidth", l.MainWidth);
    layout.number("formheight", l.MainHeight);
    layout.number("formtop", l.MainTop);
    layout.number("formleft", l.MainLeft);

    // A minimized window's place stays in the file as it was.
    const auto place = [&](std::string_view window, bool minimized, const WindowPlace& where) {
        layout.flag(key(window, "vis"), minimized);
        if (minimized)
            return;
        // If the file holds no place for a window that is minimized, none is added, and the next
        // read uses the defaults, such as 2040 for "itemsleft".
        layout.number(key(window, "top"), where.top);
        layout.number(key(window, "left"), where.left);
        layout.number(key(window, "height"), where.height);
        layout.number(key(window, "width"), where.width);
    };
    place("items", l.ItemsMin, l.items);
    layout.number("amntstop", l.amntsTop);
    layout.number("amntsleft", l.amntsLeft);
    place("picks", l.PicksMin, l.picks);
    place("types", l.TypesMin, l.types);
    layout.flag("btnbarvis", l.ButtonBarShown);

    // Colours are written as whole numbers, so reading them back gives the same value without
    // rounding.
    for (const int area : kColourWriteOrder) {
        layout.whole(key(kAreaKeys[area].prefix, "color"),
                     l.areas[static_cast<std::size_t>(area)].backColor);
    }
}

void SettingsFile::writeFonts(ProfileDocument& file) const {
    SectionWriter fonts(file, "fonts");
    const auto& areas = m_settings.layout.areas;
    // The return type is spelled out because a plain lambda would return a copy of the AreaStyle
    // on each call.
    const auto style = [&](int area) -> const AreaStyle& {
        return areas[static_cast<std::size_t>(area)];
    };
    for (const int area : kFontWriteOrder)
        fonts.text(kAreaKeys[area].prefix, style(area).fontName);
    for (const int area : kSizeWriteOrder)
        fonts.number(key(kAreaKeys[area].prefix, "sz"), style(area).fontSize);
    // Text colours follow the order of the sizes, not that of the font names and flags.
    for (const int area : kSizeWriteOrder)
        fonts.whole(key(kAreaKeys[area].prefix, "co"), style(area).foreColor);
    for (const int area : kFontWriteOrder)
        fonts.flag(key(kAreaKeys[area].prefix, "bo"), style(area).bold);
    for (const int area : kFontWriteOrder)
        fonts.flag(key(kAreaKeys[area].prefix, "it"), style(area).italic);
    for (const int area : kFontWriteOrder)
        fonts.flag(key(kAreaKeys[area].prefix, "st"), style(area).strikethrough);
    // Takes the whole key from the table, as readFonts does; building it from the prefix would
    // miss the two keys with the double "s".
    for (const int area : kFontWriteOrder)
        fonts.flag(kAreaKeys[area].underline, style(area).underline);
}

} // namespace grocella
