/*
 * Lists the program's file writes whose crash states are explored, each as a named pair of a run
 * and a check. A run prepares a temporary folder, calls marks.begin, lets the program write, calls
 * marks.end and then requires success; setup stays before begin so that its own writes are not
 * part of the run. A check gets one state the folder may be left in and the two ends of the write,
 * compares bytes and, except for the print file, also reads the state with the program's own code
 * in a fresh fixture. It returns a problem, or an empty string.
 */
#include "durable_writes.h"

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "app/application.h"
#include "app/save_places.h"
#include "bench_core.h"
#include "catalogue/exp_imp.h"
#include "catalogue/maintenance_fixture.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "printing/print_fixture.h"
#include "shopping/list_file_format.h"
#include "shopping/list_files_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"

namespace grocella::crash {

namespace {

using test::DbFixture;
using test::ListFilesFixture;
using test::MaintenanceFixture;
using test::PrintFixture;

// A run whose setup or write fails throws, so its record is not taken for that of a finished
// write.
void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error(what);
}

// Makes folder hold exactly the files of state.
void place(const std::string& folder, const FolderState& state) {
    // Clears the regular files directly in folder and leaves subfolders alone. The folder's path
    // must end in a slash, as names are appended to it as they are.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : state) {
        // A name in a state may contain folders, such as share/grocella/dbase, and these must
        // exist before the file can be written.
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        test::CoreFixture::writeFile(folder + name, bytes);
    }
}

// A missing file gives nullopt and an empty file an empty string, so the checks can tell them
// apart. Two missing files compare equal, which wholeFiles relies on.
std::optional<std::string> fileIn(const FolderState& state, const std::string& name) {
    const auto it = state.find(name);
    return it == state.end() ? std::nullopt : std::optional(it->second);
}

// Every file other than those in own is whole: its old or its new self, or a version a save
// of the write put in its place on the way; missing only where it was missing before or after
// the write.
std::string wholeFiles(const FolderState& state, const WriteEnds& ends,
                       const std::set<std::string>& own = {}) {
    // The names come from all three folders, so a file lost from the state is looked at as well as
    // one that neither end of the write knows.
    std::set<std::string> names;
    for (const FolderState* folder : {&state, &ends.before, &ends.after})
        for (const auto& entry : *folder)
            names.insert(entry.first);
    for (const std::string& name : names) {
        // Passing files may be left in any condition, and the caller judges those in own by rules
        // of its own.
        if (passingFile(name) || own.contains(name))
            continue;
        const auto now = fileIn(state, name);
        // A file missing now and missing before matches here as nullopt against nullopt. The
        // versions in between need a file that exists, hence the test of now before it is
        // dereferenced.
        if (now == fileIn(ends.before, name) || now == fileIn(ends.after, name) ||
            (now && ends.replacedBy(name, *now)))
            continue;
        return now ? name + " holds neither its old nor its new bytes (" +
                         std::to_string(now->size()) + " bytes)"
                   : name + " is missing";
    }
    return {};
}

// The text must contain from: if find gives npos, replace throws std::out_of_range, so a changed
// sample stops the run instead of going in unaltered.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Files of a few disk pages, so that an unsynced write may reach the disk cut at a page
// boundary: 200 catalogue entries (12 KiB), 150 list entries.
constexpr int kCatalogueEntries = 200;
constexpr int kListEntries = 150;

// A catalogue of kCatalogueEntries written by the program's own create and write.
const std::string& pagesCatalogue() {
    // Made once and shared, so runs and checks work with identical bytes. The folder is declared
    // before core and therefore outlives it; the bytes are read out before both go.
    static const std::string bytes = [] {
        const test::TempFolder folder;
        bench::BenchCore core(folder.path() + "dbase", 300, 100);
        require(bench::writeBenchCatalogue(core, kCatalogueEntries) == 0,
                "the catalogue cannot be made");
        return test::CoreFixture::readFile(folder.path() + "dbase");
    }();
    return bytes;
}

