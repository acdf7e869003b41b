#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_files_fixture.h"
#include "platform/file_errors.h"
#include "platform/prompts.h"
#include "report/undo_stack.h"

namespace grocella::test {
namespace {

using Lines = std::vector<std::string>;
using Sounds = std::vector<std::string>;

// "Dec22261405" is the fixture clock's stamp.
const std::string Now = "Dec22261405";

// The header has 51 characters: the tag of 5, two pairs of an 11-character stamp and a 4-character
// version, and two totals of 8.
std::string headerLine(const std::string& created, const std::string& createdver,
                       const std::string& updated, const std::string& updatedver,
                       const std::string& total1, const std::string& total2) {
    auto padded = [](std::string text, std::size_t width) {
        // Resizing works both ways: it fills a short total with blanks on the right and would cut
        // a longer one to the width.
        text.resize(width, ' ');
        return text;
    };
    return "SLHDR" + created + createdver + updated + updatedver + padded(total1, 8) +
           padded(total2, 8);
}

// The last line gets a line end too, as it does in the files the program saves.
std::string crlf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The files of a folder besides the catalogue and the settings file.
std::vector<std::string> listFilesIn(const std::string& folder) {
    // The order in which a folder is listed is not defined, so the result suits checks for no file
    // or for a single one.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "dbase" && name != "grocella.ini")
            names.push_back(name);
    }
    return names;
}

// Provides three entries made from sample items, milk, apples and bread, and ways to put them in a
// file or in the current list. Their quantities of 2, 1.5 and 1 make the expected totals differ
// for each entry.
class ListFilesTest : public ListFilesFixture, public ::testing::Test {
protected:
    ListFilesTest() {
        milk = entryOf(1, "2.00");
        apples = entryOf(5, "1.50");
        bread = entryOf(8, "1.00");
    }
    // A list file of entries under an old header.
    void writeList(const std::string& file, const Lines& entries) {
        // The stamps and versions differ from the clock and the running version, so a test can
        // tell whether a header was kept or made anew. The totals need not fit the entries.
        Lines lines{headerLine("Mar01240915", "1.20", "Mar02241000", "1.21", "$1.00", "$2.00")};
        lines.insert(lines.end(), entries.begin(), entries.end());
        writeFile(file, crlf(lines));
    }
    // The current list started new with entries, as if picked.
    void startWith(const Lines& entries) {
        // The start-up fetch must come first because it replaces the list. If a default file
        // exists its entries remain ahead of those added here.
        listFiles.fetchAtStartup();
        for (const std::string& entry : entries)
            list.append(entry);
        // Appending neither sets this mark nor adds to the totals. It is set by hand so that the
        // list counts as changed, and a save straight after it writes $0.00.
        list.ListChanged = true;
        sound.played.clear();
    }

