/*
 * Runs the printing of a shopping list to each of its targets, a file, the printer and the
 * preview, with fakes that record what they receive. A run takes its settings and its mode, may
 * ask for the page setup or the target, makes sure that a print file can be made, sorts the list,
 * and then lays out headings, aisles, entries and the total. The tests check the exact positions
 * on paper and also how a run stops: a cancelled or failed file run must leave the old file, and
 * one that fails early must leave the list as well. Printer tests first set PrtDevice to the
 * defined printer, since a difference between the two brings up a question.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_errors.h"
#include "print_fixture.h"

namespace grocella::test {
namespace {

struct PrintListTest : PrintFixture, ::testing::Test {
    PrintListTest() {
        // Two entries in aisle 3 and one in aisle 7, already in sorted order, so a run has two
        // aisle headings to write.
        setList({entry("2", "Peas", "", 1, 3, 89), entry("1", "Soup", "", 1, 3, 125),
                 entry("1", "Apples", "", 3, 7, 199)});
    }
    // The file that a run writes when no other has been chosen.
    std::string oldFile() const { return folder.path() + "SHOPPING.SMF"; }
    bool played(const std::string& event) const {
        return std::count(sound.played.begin(), sound.played.end(), "wave:Grocella" + event) > 0;
    }
    bool boxShown(const std::string& text) const {
        return std::any_of(prompts.boxes.begin(), prompts.boxes.end(),
                           [&](const auto& box) { return box.text == text; });
    }
};

TEST_F(PrintListTest, AFileThatCannotBeWrittenAtTheEndIsReportedAndTheOldOneKept) {
    writeFile(oldFile(), "old list\r\n");
    // The error number, 28, comes back at the end of the message box below.
    files.failAtSaveStep(3, 28); // the write of the finished file, after the check and create
    print(PRINT_TO_FILE);
    EXPECT_EQ(printFile(), "old list\r\n");
    EXPECT_TRUE(boxShown("m421 28"));
    EXPECT_EQ(lastHint(), "m396m408");
    EXPECT_TRUE(played("Cancel"));
    EXPECT_EQ(progress.closed, 1);
}

struct UncreatableCase {
    const char* name;
    std::function<void(PrintFixture&)> arrange;
    int error;
};

// GoogleTest finds this function by the type of its argument and shows the case's name in place of
// its raw bytes.
void PrintTo(const UncreatableCase& way, std::ostream* out) {
    *out << way.name;
}

struct UncreatablePrintFileTest : PrintFixture, ::testing::TestWithParam<UncreatableCase> {
    // Goes down into subfolders too, so a temporary file or folder left at any depth would show in
    // the comparison.
    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            names.insert(entry.path().string());
        return names;
    }
};

// A print file that cannot be made is known before the run starts: the list is neither
// sorted nor marked changed, nothing is printed, and the folder is left as it was.
TEST_P(UncreatablePrintFileTest, StopsTheRunBeforeTheSort) {
    const std::vector<std::string> unsorted = {entry("1", "Apples", "", 3, 7, 199),
                                               entry("2", "Peas", "", 1, 3, 89)};
    setList(unsorted, false);
    GetParam().arrange(*this);
    // Taken after arrange(), which may itself create a folder.
    const std::set<std::string> before = folderNames();

    print(PRINT_TO_FILE);

    EXPECT_EQ(engine.PrintStatus, 1);
    EXPECT_TRUE(std::any_of(prompts.boxes.begin(), prompts.boxes.end(), [](const auto& box) {
        return box.text == "m421 " + std::to_string(GetParam().error);
    }));
    // Both the order and the flags are checked: sorting would change the lines and set ListSorted.
    EXPECT_EQ(list.lines(), unsorted);
    EXPECT_FALSE(list.ListSorted);
    EXPECT_FALSE(list.ListChanged);
    EXPECT_FALSE(hinted("m407"));
    EXPECT_FALSE(hinted("m396m408"));
    EXPECT_EQ(progress.opened, 0);
    EXPECT_EQ(folderNames(), before);
}

// The three ways stop at different points: the name is taken by a folder, the save's first step
// fails, and the folder in the path does not exist. Each must report its own error number.
const UncreatableCase UncreatableCases[] = {
    {"NameIsAFolder",
     [](PrintFixture& f) { std::filesystem::create_directory(f.folder.path() + "SHOPPING.SMF"); },
     FileErr::PathFileAccess},
    {"FolderTakesNoNewFile",
     [](PrintFixture& f) { f.files.failAtSaveStep(1, FileErr::PermissionDenied); },
     FileErr::PermissionDenied},
    {"FolderIsNotThere",
     [](PrintFixture& f) { f.engine.PrintFilePath = f.folder.path() + "gone/LIST.SMF"; },
     FileErr::NotFound},
};

INSTANTIATE_TEST_SUITE_P(Ways, UncreatablePrintFileTest, ::testing::ValuesIn(UncreatableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintListTest, CancelInAFileRunKeepsTheOldFile) {
    writeFile(oldFile(), "old list\r\n");
    // The cancel comes while lines are being laid out. The finished text is written to the file
    // only at the end, so the old file has not been touched by then.
    progress.cancelAt = 3;
    print(PRINT_TO_FILE);
    EXPECT_EQ(printFile(), "old list\r\n");
    EXPECT_EQ(lastHint(), "m396m408");
    EXPECT_TRUE(played("Cancel"));
}

TEST_F(PrintListTest, CancelOnThePrinterEndsWithTheCancelledLine) {
    // The same printer in both places, so the run starts without asking for the page setup.
    settings.PrtDevice = pageDefinition.printer;
    progress.cancelAt = 4; // during the first entry
    print(PRINT_PRINTER);
    ASSERT_GE(printer.lines.size(), 2u);
    EXPECT_EQ(printer.lines.back(), "<end>");
    // Lines already sent cannot be taken back, so the page gets a closing note and the document is
    // still ended in the regular way. The total line, known by its "***", must be missing.
    EXPECT_EQ(printer.lines[printer.lines.size() - 2], "[720]Printing Canceled");
    for (const std::string& line : printer.lines)
        EXPECT_EQ(line.find("***"), std::string::npos) << line;
    EXPECT_EQ(lastHint(), "m396m408");
}

TEST_F(PrintListTest, AnEmptyListPrintsNothing) {
    setList({});
    print(PRINT_TO_FILE);
    EXPECT_FALSE(std::filesystem::exists(oldFile()));
    EXPECT_EQ(lastHint(), "m384");
    EXPECT_TRUE(played("Exclaim"));
    // The check for an empty list comes before the progress window opens.
    EXPECT_EQ(progress.opened, 0);
}

TEST_F(PrintListTest, WhatIsModeOnlyDescribesTheCommand) {
    flags.WhatIsMode = true;
    for (const auto& [mode, hint] : std::vector<std::pair<std::int16_t, std::string>>{
             {PRINT_PRINTER, "m451"}, {PRINT_AFTER_SETUP, "m450"}, {PRINT_TO_FILE, "m452"}}) {
        print(mode);
        EXPECT_EQ(lastHint(), hint);
    }
    EXPECT_FALSE(std::filesystem::exists(oldFile()));
    EXPECT_TRUE(printDialog.shownWithHelp.empty());
}

TEST_F(PrintListTest, AnotherPrinterAsksForTheSetupOfThePage) {
    pageDefinition.printer = "Laser,LASER,LPT1:";
    // No ends the run with neither the page setup opened nor anything printed.
    prompts.answers = {MsgAnswer::No};
    print(PRINT_PRINTER);
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_EQ(pageDefinition.opened, 0);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m360\r\nm361");
    EXPECT_EQ(prompts.boxes[0].flags, MsgFlags::YesNo);

    // Lets the fake page setup record its printer in the settings as the real one does. The two
    // names then agree and the run can go on after the Yes.
    pageDefinition.records = &settings.PrtDevice;
    prompts.answers = {MsgAnswer::Yes};
    print(PRINT_PRINTER);
    EXPECT_EQ(pageDefinition.opened, 1);
    EXPECT_EQ(printer.lines.back(), "<end>");
    EXPECT_EQ(lastHint(), "m396m406");
    EXPECT_TRUE(played("Ok"));
}

// On the printer: the top margin as empty lines, a bold heading, the market at the next print
// zone, fields at their stops (a cell is 144 twips), and the quantity ending at its stop.
TEST_F(PrintListTest, PrinterLinesAndStops) {
    settings.PrtDevice = pageDefinition.printer;
    setList({entry("2", "Peas", "", 1, 3, 89), entry("10", "Apples", "", 3, 7, 199)});
    print(PRINT_PRINTER);
    const std::string desc = "Peas" + std::string(26, ' ');
    // With 144 twips to a cell, the left margin of 5 cells is 720, descriptions start 4 cells
    // further at 1296, and units at 20 cells, 2880. The quantity ends at 17 cells, 2448: "2"
    // starts one cell before that, at 2304, and "10" two cells before, at 2160. The market starts
    // at 14 cells, 2016.
    const std::vector<std::string> expected{
        "",
        "",
        "",
        "[720]SHOPPING LIST Tuesday, December 22, 2026     Page  1 ",
        "[720] [2016]Corner Shop",
        "",
        "[720]Aisle 003",
        "[1296]" + desc,
        "[2304]2[2880]Cans",
        "",
        "[720]Aisle 007",
        "[1296]Apples" + std::string(24, ' '),
        "[2160]10[2880]Pound",
        "",
        "[720]***[1296] 2 Items ***",
        "<end>"};
    EXPECT_EQ(printer.lines, expected);
    EXPECT_EQ(printer.fontName, "Courier");
    EXPECT_FALSE(printer.fontBold);
    EXPECT_EQ(progress.prompts, std::vector<std::string>{"Page Number 1"});
    EXPECT_EQ(progress.opened, 1);
    EXPECT_EQ(progress.closed, 1);
}

// Two columns of ten lines: the third entry goes to the top of the second column, whose left
// edge is one column width and two cells further on; a third column is a new page.
TEST_F(PrintListTest, PrinterColumnsAndPages) {
    settings.PrtDevice = pageDefinition.printer;
    settings.PrtCols = 2;
    // Of 66 lines, 30 and 26 go to the margins and ten are left. The heading takes three and the
    // aisle one, so Item0 to Item2 fill the first column with two lines each.
    settings.PrtTop = 30;
    settings.PrtBottom = 26;
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i)
        lines.push_back(entry("1", "Item" + std::to_string(i), "", 3, 3, 0));
    setList(lines);
    print(PRINT_PRINTER);
    // Column 2 starts at 720 + 5472 + 288 twips.
    const auto at = [&](const std::string& text) {
        return std::find_if(printer.lines.begin(), printer.lines.end(),
                            [&](const auto& l) { return l.find(text) != std::string::npos; }) -
               printer.lines.begin();
    };
    // The second column starts at 6480, and a description stands 4 cells of 144 twips inside it:
    // 6480 + 576 = 7056.
    EXPECT_NE(printer.lines[static_cast<std::size_t>(at("Item3"))].find("[7056]Item3"),
              std::string::npos);
    // The second column has seven lines and Item3 to Item5 take six. Item6 needs two, so it moves
    // to the first column of the next page.
    EXPECT_NE(printer.lines[static_cast<std::size_t>(at("Item6"))].find("[1296]Item6"),
              std::string::npos);
    // The second column starts under the heading: 30 top lines, 2 heading lines and a blank.
    EXPECT_EQ(printer.tops[static_cast<std::size_t>(at("Item3"))], 33 * 240);
    EXPECT_LT(at("<new page>"), at("Item6"));
    EXPECT_GT(at("<new page>"), at("Item5"));
    EXPECT_EQ(progress.prompts, (std::vector<std::string>{"Page Number 1", "Page Number 2"}));
}

TEST_F(PrintListTest, PreviewPlacesTextsInInches) {
    settings.PrtDevice = pageDefinition.printer;
    // One empty line above the heading, the blank text at height 0 below, keeps the expected list
    // short.
    settings.PrtTop = 1;
    engine.PreviewOn = true;
    setList({entry("2", "Peas", "", 1, 3, 89)});
    print(PRINT_PRINTER);
    // A line is 240 twips, a sixth of an inch; a cell 0.1 inch. Empty fields draw nothing.
    const std::vector<std::string> expected{
        "init portrait",
        "font Courier",
        "size 12",
        "bold",
        "text 0.5 0  ",
        "text 0.5 0.166667 SHOPPING LIST Tuesday, December 22, 2026     Page 1",
        "text 0.5 0.333333      Corner Shop",
        "text 0.5 0.5  ",
        "normal",
        "text 0.5 0.666667 Aisle 003",
        "text 0.9 0.833333 Peas" + std::string(26, ' '),
        "text 1.6 1 2",
        "text 2 1 Cans",
        "text 4.1 1 ", // the empty comment, the last field, still ends the line
        "text 0.5 1.16667  ",
        "text 0.5 1.33333 ***",
        "text 0.9 1.33333  1 Items ***",
        "end"};
    EXPECT_EQ(preview.calls, expected);
    // The preview takes the place of the printer; nothing goes to both.
    EXPECT_TRUE(printer.lines.empty());
}

TEST_F(PrintListTest, SetupCancelledOrFailedStopsPrinting) {
    struct Case {
        int error;
        std::string message;
        std::string hint;
    };
    // Two of the error numbers have a message of their own. For another error, such as 28, the
    // text from the dialog is added to message 372.
    for (const Case& c : std::vector<Case>{{32755, "Cancel", "m423"},
                                           {32765, "", "m378"},
                                           {28, "No printer", "m372No printer"}}) {
        printDialog.answer = {c.error, c.message, false};
        print(PRINT_AFTER_SETUP);
        EXPECT_EQ(lastHint(), c.hint);
        // The dialog's error number becomes the status of the run.
        EXPECT_EQ(engine.PrintStatus, c.error);
    }
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_EQ(printDialog.shownWithHelp, (std::vector<int>{413, 413, 413}));

    // The file dialog cancelled after the print dialog chose a file.
    printDialog.answer = {0, "", true};
    print(PRINT_AFTER_SETUP);
    EXPECT_EQ(lastHint(), "m423");
    EXPECT_FALSE(engine.PrintToFile);
}

TEST_F(PrintListTest, SetupChoosesTheFileThatLaterRunsWrite) {
    std::vector<std::string> captions;
    // The caption names the chosen file, so whoever shows it has to be told of a change.
    engine.printToFileCaptionChanged = [&](const std::string& c) { captions.push_back(c); };
    printDialog.answer = {0, "", true};
    fileDialogs.choose(folder.path() + "WEEK.SMF");
    print(PRINT_AFTER_SETUP);
    // The last aisle is in the file, so the list was written to its end and not just begun.
    EXPECT_NE(readFile(folder.path() + "WEEK.SMF").find("Aisle 007"), std::string::npos);
    EXPECT_EQ(lastHint(), "m396m420WEEK.SMF");
    EXPECT_EQ(engine.printToFileCaption(), "m424WEEK.SMF");
    EXPECT_FALSE(captions.empty());
    ASSERT_EQ(fileDialogs.shown.size(), 1u);
    // The dialog starts from the default file's name and folder, and does not itself ask about
    // overwriting.
    const FileDialogRequest& request = fileDialogs.shown[0].request;
    EXPECT_EQ(request.title, "Print Shopping List to File");
    EXPECT_EQ(request.fileName, "SHOPPING.SMF");
    EXPECT_EQ(request.defaultExt, "SMF");
    EXPECT_EQ(request.initialFolder, folder.path());
    EXPECT_FALSE(request.overwritePrompt);

    // Print to file now writes the chosen file; the printer chosen later ends that.
    print(PRINT_TO_FILE);
    EXPECT_EQ(lastHint(), "m396m420WEEK.SMF");
    settings.PrtDevice = pageDefinition.printer;
    printDialog.answer = {0, "", false};
    print(PRINT_AFTER_SETUP);
    EXPECT_EQ(lastHint(), "m396m406");
    // Not one of the three runs fell back to the default file.
    EXPECT_FALSE(std::filesystem::exists(oldFile()));
}

TEST_F(PrintListTest, AColumnCountOfZeroFailsTheBeginning) {
    // A page without columns cannot be laid out. The error has to come up at the start, before a
    // file is made or the progress window opens.
    settings.PrtCols = 0;
    print(PRINT_TO_FILE);
    EXPECT_EQ(engine.PrintStatus, 11);
    EXPECT_TRUE(boxShown("m421 11"));
    EXPECT_FALSE(std::filesystem::exists(oldFile()));
    EXPECT_EQ(progress.opened, 0);
}

TEST_F(PrintListTest, ProgressCountsTheLinesAgainstTheEntries) {
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i)
        lines.push_back(entry("1", "Item" + std::to_string(i), "", 3, 3, 0));
    setList(lines);
    print(PRINT_TO_FILE);
    // Line counts 10 and 20 of 6 entries: capped at 100 percent.
    EXPECT_EQ(progress.percents, (std::vector<int>{100}));
}

} // namespace
} // namespace grocella::test