// The entries depend on their number alone, so a longer list begins with the same entries as a
// shorter one. For i = 10 the first argument is "2", from 10 % 9 + 1, and the name "Trial item
// 10".
std::vector<std::string> listEntries(int count) {
    std::vector<std::string> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back(PrintFixture::entry(std::to_string(i % 9 + 1),
                                              "Trial item " + std::to_string(i), "", 1 + i % 4,
                                              i % 40, 100 + i, i % 30, 120 + i));
    return entries;
}

// Lets the list and print saves note their folders as the program does.
struct NotedPlaces {
    NotedPlaces(FileSystem& files, const std::string& folder) : places(files) {
        places.open(folder);
    }
    // Makes the struct callable, so it can be given to savingTo through std::ref. The reference
    // keeps places single, but the object must then outlive the saves that call it.
    void operator()(const std::string& path) { places.note(path); }
    SavePlaces places;
};

// --- The catalogue update with its backups ---------------------------------------------------

constexpr std::int16_t kNewPrice = 259;

void updateCatalogue(const RecordMarks& marks, bool withBackups) {
    DbFixture f;
    const std::string sample = test::sampleDatabase();
    f.writeFile(f.dbPath(), pagesCatalogue());
    if (withBackups) {
        // Each replacement is as long as the text it replaces, so both backups keep the sample's
        // size while differing from it and from each other, which lets checkCatalogue tell them
        // apart by their bytes.
        f.writeFile(f.dbPath() + "M1", replaced(sample, "Fresh Foods", "Fresh Fruit"));
        f.writeFile(f.dbPath() + "M2", replaced(sample, "Corner Market", "Corner Stores"));
    }
    require(f.database.DbCtl(DB_LOAD) == 0, "the catalogue does not load");
    // An item that already had the new price would leave nothing for the update to change, and the
    // old and new catalogue could not be told apart.
    require(f.catalogue.Items.at(1).kind == ItemKind::Item &&
                f.catalogue.Items.at(1).price != kNewPrice,
            "the catalogue's first item is no item to change");
    f.catalogue.Items.at(1).price = kNewPrice;
    // This call comes before the marks and the next one between them, so what the second call
    // writes is what gets explored.
    f.database.Changes("I", 1);
    marks.begin(f.folder.path());
    f.database.Changes("P", 0);
    marks.end();
    require(f.state.LastWriteResult == 0, "the update failed");
}

// The catalogue loads as its old or new self, or the load fails and a backup holds one of
// them; and the catalogues the finished update keeps (the database and the first backup
// before it) are still somewhere among the three files.
std::string checkCatalogue(const FolderState& state, const WriteEnds& ends) {
    // The three catalogue files are left out of the general rule because a rotation moves whole
    // catalogues between them; the rest of this method judges them together.
    if (const std::string problem = wholeFiles(state, ends, {"dbase", "dbaseM1", "dbaseM2"});
        !problem.empty())
        return problem;
    DbFixture g;
    place(g.folder.path(), state);
    const int loaded = g.database.DbCtl(DB_LOAD);
    const auto oldCatalogue = fileIn(ends.before, "dbase");
    const auto newCatalogue = fileIn(ends.after, "dbase");
    // A missing file never counts, even if the database was missing before the write too: bytes
    // must exist and equal one of the two catalogues.
    auto holdsOldOrNew = [&](const std::string& name) {
        const auto bytes = fileIn(state, name);
        return bytes && (bytes == oldCatalogue || bytes == newCatalogue);
    };
    if (holdsOldOrNew("dbase")) {
        if (loaded != 0)
            return "dbase holds a whole catalogue but does not load (" + std::to_string(loaded) +
                   ")";
    } else if (loaded == 0) {
        // A load that succeeds on other bytes is a problem in itself, since the program would go
        // on with a catalogue that nobody saved.
        return "dbase loads but holds neither the old nor the new catalogue";
    } else if (!holdsOldOrNew("dbaseM1") && !holdsOldOrNew("dbaseM2")) {
        return "dbase does not load and no backup holds the old or new catalogue";
    }
    // The second backup from before the update is not in this list, so losing it to the rotation
    // is accepted.
    for (const auto& [kept, what] : {std::pair{fileIn(ends.before, "dbaseM1"), "first backup"},
                                     std::pair{oldCatalogue, "old catalogue"}}) {
        // Without a first backup before the update, as in the run without backups, there is
        // nothing to look for.
        if (!kept || kept->empty())
            continue;
        bool found = false;
        // It does not matter which name holds the kept bytes, as a crash may come before or after
        // any step of the rotation.
        for (const char* name : {"dbase", "dbaseM1", "dbaseM2"})
            found = found || fileIn(state, name) == kept;
        if (!found)
            return std::string("the ") + what + " is gone from dbase, dbaseM1 and dbaseM2";
    }
    return {};
}