    std::string milk, apples, bread;
};

TEST_F(ListFilesTest, AHandWrittenFileComesBackAtExitWithEveryEntryAndItsCreatedStamp) {
    const std::string oldHeader =
        headerLine("Mar01240915", "1.20", "Mar02241000", "1.21", "   $9.99", "   $8.88");
    const std::string foreign = "hand-written note";
    // Written by hand: bare line feeds mixed with CR LF, no line end after the last line.
    writeFile(defaultFile(), oldHeader + "\n" + milk + "\r\n" + foreign + "\n" + apples);

    listFiles.fetchAtStartup();

    EXPECT_EQ(listFiles.SLResult, SlResult::Done);
    EXPECT_EQ(list.lines(), (Lines{milk, foreign, apples}));
    EXPECT_FALSE(list.ListChanged);
    EXPECT_FALSE(list.ListSorted);
    // 2 x 2.49 + 1.5 x 1.49 and 2 x 2.39 + 1.5 x 1.29; the foreign line counts 0.
    EXPECT_EQ(list.TotalMkt1, 72150);
    EXPECT_EQ(list.TotalMkt2, 67150);
    EXPECT_EQ(list.totalText(), "$7.22");
    EXPECT_TRUE(hinted("Fetched SL " + defaultFile() + " Last Updated Mar0224m801000"));

    // The list is written although nothing changed. The created stamp and version are kept from
    // the old header, the updated pair comes from the clock and the running program, the totals
    // are the new ones, and every line now ends in CR LF.
    listFiles.saveAtShutdown();

    EXPECT_EQ(readFile(defaultFile()),
              crlf({headerLine("Mar01240915", "1.20", Now, "1.36", "$7.22", "$6.72"), milk, foreign,
                    apples}));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(listFiles.SLResult, SlResult::Done);
}

// Whatever step fails, the old file must remain byte for byte and no half-written file may stay in
// the folder. The list keeps its changed mark, so the entries still count as unsaved.
TEST_F(ListFilesTest, ASaveThatFailsKeepsTheOldFileAndTheListMarkedChanged) {
    const std::string named = path("week.SML");
    writeList(named, {bread});
    const std::string before = readFile(named);
    // Each low-level step of the save in turn: create, write, sync, rename.
    for (int step = 1; step <= 4; ++step) {
        startWith({milk, apples});
        // The start-up fetch points to the default file, so the named file is set after it.
        listFiles.ListFile = named;
        files.failAtSaveStep(step, FileErr::PermissionDenied);

        listFiles.FileShopList(ShopListCmd::Save);

        EXPECT_EQ(listFiles.SLResult, SlResult::FileError) << step;
        EXPECT_EQ(readFile(named), before) << step;
        EXPECT_TRUE(list.ListChanged) << step;
        EXPECT_EQ(listFilesIn(dataPath), Lines{"week.SML"}) << step;
        // The history has the newest hint first: the cause is at 1 and the closing message at 0.
        EXPECT_EQ(reporter.MsgHistory()[1], "Error in MaintSL-- Permission denied") << step;
        EXPECT_EQ(reporter.MsgHistory()[0], "Error ending SL Opn, File Name is '" + named + "'")
            << step;
        EXPECT_TRUE(recentPaths().empty()) << step;
    }
}

// The tag decides whether a file is a list, and its letter case counts. The file is judged before
// the current list is touched, so the entries and the changed mark survive a refusal.
TEST_F(ListFilesTest, AFetchOfAFileThatIsNoListChangesNothing) {
    struct Row {
        const char* what;
        std::string bytes;
        std::string report; // the error report before the hint, if any
    };
    const std::vector<Row> rows = {
        {"foreign text", "Shopping for Sunday\r\nmilk\r\n", ""},
        {"tag in lower case", "slhdr" + std::string(46, ' ') + "\r\n" + milk + "\r\n", ""},
        {"empty file", "", "Error in MaintSL-- Input past end of file"},
    };
    for (const Row& row : rows) {
        startWith({bread});
        const std::string other = path("other.TXT");
        writeFile(other, row.bytes);
        dialogs.choose(other);
        // The list is marked changed, so the fetch first asks whether to save it; No lets it go on
        // to the dialog.
        prompts.answers = {MsgAnswer::No};

        listFiles.FileShopList(ShopListCmd::Fetch);

        EXPECT_EQ(listFiles.SLResult, SlResult::NotAList) << row.what;
        EXPECT_EQ(list.lines(), Lines{bread}) << row.what;
        EXPECT_TRUE(list.ListChanged) << row.what;
        EXPECT_EQ(reporter.MsgHistory()[0], "Input Is Not a Shopping List File") << row.what;
        EXPECT_EQ(reporter.MsgHistory()[1] == row.report, !row.report.empty()) << row.what;
        EXPECT_TRUE(recentPaths().empty()) << row.what;
        // Answered No to the save question; the failure sounds after the question.
        EXPECT_EQ(sound.played, (Sounds{"wave:GrocellaChoose", "wave:GrocellaExclaim"}))
            << row.what;
        // The path that failed stays the current file.
        EXPECT_EQ(listFiles.ListFile, other) << row.what;
    }
}

TEST_F(ListFilesTest, SavingWritesTheHeaderAndOneLinePerEntryEndedByCrLf) {
    startWith({milk, apples, bread});
    // 1,234.56 in currency format is nine characters; the header keeps eight.
    list.TotalMkt1 = 12345600;
    list.TotalMkt2 = 50000;

    listFiles.MaintSL(SL_SAVE);

    const std::string header = headerLine(Now, "1.36", Now, "1.36", "$1,234.5", "$5.00");
    ASSERT_EQ(header.size(), SlHeaderLength);
    EXPECT_EQ(readFile(defaultFile()), crlf({header, milk, apples, bread}));
    EXPECT_EQ(listFiles.SLResult, SlResult::Done);
    EXPECT_FALSE(list.ListChanged);
    EXPECT_EQ(lastHint(), "Saved As " + defaultFile());
    EXPECT_EQ(recentPaths(), Lines{defaultFile()});
    EXPECT_TRUE(dialogs.shown.empty());
}

// An empty list must not wipe out the entries on disk by an ordinary save. The request ends as
// done and without a dialog, but the changed mark stays because nothing was written.
TEST_F(ListFilesTest, AnEmptyListIsNotSavedOnRequest) {
    writeList(defaultFile(), {bread});
    const std::string before = readFile(defaultFile());
    startWith({});
    // The start-up fetch has just read bread from the default file, so the list has to be emptied
    // here.
    list.clear();
    for (const int request : {SL_SAVE, SL_SAVEAS}) {
        listFiles.MaintSL(request);

        EXPECT_EQ(lastHint(), "Nothing to Save");
        EXPECT_EQ(listFiles.SLResult, SlResult::Done);
        EXPECT_EQ(readFile(defaultFile()), before);
        EXPECT_TRUE(list.ListChanged);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// If the exit skipped the empty list, the old entries would come back at the next start. It
// therefore writes a file with a header alone.
TEST_F(ListFilesTest, AListEmptiedWithNewStaysEmptyAtTheNextStart) {
    writeList(defaultFile(), {milk, bread});
    listFiles.fetchAtStartup();
    listFiles.FileShopList(ShopListCmd::New);
    ASSERT_EQ(list.size(), 0);

    listFiles.saveAtShutdown();

    EXPECT_EQ(readFile(defaultFile()),
              crlf({headerLine(Now, "1.36", Now, "1.36", "$0.00", "$0.00")}));
    // With an entry put in first, the size of 0 below can come only from the fetch.
    list.append(apples);
    listFiles.fetchAtStartup();
    EXPECT_EQ(listFiles.SLResult, SlResult::Done);
    EXPECT_EQ(list.size(), 0);
}

TEST_F(ListFilesTest, SaveAsAsksForTheFileAndMakesItTheCurrentOne) {
    const std::string chosen = path("party.SML");
    startWith({milk});
    dialogs.choose(chosen);

    listFiles.FileShopList(ShopListCmd::SaveAs);

    ASSERT_EQ(dialogs.shown.size(), 1U);
    const ScriptedFileDialogs::Shown& shown = dialogs.shown[0];
    EXPECT_TRUE(shown.saving);
    EXPECT_EQ(shown.request.title, "Save Shopping List As");
    EXPECT_EQ(shown.request.filter, "Shpng List Files (*.SML)|*.SML|All Files (*.*)|*.*");
    EXPECT_EQ(shown.request.filterIndex, 1);
    EXPECT_EQ(shown.request.defaultExt, "SML");
    EXPECT_EQ(shown.request.initialFolder, dataPath);
    // The dialog proposes the name of the current file and opens in the data folder.
    EXPECT_EQ(shown.request.fileName, "SHOPPING.SML");
    EXPECT_EQ(shown.request.maxFileSize, 256);
    EXPECT_TRUE(shown.request.pathMustExist);
    EXPECT_TRUE(shown.request.overwritePrompt);
    EXPECT_FALSE(shown.request.fileMustExist);
    EXPECT_TRUE(shown.request.showHelp);
    EXPECT_EQ(shown.request.helpContext, 144);
    EXPECT_EQ(listFiles.ListFile, chosen);
    EXPECT_EQ(listFiles.ListTitle, "party.SML");
    // The header takes the totals as the list holds them and does not add them up again, hence
    // $0.00 above an entry for milk.
    EXPECT_EQ(readFile(chosen),
              crlf({headerLine(Now, "1.36", Now, "1.36", "$0.00", "$0.00"), milk}));
    EXPECT_FALSE(list.ListChanged);
    EXPECT_EQ(lastHint(), "Saved As " + chosen);
}

// When the dialog gives no file, the request ends before the current file, the list or the changed
// mark is touched. A merge that is cancelled uses the same words as a fetch; a dialog error adds
// its text and number.
TEST_F(ListFilesTest, ACancelledOrFailedDialogStopsTheRequest) {
    struct Row {
        int request;
        FileDialogAnswer answer;
        std::string hint;
    };
    const std::vector<Row> rows = {
        {SL_SAVEAS, {FileDialogErr::Cancel, "Cancel", {}, {}}, "SL Save Command Canceled"},
        {SL_FETCH, {FileDialogErr::Cancel, "Cancel", {}, {}}, "SL Fetch Command Canceled"},
        {SL_MERGE, {FileDialogErr::Cancel, "Cancel", {}, {}}, "SL Fetch Command Canceled"},
        {SL_SAVEAS,
         {FileDialogErr::BufferTooSmall, "The chosen file name is too long.", {}, {}},
         "Error Stopped SL The chosen file name is too long.  20476"},
    };
    startWith({milk});
    for (const Row& row : rows) {
        dialogs.answers = {row.answer};

        listFiles.MaintSL(row.request);

        EXPECT_EQ(listFiles.SLResult, SlResult::DialogStopped) << row.hint;
        EXPECT_EQ(lastHint(), row.hint);
        EXPECT_EQ(list.lines(), Lines{milk});
        EXPECT_TRUE(list.ListChanged);
        EXPECT_EQ(listFiles.ListFile, defaultFile());
    }
    EXPECT_TRUE(listFilesIn(dataPath).empty());
}

TEST_F(ListFilesTest, FetchAndMergeAskForAnExistingFile) {
    const std::string week = path("week.SML");
    writeList(week, {bread});
    listFiles.fetchAtStartup();
    // Two answers are queued, one for each of the dialogs that follow.
    dialogs.choose(week);
    dialogs.choose(week);

    listFiles.FileShopList(ShopListCmd::Fetch);
    listFiles.FileShopList(ShopListCmd::Merge);

    ASSERT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(dialogs.shown[0].request.title, "Fetch Shopping List");
    EXPECT_EQ(dialogs.shown[1].request.title, "Merge Shopping List");
    for (const ScriptedFileDialogs::Shown& shown : dialogs.shown) {
        EXPECT_FALSE(shown.saving);
        EXPECT_EQ(shown.request.filter,
                  "Shpng List Files (*.SML)|*.SML|ASCII Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
        EXPECT_TRUE(shown.request.fileMustExist);
        EXPECT_FALSE(shown.request.overwritePrompt);
        EXPECT_EQ(shown.request.helpContext, 124);
        EXPECT_EQ(shown.request.initialFolder, dataPath);
    }
    // The fetch has made week.SML the current file, so the second dialog proposes that name.
    EXPECT_EQ(dialogs.shown[0].request.fileName, "SHOPPING.SML");
    EXPECT_EQ(dialogs.shown[1].request.fileName, "week.SML");
}

// The entries come from the file as saved and not from the list in memory: milk and bread are
// added again, while the apples picked since appear once. Appending breaks the order, so the
// sorted mark is taken back.
TEST_F(ListFilesTest, MergingAFileIntoItselfAppendsEverySavedEntryAgain) {
    const std::string week = path("week.SML");
    writeList(week, {milk, bread});
    dialogs.choose(week);
    listFiles.fetchAtStartup();
    listFiles.FileShopList(ShopListCmd::Fetch);
    list.append(apples); // picked since; merging asks no question
    list.ListSorted = true;
    dialogs.choose(week);
    sound.played.clear();

    listFiles.FileShopList(ShopListCmd::Merge);

    EXPECT_EQ(list.lines(), (Lines{milk, bread, apples, milk, bread}));
    EXPECT_TRUE(list.ListChanged);
    EXPECT_FALSE(list.ListSorted);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaOk"});
    EXPECT_EQ(lastHint(), "Merged SL " + week + " Last Updated Mar0224m801000");
    // 2.49 x 2 twice, 1.49 x 1.5, 2.79 twice.
    EXPECT_EQ(list.TotalMkt1, 2 * 49800 + 22350 + 2 * 27900);

    // A following save writes the combined list over the merged file with the first list's
    // stamps.
    listFiles.FileShopList(ShopListCmd::Save);
    // These 20 characters are the tag, the created stamp and its version, 5 + 11 + 4. The six
    // lines counted next are the header and five entries.
    EXPECT_EQ(readFile(week).substr(0, 20), "SLHDRMar012409151.20");
    EXPECT_EQ(splitLines(readFile(week)).size(), 6U);
}

// A merge sets the changed mark even when it adds nothing, and it makes the merged file the
// current one. The list keeps its own created stamp instead of taking the one from the file.
TEST_F(ListFilesTest, MergingAFileWithoutEntriesStillMarksTheListChanged) {
    const std::string empty = path("empty.SML");
    writeList(empty, {});
    listFiles.fetchAtStartup();
    list.append(milk);
    list.ListChanged = false;
    dialogs.choose(empty);

    listFiles.MaintSL(SL_MERGE);

    EXPECT_EQ(list.lines(), Lines{milk});
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(listFiles.ListFile, empty);
    EXPECT_EQ(listFiles.header.created.raw(), Now);
}

// No and a completed save both go on to the new list. Cancel at the question and Cancel in the
// save dialog both stop the command, and the entries and the changed mark stay as they were.
TEST_F(ListFilesTest, NewAsksToSaveAChangedListFirst) {
    const std::string chosen = path("kept.SML");
    struct Row {
        const char* what;
        int answer;
        bool dialogSaves;
        bool startedNew;
    };
    const std::vector<Row> rows = {
        {"No", MsgAnswer::No, false, true},
        {"Cancel", MsgAnswer::Cancel, false, false},
        {"Yes, dialog cancelled", MsgAnswer::Yes, false, false},
        {"Yes, saved", MsgAnswer::Yes, true, true},
    };
    for (const Row& row : rows) {
        // A file left by an earlier run of the test body would make the check for its existence
        // pass without a save.
        std::filesystem::remove(chosen);
        startWith({milk});
        prompts.boxes.clear();
        prompts.answers = {row.answer};
        // For a row that does not save, the queue stays empty and the dialog counts as cancelled.
        dialogs.answers.clear();
        if (row.dialogSaves)
            dialogs.choose(chosen);

        listFiles.FileShopList(ShopListCmd::New);

        ASSERT_EQ(prompts.boxes.size(), 1U) << row.what;
        EXPECT_EQ(prompts.boxes[0].text, "m337") << row.what;
        EXPECT_EQ(prompts.boxes[0].flags, MsgFlags::YesNoCancel) << row.what;
        EXPECT_EQ(list.size(), row.startedNew ? 0 : 1) << row.what;
        EXPECT_EQ(list.ListChanged, !row.startedNew) << row.what;
        EXPECT_EQ(std::filesystem::exists(chosen), row.dialogSaves) << row.what;
        const Sounds sounds{"wave:GrocellaChoose",
                            row.startedNew ? "wave:GrocellaOk" : "wave:GrocellaCancel"};
        EXPECT_EQ(sound.played, sounds) << row.what;
        EXPECT_EQ(lastHint(), row.startedNew ? "m335" : "m338") << row.what;
        // Even after the list was saved under another name, the new list belongs to the default
        // file and gets a fresh created stamp.
        if (row.startedNew) {
            EXPECT_EQ(listFiles.ListFile, defaultFile()) << row.what;
            EXPECT_EQ(listFiles.header.created.raw(), Now) << row.what;
        }
    }
}

// The changed mark alone decides whether to ask. Milk was appended without setting it, so the
// fetch replaces the list at once and takes over the created stamp and version of the file.
TEST_F(ListFilesTest, AnUnchangedListIsReplacedWithoutAQuestion) {
    writeList(path("week.SML"), {bread});
    listFiles.fetchAtStartup();
    list.append(milk);
    dialogs.choose(path("week.SML"));

    listFiles.FileShopList(ShopListCmd::Fetch);

    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(list.lines(), Lines{bread});
    EXPECT_FALSE(list.ListChanged);
    EXPECT_EQ(listFiles.header.created.raw(), "Mar01240915");
    EXPECT_EQ(listFiles.header.createdver.raw(), "1.20");
}

TEST_F(ListFilesTest, InWhatIsModeTheCommandsOnlyDescribeThemselves) {
    flags.WhatIsMode = true;
    startWith({milk});
    showRecent({path("a.SML")});
    const std::vector<std::pair<int, std::string>> rows = {
        {ShopListCmd::New, "m430"},    {ShopListCmd::Fetch, "m439"},
        {ShopListCmd::Merge, "m442"},  {ShopListCmd::Save, "m458"},
        {ShopListCmd::SaveAs, "m459"}, {ShopListCmd::FetchRecent, "m439"},
    };
    for (const auto& [command, hint] : rows) {
        listFiles.FileShopList(command, path("a.SML"));
        EXPECT_EQ(lastHint(), hint) << command;
    }
    // A recent item has a description of its own, different from the one its fetch command gives.
    listFiles.RecentFile(1);
    EXPECT_EQ(lastHint(), "Fetch a Recently Used File");

    EXPECT_EQ(list.lines(), Lines{milk});
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(listFilesIn(dataPath).empty());
}

// Fetching d puts it ahead of a, b and c. Fetching b, which is already listed, neither moves it
// nor reports a change, so there is one notification for the two fetches.
TEST_F(ListFilesTest, ANewFileGoesFirstInTheRecentListAndAKnownOneLeavesItAsItIs) {
    const std::string a = path("a.SML"), b = path("b.SML"), c = path("c.SML"), d = path("d.SML"),
                      e = path("e.SML");
    for (const std::string& file : {a, b, c, d, e})
        writeList(file, {milk});
    showRecent({a, b, c});

    for (const std::string& file : {d, b})
        listFiles.FileShopList(ShopListCmd::FetchRecent, file);

    EXPECT_EQ(recentPaths(), (Lines{d, a, b, c}));
    EXPECT_EQ(recentChanges, 1);
    // Captions are numbered again when the files move down, and the new order is written to the
    // settings file at once.
    EXPECT_EQ(settings.RecentFiles[1].caption, "&1 " + d);
    EXPECT_EQ(settings.RecentFiles[4].caption, "&4 " + c);
    const std::string ini = readFile(path("grocella.ini"));
    EXPECT_NE(ini.find("RecentFile1=" + d), std::string::npos);
    EXPECT_NE(ini.find("RecentFile4=" + c), std::string::npos);

    // A fifth file drops the oldest.
    dialogs.choose(e);
    listFiles.FileShopList(ShopListCmd::Fetch);
    // There is room for four, so adding e pushes out c, the last one.
    EXPECT_EQ(recentPaths(), (Lines{e, d, a, b}));
}

// The item's number picks the path, but the title is a fixed text and not the name of the file.
TEST_F(ListFilesTest, ARecentItemFetchesItsPathUnderTheRecentTitle) {
    const std::string b = path("b.SML");
    writeList(b, {bread, apples});
    showRecent({path("a.SML"), b});
    listFiles.fetchAtStartup();
    sound.played.clear();

    listFiles.RecentFile(2);

    EXPECT_EQ(list.lines(), (Lines{bread, apples}));
    EXPECT_EQ(listFiles.ListFile, b);
    EXPECT_EQ(listFiles.ListTitle, "Recent.SML");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaOk"});
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListFilesTest, AMissingRecentFileLeavesTheListAndBecomesTheCurrentFile) {
    const std::string gone = path("gone.SML");
    startWith({milk});
    // Without the changed mark the fetch asks no question first, so the sound checked below
    // belongs to the failure alone.
    list.ListChanged = false;

    listFiles.FileShopList(ShopListCmd::FetchRecent, gone);

    EXPECT_EQ(listFiles.SLResult, SlResult::FileError);
    EXPECT_EQ(lastHint(), "No current shopping list found");
    // A recent file may well have gone since it was listed, so only the short hint appears; a
    // missing file chosen in the dialog also gets an error report.
    EXPECT_FALSE(hinted("Error in MaintSL-- File not found"));
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaExclaim"});
    EXPECT_EQ(list.lines(), Lines{milk});
    EXPECT_EQ(listFiles.ListFile, gone);

    // A later Save creates it.
    listFiles.FileShopList(ShopListCmd::Save);
    EXPECT_TRUE(std::filesystem::exists(gone));
}

TEST_F(ListFilesTest, AMissingFileChosenInTheDialogIsReported) {
    startWith({milk});
    list.ListChanged = false;
    dialogs.choose(path("gone.SML"));

    listFiles.FileShopList(ShopListCmd::Fetch);

    EXPECT_EQ(listFiles.SLResult, SlResult::FileError);
    EXPECT_EQ(reporter.MsgHistory()[1], "Error in MaintSL-- File not found");
    EXPECT_EQ(lastHint(), "No current shopping list found");
    EXPECT_EQ(list.lines(), Lines{milk});
}

// An empty file and a file of other text both lead to a new list with a fresh header, and so does
// a missing one. Start-up leaves out the error reports that the same files cause in a fetch by
// command.
TEST_F(ListFilesTest, StartUpWithoutAUsableDefaultFileStartsANewList) {
    for (const char* bytes : {"", "no list\r\n"}) {
        writeFile(defaultFile(), bytes);
        // The entry and the total are leftovers that the start has to clear away.
        list.append(milk);
        list.TotalMkt1 = 100;

        listFiles.fetchAtStartup();

        EXPECT_EQ(list.size(), 0);
        EXPECT_FALSE(list.ListChanged);
        EXPECT_EQ(list.TotalMkt1, 0);
        EXPECT_EQ(list.totalText(), "$0.00");
        EXPECT_EQ(listFiles.ListFile, defaultFile());
        EXPECT_EQ(listFiles.ListTitle, "SHOPPING.SML");
        EXPECT_EQ(listFiles.header.created.raw(), Now);
        EXPECT_EQ(listFiles.header.createdver.raw(), "1.36");
        EXPECT_FALSE(hinted("Error in MaintSL-- Input past end of file"));
    }
    std::filesystem::remove(defaultFile());
    listFiles.fetchAtStartup();
    EXPECT_EQ(lastHint(), "No current shopping list found");
    EXPECT_FALSE(hinted("Error in MaintSL-- File not found"));
}

// The default file receives the entries at exit whatever the answer is. Yes also writes the list's
// own file, which then has the header, bread and milk; after No it keeps the header and bread.
TEST_F(ListFilesTest, AtExitAChangedNamedListIsOfferedForItsOwnFile) {
    const std::string week = path("week.SML");
    writeList(week, {bread});
    for (const int answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        // The file is written afresh because an answer of Yes adds milk to it.
        writeList(week, {bread});
        listFiles.fetchAtStartup();
        dialogs.choose(week);
        listFiles.FileShopList(ShopListCmd::Fetch);
        list.append(milk);
        list.ListChanged = true;
        prompts.boxes.clear();
        prompts.answers = {answer};
        dialogs.choose(week); // the save dialog proposes the list's own file

        listFiles.saveAtShutdown();

        ASSERT_EQ(prompts.boxes.size(), 1U);
        EXPECT_EQ(prompts.boxes[0].text, "m362\r\n" + week);
        EXPECT_EQ(prompts.boxes[0].flags, MsgFlags::YesNo);
        const Lines saved = splitLines(readFile(week));
        EXPECT_EQ(saved.size(), answer == MsgAnswer::Yes ? 3U : 2U);
        const Lines atExit = splitLines(readFile(defaultFile()));
        // The first line is the header, so the comparison starts behind it.
        EXPECT_EQ(Lines(atExit.begin() + 1, atExit.end()), (Lines{bread, milk}));
        EXPECT_TRUE(hinted("m404"));
        EXPECT_EQ(listFiles.ListFile, defaultFile());
        // After No the save dialog is not shown and its answer is still in the queue, where the
        // next fetch would take it.
        dialogs.answers.clear();
    }
}

TEST_F(ListFilesTest, AtExitAnEmptiedNamedListIsNotOfferedAndNothingIsWritten) {
    const std::string week = path("week.SML");
    writeList(week, {bread});
    listFiles.fetchAtStartup();
    dialogs.choose(week);
    listFiles.FileShopList(ShopListCmd::Fetch);
    list.clear();
    list.ListChanged = true;
    prompts.boxes.clear();
    prompts.answers = {MsgAnswer::Yes}; // were it asked

    EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);

    // A save would refuse an empty list, so the exit neither offers one nor says so.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_FALSE(hinted("Nothing to Save"));
    EXPECT_EQ(splitLines(readFile(week)).size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(defaultFile()));
}

TEST_F(ListFilesTest, AtExitTheDefaultListIsSavedWithoutAQuestion) {
    startWith({milk});

    listFiles.saveAtShutdown();

    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(splitLines(readFile(defaultFile())).size(), 2U);
    EXPECT_FALSE(list.ListChanged);
}

TEST_F(ListFilesTest, AFileThatIsNoListIsNeverReplacedAtExit) {
    const std::string notes = "remember the milk\r\nand the eggs\r\n";
    writeFile(defaultFile(), notes);
    listFiles.fetchAtStartup();
    EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);
    EXPECT_EQ(readFile(defaultFile()), notes);
    EXPECT_TRUE(hinted("m604"));

    // Entries picked since are not dropped quietly: the exit says why it cannot keep them.
    startWith({milk});
    const std::optional<RunError> why = listFiles.saveAtShutdown();
    ASSERT_TRUE(why);
    EXPECT_EQ(why->number, 0);
    EXPECT_EQ(why->message, "m602");
    EXPECT_EQ(readFile(defaultFile()), notes);
    EXPECT_EQ(listFiles.ListFile, defaultFile());
    EXPECT_TRUE(list.ListChanged);

    // Once they are saved in a file of their own, the exit keeps both files.
    dialogs.choose(path("week.SML"));
    listFiles.FileShopList(ShopListCmd::SaveAs);
    EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);
    EXPECT_EQ(readFile(defaultFile()), notes);
    EXPECT_EQ(splitLines(readFile(path("week.SML"))).size(), 2U);
}

TEST_F(ListFilesTest, SavingOverAFileThatIsNoListAsksFirst) {
    const std::string notes = "remember the milk\r\n";
    writeFile(defaultFile(), notes);
    startWith({milk});

    prompts.answers = {MsgAnswer::No};
    listFiles.FileShopList(ShopListCmd::Save);
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes[0].text, "m603\r\n" + defaultFile());
    // The second button, No, is preset, so pressing Enter without reading does not replace the
    // file.
    EXPECT_EQ(prompts.boxes[0].flags,
              MsgFlags::YesNo | MsgFlags::Exclamation | MsgFlags::DefaultButton2);
    EXPECT_EQ(readFile(defaultFile()), notes);
    EXPECT_TRUE(list.ListChanged);

