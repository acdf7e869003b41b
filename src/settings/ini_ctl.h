#pragma once

#include <functional>
#include <string>
#include <utility>

namespace grocella {

class BusyPointer;
class FileSystem;
class Reporter;
struct ProgramFlags;
struct StartupLimits;

// Requests of IniCtl.
inline constexpr int INI_READ_LIMITS = 0;    // read [intl] and [init]
inline constexpr int INI_WRITE_DEFAULTS = 1; // write the default [intl] and [init] values
inline constexpr int INI_CLEAR_LISTS = 2;    // empty the catalogue lists

// The start-up limits, regional values and developer switches of "grocella.ini", and the
// emptying of the catalogue lists before a reload.
class IniControl {
public:
    // dataPath is the data folder (ending with a separator), read at each call. clearCatalogue
    // empties the catalogue's lists; the catalogue, a floor above, passes it in.
    IniControl(StartupLimits& limits, ProgramFlags& flags, std::function<void()> clearCatalogue,
               Reporter& reporter, FileSystem& files, BusyPointer& pointer,
               const std::string& dataPath);

    // The development pass phrase: DEBUG and DEVELOP in the switches count only where it
    // stands beside them. It is compared without regard to case and never shown or logged;
    // an empty one never matches.
    void setPassPhrase(std::string passPhrase) { m_passPhrase = std::move(passPhrase); }
    // The desktop's number of currency decimals, written as the first iCurrDigits.
    void setRegionalCurrencyDigits(int digits) { m_currencyDigits = digits; }
    // Called once the catalogue lists are empty, so that the windows show them so.
    void setListsCleared(std::function<void()> listsCleared) {
        m_listsCleared = std::move(listsCleared);
    }

    // Carries out one of the requests above; any other mode does nothing.
    void IniCtl(int mode);

private:
    void readLimits();
    void writeDefaults();
    void clearLists();

    StartupLimits& m_limits;
    ProgramFlags& m_flags;
    std::function<void()> m_clearCatalogue;
    Reporter& m_reporter;
    FileSystem& m_files;
    BusyPointer& m_pointer;
    const std::string& m_dataPath;
    std::string m_passPhrase;
    int m_currencyDigits = 2;
    std::function<void()> m_listsCleared;
};

} // namespace grocella