// --- The shopping list: save and Save As ------------------------------------------------------

// A list fixture with the program's record of save places, its list saved once.
struct SavedList : ListFilesFixture {
    // The members are ready before this body runs, so noted can be handed over first and also
    // learns of the first save. The list file then holds 150 entries and the list in memory 151,
    // marked as changed, for the save that a run records.
    SavedList() {
        listFiles.savingTo = std::ref(noted);
        listFiles.fetchAtStartup();
        list.assign(listEntries(kListEntries));
        listFiles.MaintSL(SL_SAVE);
        require(listFiles.SLResult == SlResult::Done, "the first list save failed");
        list.append(listEntries(1).front());
        list.ListChanged = true;
    }
    NotedPlaces noted{files, dataPath};
};

void saveList(const RecordMarks& marks, bool saveAs) {
    SavedList f;
    // The answer to the file dialog is queued before the marks. WEEK.SML lies in the recorded
    // folder and is a new name there, so SHOPPING.SML should come through untouched.
    if (saveAs)
        f.dialogs.choose(f.path("WEEK.SML"));
    marks.begin(f.folder.path());
    f.listFiles.MaintSL(saveAs ? SL_SAVEAS : SL_SAVE);
    marks.end();
    require(f.listFiles.SLResult == SlResult::Done, "the list save failed");
}

// Saves by writing over the file in place, with no sync: what the explorer must catch.
class InPlaceFileSystem final : public PosixFileSystem {
public:
    int saveAll(const std::string& path, std::string_view bytes) override {
        // O_TRUNC empties the old file before a new byte is written, so a crash can leave it empty
        // or with some of its pages.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            return FileErr::PathFileAccess;
        // A short write counts as a failure, and the descriptor is closed in either case.
        const bool written =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(fd);
        return written ? 0 : FileErr::PathFileAccess;
    }
};

void saveListInPlace(const RecordMarks& marks) {
    SavedList f;
    InPlaceFileSystem inPlace;
    // A second ListFiles over the same list and settings, with inPlace where the fixture has its
    // own file system. inPlace is declared first so that it outlives this object.
    ListFiles unsafe{{f.list, f.totals, f.settingsFile, f.settings, f.flags, f.reporter, f.sounds,
                      inPlace, f.dialogs, f.clock, f.regional, f.limits},
                     f.version,
                     f.dataPath};
    unsafe.fetchAtStartup();
    // The file name belongs to each ListFiles object, so it is copied over to make this save
    // overwrite the file of the first one.
    unsafe.ListFile = f.listFiles.ListFile;
    f.list.append(listEntries(1).front());
    marks.begin(f.folder.path());
    unsafe.MaintSL(SL_SAVE);
    marks.end();
    require(unsafe.SLResult == SlResult::Done, "the list save failed");
}

// A list file in the state fetches whole.
std::string checkFetch(const FolderState& state, const std::string& name) {
    const auto bytes = fileIn(state, name);
    // A missing file is no problem at this point: the callers have run wholeFiles before, which
    // reports a file that should be there.
    if (!bytes)
        return {};
    ListFilesFixture g;
    place(g.folder.path(), state);
    g.listFiles.fetchAtStartup();
    g.listFiles.ListFile = g.path(name);
    g.listFiles.MaintSL(SL_FETCHLAST);
    if (g.listFiles.SLResult != SlResult::Done)
        return name + " does not fetch";
    // A list file has one line more than it has entries, so 150 entries must come from 151 lines.
    // A fetch that reports success but drops entries is caught here.
    if (static_cast<std::size_t>(g.list.size()) + 1 != splitLines(*bytes).size())
        return name + " fetches " + std::to_string(g.list.size()) + " entries";
    return {};
}