    // The refusal left the notes in place, so the next save meets the same file and asks again.
    prompts.answers = {MsgAnswer::Yes};
    listFiles.FileShopList(ShopListCmd::Save);
    EXPECT_EQ(splitLines(readFile(defaultFile())).size(), 2U);

    // Now a list of the program's own: later saves and the exit write it without asking.
    prompts.boxes.clear();
    list.clear();
    // After the agreed save the default file counts as a list, so the exit may write even an empty
    // one: one line, the header.
    EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(splitLines(readFile(defaultFile())).size(), 1U);
}

// A damaged list is loaded with its last entry as short as it was cut, and the user is told. The
// exit leaves the file alone so that its bytes can still be rescued; a save on request asks before
// it writes the header and the two entries.
TEST_F(ListFilesTest, ADamagedFileIsReadAsFarAsItGoesAndReplacedOnlyWhenTheUserAgrees) {
    // Cut part-way through its last entry.
    const std::string cut =
        crlf({headerLine("Mar01240915", "1.20", "Mar02241000", "1.21", "$1.00", "$2.00"), milk}) +
        apples.substr(0, 40);
    writeFile(defaultFile(), cut);
    listFiles.fetchAtStartup();
    EXPECT_EQ(list.lines(), (Lines{milk, apples.substr(0, 40)}));
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes[0].text, "m608\r\n" + defaultFile());

    EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);
    EXPECT_EQ(readFile(defaultFile()), cut);

    prompts.answers = {MsgAnswer::Yes};
    listFiles.FileShopList(ShopListCmd::Save);
    EXPECT_EQ(prompts.boxes.back().text, "m603\r\n" + defaultFile());
    EXPECT_EQ(splitLines(readFile(defaultFile())).size(), 3U);
}

