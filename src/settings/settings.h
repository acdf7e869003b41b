#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grocella {

// The seven display areas of the child windows, whose colours and fonts the layout keeps.
namespace Area {
inline constexpr int Items = 0;
inline constexpr int ItemCmds = 1;
inline constexpr int Types = 2;
inline constexpr int TypeCmds = 3;
inline constexpr int Picks = 4;
inline constexpr int PickCmds = 5;
inline constexpr int Amnts = 6;
inline constexpr int Count = 7;
} // namespace Area

// The colours and font of one display area.
struct AreaStyle {
    std::int32_t backColor = 65535; // red + 256 * green + 65536 * blue; 65535 is yellow
    std::string fontName = "MS Sans Serif";
    double fontSize = 9.75; // points
    std::int32_t foreColor = 0;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;

    friend bool operator==(const AreaStyle&, const AreaStyle&) = default;
};

// A child window's place in the frame, in twips.
struct WindowPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A window layout as it is read from and written to a settings or layout file. The main window
// applies it after a read and copies its windows' places and states into it before a write.
struct WindowLayout {
    double MainWidth = 9210;
    double MainHeight = 6555;
    double MainTop = 600;
    double MainLeft = 150;
    bool ItemsMin = false; // the items window is minimized
    WindowPlace items{2040, 105, 2445, 4397};
    double amntsLeft = 4695; // the amounts window keeps its own size
    double amntsTop = 1170;
    bool PicksMin = false;
    WindowPlace picks{6420, 225, 2520, 3915};
    bool TypesMin = false;
    WindowPlace types{105, 1245, 1830, 2235};
    bool ButtonBarShown = true;
    std::array<AreaStyle, Area::Count> areas{}; // by Area index

    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// One entry of the File menu's recent-file list: entry 0 is the separator, entries 1 to 4
// have captions "&1 " ... "&4 " followed by the path.
struct RecentFileEntry {
    std::string caption;
    bool visible = false;

    friend bool operator==(const RecentFileEntry&, const RecentFileEntry&) = default;
};

inline constexpr int kRecentFileCount = 4;

// The user preferences kept in the settings file, held in memory while the program runs.
// (The market names are the catalogue's, the sound level is the sound events'.)
struct Settings {
    // The words of the printed list, 1 to 5 as the print engine numbers them (0 is unused):
    // heading start, heading end before the page number, before an aisle number, the
    // cancelled line, after the count of the closing line.
    std::array<std::string, 6> ListWords{"",       "SHOPPING LIST ",    "Page ",
                                         "Aisle ", "Printing Canceled", " Items"};
    std::int16_t CurMarket = 0; // 0 market 1, 1 market 2
    bool PricingOn = false;

    std::string PrtDevice = "unknown"; // "name,driver,port" of the printer the page was set for
    std::string PrtFontName = "Courier";
    double PrtFontSize = 12; // points
    bool PrtFontBold = false;
    bool PrtFontItalic = false;
    std::int16_t PrtTop = 3;    // lines
    std::int16_t PrtBottom = 3; // lines
    std::int16_t PrtLeft = 5;   // widths of "0"
    std::int16_t PrtRight = 2;  // widths of "0" after each column
    std::int16_t PrtCols = 1;
    bool CommentAlone = false;  // an entry's comment is printed on a line of its own
    bool ShowUnitPrice = false; // the unit price is printed instead of the unit

    std::array<RecentFileEntry, kRecentFileCount + 1> RecentFiles{{{"-", false},
                                                                   {"&1 RecentFile1", false},
                                                                   {"&2 RecentFile2", false},
                                                                   {"&3 RecentFile3", false},
                                                                   {"&4 RecentFile4", false}}};

    std::int16_t LayoutRead = 0;  // the layout last retrieved: 0 the start-up one, 1 or 2
    std::int16_t LayoutSaved = 0; // the layout last saved
    WindowLayout layout;

    // The path of recent-file entry i (1..4): its caption from the fourth character on.
    std::string recentFilePath(int i) const {
        const std::string& caption = RecentFiles.at(static_cast<std::size_t>(i)).caption;
        return caption.size() > 3 ? caption.substr(3) : std::string();
    }
};

} // namespace grocella