std::string checkListSave(const FolderState& state, const WriteEnds& ends) {
    if (std::string problem = wholeFiles(state, ends); !problem.empty())
        return problem;
    return checkFetch(state, "SHOPPING.SML");
}

std::string checkListSaveAs(const FolderState& state, const WriteEnds& ends) {
    if (std::string problem = wholeFiles(state, ends); !problem.empty())
        return problem;
    // The settings name the new file as the most recent one only once it is there.
    if (fileIn(state, "grocella.ini") != fileIn(ends.before, "grocella.ini") &&
        fileIn(state, "WEEK.SML") != fileIn(ends.after, "WEEK.SML"))
        return "grocella.ini names WEEK.SML, which is not saved";
    if (std::string problem = checkFetch(state, "SHOPPING.SML"); !problem.empty())
        return problem;
    // Before the new name lands this finds no file and passes, which is right for a crash early in
    // the save.
    return checkFetch(state, "WEEK.SML");
}

// --- The settings and layout files ----------------------------------------------------------

void writeSettings(const RecordMarks& marks, int mode) {
    ListFilesFixture f;
    // This first write leaves a complete old file, so the recorded one replaces something.
    require(f.settingsFile.WriteIni(mode) == 0, "the first settings write failed");
    // These two values mark the new file: a top margin of 4 against the 3 checkSettings accepts as
    // old, and a width of 9999 against 9210.
    f.settings.PrtTop = 4;
    f.settings.layout.MainWidth = 9999;
    marks.begin(f.folder.path());
    const int written = f.settingsFile.WriteIni(mode);
    marks.end();
    require(written == 0, "the settings write failed");
}

std::string checkSettings(const FolderState& state, const WriteEnds& ends, int mode) {
    if (std::string problem = wholeFiles(state, ends); !problem.empty())
        return problem;
    ListFilesFixture g;
    place(g.folder.path(), state);
    // The 1s match neither the old nor the new values, so a setting that GetIni leaves unread is
    // noticed below.
    g.settings.PrtTop = 1;
    g.settings.layout.MainWidth = 1;
    g.settingsFile.GetIni(mode);
    if (!g.prompts.boxes.empty())
        return "reading the settings tells of damage: " + g.prompts.boxes.front().text;
    const double width = g.settings.layout.MainWidth;
    if (width != 9210 && width != 9999)
        return "the layout reads back neither the old nor the new window width";
    // The margin is compared in mode 0 alone; for mode 1 the window width has to tell whether the
    // file was read.
    if (mode == 0 && g.settings.PrtTop != 3 && g.settings.PrtTop != 4)
        return "the settings read back neither the old nor the new top margin";
    return {};
}

// --- The export -------------------------------------------------------------------------------

struct Exchange : MaintenanceFixture {
    Exchange() { settings.PricingOn = true; }
    Settings settings;
    CatalogueExchange exchange{catalogue, database, state,   maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,       settings,   dataPath};
};

void exportCatalogue(const RecordMarks& marks) {
    Exchange f;
    f.load(pagesCatalogue());
    // The first export, with the old price, is the file that the recorded export replaces.
    f.exchange.ExpImp(EXPIMP_EXPORT);
    f.catalogue.Items.at(1).price = kNewPrice;
    marks.begin(f.folder.path());
    f.exchange.ExpImp(EXPIMP_EXPORT);
    marks.end();
    // Success is read from the hint, which must give 200 - 2 = 198 and then 2.
    require(f.hinted(f.reporter.MsgText(180) + " " + std::to_string(kCatalogueEntries - 2) +
                     f.reporter.MsgText(124) + " 2" + f.reporter.MsgText(83)),
            "the export failed");
}

