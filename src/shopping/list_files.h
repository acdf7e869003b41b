#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "report/reporter.h"
#include "shopping/list_file_format.h"
#include "catalogue/price_text.h"

namespace grocella {

class Clock;
class FileDialogs;
class FileSystem;
class Reporter;
class SettingsFile;
class ShoppingList;
class SoundEvents;
class Totals;
struct FileDialogAnswer;
struct FileDialogRequest;
struct Regional;
struct Settings;
struct ProgramFlags;
struct StartupLimits;

// The requests of MaintSL.
inline constexpr int SL_SAVE = 1;
inline constexpr int SL_FETCHLAST = 2; // fetch ListFile without a dialog
inline constexpr int SL_NEW = 3;
inline constexpr int SL_SAVEAS = 4;
inline constexpr int SL_FETCH = 5;
inline constexpr int SL_MERGE = 6;

// The values of SLResult.
namespace SlResult {
inline constexpr int Done = 0;
inline constexpr int DialogStopped = 1; // the file dialog was cancelled or failed
inline constexpr int FileError = 2;     // opening, reading or writing the file failed
inline constexpr int NotAList = 3;      // the file's first line does not begin with the tag
} // namespace SlResult

// The shopping-list commands of the File menu and the button bar.
namespace ShopListCmd {
inline constexpr int New = 0;
inline constexpr int Fetch = 1;
inline constexpr int Merge = 2;
inline constexpr int Save = 3;
inline constexpr int SaveAs = 4;
inline constexpr int FetchRecent = 5;
} // namespace ShopListCmd

// What list files need from the rest of the program.
struct ListFilesServices {
    ShoppingList& list;
    Totals& totals;
    SettingsFile& settingsFile;
    const Settings& settings;
    const ProgramFlags& flags;
    Reporter& reporter;
    SoundEvents& sounds;
    FileSystem& files;
    FileDialogs& dialogs;
    const Clock& clock;
    const Regional& regional;
    const StartupLimits& limits;
};

// The shopping list's files: a header line and one pick line per entry, each line ended by
// CR LF. The program works on one current list file at a time; it is read at start-up and
// the list is written back to the default file at exit. Saved, fetched and merged files are
// recorded in the settings' recent-file list.
class ListFiles {
public:
    // version is the program's version text; dataPath the data folder (ending with a
    // separator), read when the start-up fetch sets the default file.
    ListFiles(const ListFilesServices& services, const std::string& version,
              const std::string& dataPath);

    // The recent-file entries of the settings changed; the File menu shows them again.
    std::function<void()> recentFilesChanged;
    // The settings file is about to take the window layout with a new recent file: the
    // windows copy their places into it first.
    std::function<void()> layoutWanted;
    // A list file is about to be saved at this path.
    std::function<void(const std::string&)> savingTo;

    // Runs one request and leaves its result in SLResult. An unknown request does nothing.
    void MaintSL(int request);

    // Shopping-list command n (ShopListCmd): New, Fetch and a recent fetch first offer to
    // save a changed list. For FetchRecent, recentPath is the file to fetch.
    void FileShopList(int n, const std::string& recentPath = {});
    // The recent-file item k (1..4) of the File menu: fetches the path it shows.
    void RecentFile(int k);

    // The list at start-up: the default file fetched without a dialog, or a new list when that
    // fails; unchanged either way.
    void fetchAtStartup();
    // The list at exit: a changed list with entries and a file of its own may first be saved
    // under its name; then it is written to the default file, an empty list as a header
    // alone, so that the next start finds it as it was left. The default file is not written
    // when it already holds no entries and the list is empty, and never when it is a file that
    // did not read as a list. Returns why the list could not be kept when it could not: the
    // file error, or number 0 with a text that says what to do. The current file and
    // ListChanged are then left as they were, so the program can go on.
    std::optional<RunError> saveAtShutdown();

    std::string ListFile;  // full path of the current list file
    std::string ListTitle; // its file name, proposed by the file dialogs
    std::string DefaultListTitle = "SHOPPING.SML";
    std::string DefaultListFile;
    int SLResult = SlResult::Done;
    SlHeaderRec header;

private:
    // Runs body as request with the error handler of MaintSL around it.
    void guarded(int request, const std::function<void()>& body);
    // New, Fetch, Merge and a recent fetch, which replace or extend the list.
    void changeList(int n, const std::string& recentPath);
    void save(int request, bool emptyAsHeader);
    void fetch(int request);
    void startNew();
    // Runs a dialog; false (with SLResult and the hint given) when it chose no file.
    bool chooseFile(int request);
    FileDialogRequest dialogRequest(int request) const;
    // Records ListFile in the recent-file list unless one of the shown entries holds it.
    void rememberFile();
    // The error handler: the report (none for the start-up fetch) and SLResult.
    void fileFailed(int request, const RunError& error, std::string& message);
    std::string totalText(Amount total) const;
    // A save or fetch of ListFile read or wrote it as a list.
    void knownAsList();

    // Files that exist but did not read as shopping lists in this run: the program does not
    // write over them unasked, since they may hold something the user still needs.
    std::set<std::string> m_notLists;
    // The default file holds entries, as last read or written.
    bool m_defaultHoldsEntries = false;
    RunError m_lastError; // the last file error

    ListFilesServices m_services;
    const std::string& m_version;
    const std::string& m_dataPath;
};

} // namespace grocella