TEST_F(ListFilesTest, AnEmptyListOverADefaultFileWithoutEntriesWritesNothing) {
    const std::string headerOnly = crlf({headerLine(Now, "1.36", Now, "1.36", "$0.00", "$0.00")});
    // The three cases are no file, an empty file and a header alone. With no entries on either
    // side the exit must not create a file or add to one.
    for (const std::optional<std::string>& bytes :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(headerOnly)}) {
        std::filesystem::remove(defaultFile());
        if (bytes)
            writeFile(defaultFile(), *bytes);
        listFiles.fetchAtStartup();
        EXPECT_EQ(listFiles.saveAtShutdown(), std::nullopt);
        EXPECT_EQ(std::filesystem::exists(defaultFile()), bytes.has_value());
        EXPECT_EQ(readFile(defaultFile()), bytes.value_or(""));
    }
}

TEST(ListFileFormat, LinesEndAtLineFeedsWithOrWithoutACarriageReturn) {
    // A line end closes a line and does not open another, so an empty text has no lines and a
    // final line end adds none. A carriage return without a line feed is part of the text.
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(splitLines("a\rb\n"), Lines{"a\rb"});
    // Ending each line, the last one too, keeps an empty last line from being lost when the text
    // is split again.
    EXPECT_EQ(joinLines({"a", ""}), "a\r\n\r\n");
}

