// Feeds arbitrary bytes to the settings readers as "grocella.ini" (or a layout file).
// - GetIni, WriteIni, GetIni again: the file settles at the first write. What is read from it
//   is what was written, so a further write gives the same values and the same file. (The
//   first write may change what the hand-made file held: numbers are written to four places,
//   damaged lines are dropped once the user agrees.)
// - IniCtl: the limits read fit their 16 bits whatever the file holds, and once the defaults
//   are written over the file, the defaults are read back.
//
// Input: byte 0 (bits 0-1) is the GetIni/WriteIni mode: 0 the settings file, 1 or 2 a layout
// file (3 counts as 0); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "catalogue/catalogue.h"
#include "fuzz_support.h"
#include "platform/busy_pointer.h"
#include "settings/ini_ctl.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/startup_limits.h"

namespace {

using namespace grocella;
using fuzz::check;

const std::string kDataPath = "/data/";

std::string fileName(int mode) {
    return mode == 0 ? "grocella.ini" : mode == 2 ? "grocell2.ini" : "grocell1.ini";
}

struct SettingsHarness : fuzz::Reporting {
    // Reads the file of mode from bytes.
    SettingsHarness(int mode, const std::string& bytes) {
        files.files[kDataPath + fileName(mode)] = bytes;
        settingsFile.GetIni(mode);
    }
    std::string written(int mode) {
        check(settingsFile.WriteIni(mode) == 0);
        return files.files.at(kDataPath + fileName(mode));
    }

    std::string dataPath = kDataPath;
    Settings settings;
    Catalogue catalogue;
    SettingsFile settingsFile{settings, catalogue.MarketNames, sounds, reporter, files, dataPath};
};

// Everything GetIni reads.
bool sameReading(const SettingsHarness& a, const SettingsHarness& b) {
    const Settings& x = a.settings;
    const Settings& y = b.settings;
    return x.ListWords == y.ListWords && x.CurMarket == y.CurMarket && x.PricingOn == y.PricingOn &&
           x.PrtDevice == y.PrtDevice && x.PrtFontName == y.PrtFontName &&
           x.PrtFontSize == y.PrtFontSize && x.PrtFontBold == y.PrtFontBold &&
           x.PrtFontItalic == y.PrtFontItalic && x.PrtTop == y.PrtTop &&
           x.PrtBottom == y.PrtBottom && x.PrtLeft == y.PrtLeft && x.PrtRight == y.PrtRight &&
           x.PrtCols == y.PrtCols && x.CommentAlone == y.CommentAlone &&
           x.ShowUnitPrice == y.ShowUnitPrice && x.RecentFiles == y.RecentFiles &&
           x.LayoutRead == y.LayoutRead && x.layout == y.layout &&
           a.catalogue.MarketNames == b.catalogue.MarketNames &&
           a.sounds.SoundSupport == b.sounds.SoundSupport;
}

void checkSettingsFile(int mode, const std::string& bytes) {
    SettingsHarness first(mode, bytes);
    const std::string once = first.written(mode);
    SettingsHarness second(mode, once);
    const std::string twice = second.written(mode);
    check(twice == once);
    SettingsHarness third(mode, twice);
    check(sameReading(second, third));
}

struct LimitsHarness : fuzz::Reporting {
    explicit LimitsHarness(const std::string& bytes) {
        files.files[kDataPath + "grocella.ini"] = bytes;
    }
    std::string dataPath = kDataPath;
    StartupLimits limits;
    Catalogue catalogue;
    NoBusyPointer pointer;
    IniControl iniControl{limits,  flags,   [this] { catalogue.clearLists(); }, reporter, files,
                          pointer, dataPath};
};

bool fits16(int value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

void checkLimits(const std::string& bytes) {
    LimitsHarness harness(bytes);
    StartupLimits& limits = harness.limits;
    harness.iniControl.IniCtl(INI_READ_LIMITS);
    for (const int value : {limits.CurrDigits, limits.MaxTypes, limits.MaxItems, limits.MaxUnits,
                            limits.maxmsgs, limits.MaxErrs, limits.ItemsWide})
        check(fits16(value));
    check(limits.AmtFormat == "###.00" || limits.AmtFormat == "###.0" || limits.AmtFormat == "###");

    harness.iniControl.IniCtl(INI_WRITE_DEFAULTS);
    limits = StartupLimits{7, "x", 7, 7, 7, 7, 7, 7, "#"};
    harness.iniControl.IniCtl(INI_READ_LIMITS);
    const StartupLimits defaults;
    check(limits.CurrDigits == defaults.CurrDigits && limits.TimeFormat == defaults.TimeFormat &&
          limits.MaxTypes == defaults.MaxTypes && limits.MaxItems == defaults.MaxItems &&
          limits.MaxUnits == defaults.MaxUnits && limits.maxmsgs == defaults.maxmsgs &&
          limits.MaxErrs == defaults.MaxErrs && limits.ItemsWide == defaults.ItemsWide &&
          limits.AmtFormat == defaults.AmtFormat);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int mode = (data[0] & 3) == 3 ? 0 : data[0] & 3;
    const std::string bytes = fuzz::bytesOf(data + 1, size - 1);
    checkSettingsFile(mode, bytes);
    checkLimits(bytes);
    return 0;
}