// The import replaces the catalogue: the backups rotated, the database marked empty, then
// written whole from the export.
void importCatalogue(const RecordMarks& marks) {
    Exchange f;
    const std::string catalogue = pagesCatalogue();
    f.writeFile(f.dbPath() + "M1", test::sampleDatabase());
    f.load(catalogue);
    f.catalogue.Items.at(1).price = kNewPrice;
    f.exchange.ExpImp(EXPIMP_EXPORT);
    // Loading the old catalogue again undoes the price change in memory, so the 259 required at
    // the end can have come from the export alone.
    f.load(catalogue);
    f.prompts.answers = {MsgAnswer::Yes};
    marks.begin(f.folder.path());
    f.exchange.ExpImp(EXPIMP_IMPORT);
    marks.end();
    require(f.catalogue.Items.at(1).price == kNewPrice && f.state.LastWriteResult == 0,
            "the import failed");
}

// The export imports as the old or the new catalogue.
std::string checkExport(const FolderState& state, const WriteEnds& ends) {
    if (std::string problem = wholeFiles(state, ends); !problem.empty())
        return problem;
    Exchange g;
    g.load(pagesCatalogue());
    const std::int16_t oldPrice = g.catalogue.Items.at(1).price;
    // The state goes in after the load, because place clears whatever files the fixture has in its
    // folder by then.
    place(g.folder.path(), state);
    // Overwrites the price in memory, so that the old or new price found afterwards has to be read
    // from the export.
    g.catalogue.Items.at(1).price = 1;
    g.prompts.answers = {MsgAnswer::Yes};
    g.exchange.ExpImp(EXPIMP_IMPORT);
    const std::int16_t price = g.catalogue.Items.at(1).price;
    if (price != oldPrice && price != kNewPrice)
        return "the export imports neither the old nor the new catalogue";
    return {};
}

// --- The print file ---------------------------------------------------------------------------

void printToFile(const RecordMarks& marks) {
    PrintFixture f;
    NotedPlaces noted{f.files, f.folder.path()};
    f.engine.savingTo = std::ref(noted);
    f.setList(listEntries(kListEntries - 1));
    // The first print leaves a file of 149 entries; the recorded one replaces it with 150, so the
    // two ends differ.
    f.print(PRINT_TO_FILE);
    f.setList(listEntries(kListEntries));
    marks.begin(f.folder.path());
    f.print(PRINT_TO_FILE);
    marks.end();
    require(f.engine.PrintStatus == 0, "printing to the file failed");
}

// --- The program's start and exit -------------------------------------------------------------

// The program with its message library and starter catalogue, started as a person starts it.
struct StartedProgram {
    StartedProgram() {
        // copy_file does not create folders, so starter must exist before the catalogue is copied
        // into it.
        std::filesystem::create_directories(programFolder.path() + "starter");
        for (const char* file : {"messages.txt", "starter/dbase"})
            std::filesystem::copy_file(std::string(GROCELLA_DATA_DIR) + file,
                                       programFolder.path() + file);
    }
    const test::TempFolder programFolder;
    // The members from here to dialogs are handed to app, which is declared last so that it is
    // built after them and destroyed before them.
    test::CoreFixture edges;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    test::ScriptedFileDialogs dialogs;
    Application app{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
};

constexpr const char* kNewDataFolder = "share/grocella/";

// Starts the program for the first time, which makes its data folder and places the starter
// catalogue there, and ends it, which writes the settings.
void firstStart(const RecordMarks& marks) {
    const test::TempFolder home;
    StartedProgram program;
    program.app.setDefaultDataPath(home.path() + kNewDataFolder);
    // The mark is set on home, because the data folder does not exist yet. Names in the states
    // therefore begin with share/grocella/.
    marks.begin(home.path());
    const bool started = program.app.start(program.programFolder.path(), "", "");
    // exit is called only after a start that worked, while marks.end is reached either way.
    const bool ended = started && program.app.exit();
    marks.end();
    require(ended, "the first start or its exit failed");
}

// Ends the program with a changed catalogue and list: the exit writes the catalogue (backups
// rotated), the list and the settings, one after another.
void exitWithChanges(const RecordMarks& marks) {
    const test::TempFolder data;
    test::CoreFixture::writeFile(data.path() + "dbase", pagesCatalogue());
    StartedProgram program;
    Application& app = program.app;
    require(app.start(program.programFolder.path(), "-U[" + data.path() + "]", ""),
            "the program does not start");
    // Both changes are made in memory after the start and before the marks, so that the exit has a
    // catalogue and a list to write.
    app.catalogue.Items.at(1).price = kNewPrice;
    app.database.Changes("I", 1);
    app.shoppingList.assign(listEntries(kListEntries));
    app.shoppingList.ListChanged = true;
    marks.begin(data.path());
    const bool ended = app.exit();
    marks.end();
    require(ended && app.db.LastWriteResult == 0, "the exit did not write everything");
}

std::string checkExit(const FolderState& state, const WriteEnds& ends) {
    if (std::string problem = checkCatalogue(state, ends); !problem.empty())
        return problem;
    // checkCatalogue has already compared the bytes of the list and settings files; this adds that
    // the list can be fetched.
    return checkFetch(state, "SHOPPING.SML");
}

// Each file is missing or whole; a catalogue there loads.
std::string checkFirstStart(const FolderState& state, const WriteEnds& ends) {
    if (std::string problem = wholeFiles(state, ends); !problem.empty())
        return problem;
    const std::string catalogue = std::string(kNewDataFolder) + "dbase";
    if (!state.contains(catalogue))
        return {};
    DbFixture g;
    // The catalogue alone is copied to the fixture's own path, since the state keeps it under the
    // new data folder.
    g.writeFile(g.dbPath(), state.at(catalogue));
    if (const int loaded = g.database.DbCtl(DB_LOAD); loaded != 0)
        return "the starter catalogue does not load (" + std::to_string(loaded) + ")";
    return {};
}

} // namespace