TEST(ListFileFormat, DamageIsToldFromAHandMadeList) {
    const std::string header = "SLHDR" + std::string(46, ' ');
    const std::string entry(88, 'e');
    struct Case {
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        {header + "\r\n" + entry + "\n" + "a note by hand\r\n" + entry, false},
        {header, false},
        {header + "\r\n" + entry + std::string(12, ' ') + "\r\n", false},
        {header.substr(0, 20), true},                                     // cut in the header
        {header + "\r\n" + entry.substr(0, 30), true},                    // cut in an entry
        {header + "\r\n" + entry + "\r\n" + std::string(64, '\0'), true}, // zero bytes
        {header + "\r\n" + "\x01\x02\x03" + "\r\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDamagedList(c.bytes), c.damaged) << c.bytes;
}

TEST_F(ListFilesTest, NewFetchAndMergeAreUndoneWithTheFileTheListIsKnownBy) {
    UndoStack undo;
    const std::string week = path("week.SML");
    const std::string other = path("other.SML");
    writeList(week, {bread});
    writeList(other, {milk});
    listFiles.fetchAtStartup();
    list.setUndoStack(&undo);
    const std::string started = listFiles.ListFile;

    dialogs.choose(other);
    listFiles.FileShopList(ShopListCmd::Fetch);
    dialogs.choose(week);
    listFiles.FileShopList(ShopListCmd::Merge);
    prompts.answers = {MsgAnswer::No}; // not saved first
    listFiles.FileShopList(ShopListCmd::New);
    ASSERT_EQ(undo.size(), 3u);
    EXPECT_EQ(undo.nextUndo()->name(), ListStepName::New);
    EXPECT_EQ(list.size(), 0);

    undo.undo();
    EXPECT_EQ(list.lines(), (Lines{milk, bread}));
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(undo.nextUndo()->name(), ListStepName::Merge);
    EXPECT_EQ(undo.nextUndo()->detail(), "week.SML");
    undo.undo();
    EXPECT_EQ(list.lines(), Lines{milk});
    EXPECT_EQ(listFiles.ListFile, other);
    undo.undo();
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.ListChanged);
    EXPECT_EQ(listFiles.ListFile, started);

    // Made again, a save writes the fetched file, not the one the list started with.
    undo.redo();
    list.append(apples); // a change outside a step ends the steps
    EXPECT_EQ(undo.size(), 0u);
    listFiles.FileShopList(ShopListCmd::Save);
    EXPECT_EQ(readFile(other).substr(53), crlf({milk, apples}));
}

} // namespace
} // namespace grocella::test
