/*
 * Carries start-up values between the settings file and the limits and flags the program runs
 * with, and empties the catalogue lists on request. IniCtl chooses the job by mode and returns
 * nothing, so file and range errors are known only through the reporter. Reading stores straight
 * into the shared StartupLimits and ProgramFlags, while writing touches only the file, so new
 * defaults reach the limits only with a later read.
 */
#include "settings/ini_ctl.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/busy_pointer.h"
#include "platform/file_errors.h"
#include "platform/profile_file.h"
#include "platform/text_case.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "settings/startup_limits.h"

namespace grocella {

namespace {

constexpr const char* kIniCtl = "IniCtl";
constexpr const char* kSettingsFile = "grocella.ini";
constexpr int Overflow = 6;

} // namespace

// The limits, flags and data path are held by reference: their owners must outlive this object,
// and they see what readLimits stores at once.
IniControl::IniControl(StartupLimits& limits, ProgramFlags& flags,
                       std::function<void()> clearCatalogue, Reporter& reporter, FileSystem& files,
                       BusyPointer& pointer, const std::string& dataPath)
    : m_limits(limits), m_flags(flags), m_clearCatalogue(std::move(clearCatalogue)),
      m_reporter(reporter), m_files(files), m_pointer(pointer), m_dataPath(dataPath) {}

void IniControl::IniCtl(int mode) {
    switch (mode) {
    case INI_READ_LIMITS:
        readLimits();
        break;
    case INI_WRITE_DEFAULTS:
        writeDefaults();
        break;
    case INI_CLEAR_LISTS:
        clearLists();
        break;
    default:
        break;
    }
}

void IniControl::readLimits() {
    ProfileDocument file;
    if (const int error = ProfileDocument::load(m_files, m_dataPath + kSettingsFile, file);
        error != 0)
        m_reporter.ErrorRoutine(kIniCtl, RunError{error, fileErrorText(error)});

    // The limits are 16-bit: a larger number is reported and the limit keeps its value.
    const auto limit = [&](double value, int& target) {
        // The check comes before the conversion to int. A maxitems of 40000 is above 32767, so it
        // is reported and MaxItems stays as it was, while the remaining limits are still read.
        if (value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            m_reporter.ErrorRoutine(kIniCtl, RunError{Overflow, "Overflow"});
            return;
        }
        target = static_cast<int>(value);
    };
    limit(file.getInt("intl", "iCurrDigits", 2), m_limits.CurrDigits);
    m_limits.TimeFormat = file.getString("intl", "iStrTime", "h:mm AMPM");
    limit(file.getInt("init", "maxtypes", 100), m_limits.MaxTypes);
    limit(file.getInt("init", "maxitems", 300), m_limits.MaxItems);
    limit(file.getInt("init", "maxunits", 50), m_limits.MaxUnits);
    limit(file.getInt("init", "maxmsgs", 20), m_limits.maxmsgs);
    limit(file.getInt("init", "maxerrs", 15), m_limits.MaxErrs);
    // Rounded before the range check, so 32767.4 becomes 32767 and is accepted.
    limit(std::nearbyint(file.getNumber("init", "itemswide", "3000")), m_limits.ItemsWide);

    const int decimals = file.getInt("init", "amtdecimals", 2);
    // Only 2 and 1 give decimals; any other number, such as 0 or 3, gives the whole-number format.
    m_limits.AmtFormat = decimals == 2 ? "###.00" : decimals == 1 ? "###.0" : "###";

    // A word anywhere in the text sets its switch, even inside a longer word. Switches given
    // on the command line were set before and stay on.
    const std::string switches = upperCase(file.getString("init", "switches", "abc"));
    // The switches text is in upper case, so the word looked for must be too.
    const auto has = [&](const std::string& word) {
        return switches.find(word) != std::string::npos;
    };
    m_flags.TraceLevel1 = m_flags.TraceLevel1 || has("TRACE");
    m_flags.LogEnabled = m_flags.LogEnabled || has("LOG");
    // The empty test is needed because find reports an empty word as present at position 0. TRACE
    // and LOG are taken without the phrase.
    if (!m_passPhrase.empty() && has(upperCase(m_passPhrase))) {
        m_flags.DebugMode = m_flags.DebugMode || has("DEBUG");
        m_flags.DevelopMode = m_flags.DevelopMode || has("DEVELOP");
    }
}

void IniControl::writeDefaults() {
    const std::string path = m_dataPath + kSettingsFile;
    ProfileDocument file;
    // The existing file is loaded first, so the defaults are set in its contents and not in an
    // empty document.
    int error = ProfileDocument::load(m_files, path, file);
    // The one default that is not fixed: it comes from setRegionalCurrencyDigits, or is 2 when
    // that was not called.
    file.setString("intl", "iCurrDigits", std::to_string(m_currencyDigits));
    file.setString("intl", "iStrTime", "h:mm AMPM");
    file.setString("init", "maxtypes", "100");
    file.setString("init", "maxitems", "300");
    file.setString("init", "maxunits", "50");
    file.setString("init", "maxmsgs", "20");
    file.setString("init", "maxerrs", "15");
    file.setString("init", "itemswide", "3000");
    file.setString("init", "amtdecimals", "2");
    // A file that could not be read is not replaced, so none of the user's lines are lost.
    if (error == 0)
        error = file.save(m_files, path);
    // The variable holds either the load error or the save error, so at most one failure is
    // reported per call.
    if (error != 0)
        m_reporter.ErrorRoutine(kIniCtl, RunError{error, fileErrorText(error)});
}

void IniControl::clearLists() {
    m_pointer.setBusy(true);
    // Both callbacks are optional. The catalogue is emptied before the windows are told, since
    // they would otherwise still show the old lists.
    if (m_clearCatalogue)
        m_clearCatalogue();
    if (m_listsCleared)
        m_listsCleared();
    m_pointer.setBusy(false);
}

} // namespace grocella