bool passingFile(const std::string& name) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is taken.
    // share/grocella/.grocella.lock is judged as .grocella.lock.
    const std::string file = name.substr(name.rfind('/') + 1);
    return file.find(kTemporaryMark) != std::string::npos || file == ".grocella.lock" ||
           (file.starts_with("grocell") && file.ends_with(".log"));
}

const std::vector<DurableWrite>& durableWrites() {
    // The list is built on first use and stays unchanged, so the pointers durableWrite returns
    // remain valid. The final true is set for the in-place control alone, whose states are meant
    // to fail the check.
    static const std::vector<DurableWrite> writes = {
        {"catalogue update, backups rotated",
         [](const RecordMarks& marks) { updateCatalogue(marks, true); }, checkCatalogue},
        {"catalogue update, first backup",
         [](const RecordMarks& marks) { updateCatalogue(marks, false); }, checkCatalogue},
        {"list save", [](const RecordMarks& marks) { saveList(marks, false); }, checkListSave},
        {"list save as", [](const RecordMarks& marks) { saveList(marks, true); }, checkListSaveAs},
        {"list save written in place (control)", saveListInPlace, checkListSave, true},
        {"settings file", [](const RecordMarks& marks) { writeSettings(marks, 0); },
         [](const FolderState& state, const WriteEnds& ends) {
             // The mode has to be the one the run beside it writes with, here 0 and in the next
             // entry 1, or the check would read another file than the one written.
             return checkSettings(state, ends, 0);
         }},
        {"layout file", [](const RecordMarks& marks) { writeSettings(marks, 1); },
         [](const FolderState& state, const WriteEnds& ends) {
             return checkSettings(state, ends, 1);
         }},
        {"export", exportCatalogue, checkExport},
        {"catalogue import", importCatalogue, checkCatalogue},
        {"first start in a new data folder", firstStart, checkFirstStart},
        {"exit with a changed catalogue and list", exitWithChanges, checkExit},
        {"print file", printToFile,
         [](const FolderState& state, const WriteEnds& ends) { return wholeFiles(state, ends); }},
    };
    return writes;
}

// Names are compared exactly and the first match wins, so each entry needs a name of its own. An
// unknown name gives a null pointer, which the caller must test.
const DurableWrite* durableWrite(const std::string& name) {
    for (const DurableWrite& write : durableWrites())
        if (write.name == name)
            return &write;
    return nullptr;
}

} // namespace grocella::crash
