/*
 * Tests writing the catalogue to a text export file and reading such a file back in. An export is
 * compared with its expected text column by column; an import is judged by the tables it leaves,
 * the notices it shows and the database file it writes. Tests that reload that file into a second
 * catalogue prove that disk and memory agree. An import asks a question first, so the answer has
 * to be queued before the exchange is called.
 */
#include "catalogue/exp_imp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/maintenance_fixture.h"
#include "platform/prompts.h"
#include "settings/settings.h"

namespace grocella::test {
namespace {

struct ExpImpTest : ::testing::Test, MaintenanceFixture {
    // Pricing is switched on before any exchange runs; the sample lines below carry both price
    // columns.
    ExpImpTest() { settings.PricingOn = true; }
    std::string exportPath() const { return dataPath + "expimp"; }
    // Replaces the export file, queues a Yes for the opening question and then imports. The answer
    // must be in place first, because the question comes up inside the call.
    void importing(const std::string& text) {
        writeFile(exportPath(), text);
        prompts.answers = {MsgAnswer::Yes};
        exchange.ExpImp(EXPIMP_IMPORT);
    }
    // Collects the boxes in the order shown, questions included, so the import's opening question
    // is the first text.
    std::vector<std::string> noticeTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : prompts.boxes)
            texts.push_back(box.text);
        return texts;
    }

    Settings settings;
    CatalogueExchange exchange{catalogue, database, state, maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,     settings,   dataPath};
};

// The sample catalogue as its export file, column by column.
const char* const kSampleExport =
    "M m197 3 m198 10              U/M's= 4 \r\n"
    "T Dairy                         DAIR 001 012\r\n"
    "I Milk                          DAIR 001 012 002.49 002.39 each      \r\n"
    "I Butter                        BUTR 001 012 003.99 004.15 lb        \r\n"
    "I Eggs                          DAIR 001 012 002.89 002.75 dozen     \r\n"
    "T Produce                       PROD 003 002\r\n"
    "I Apples                        PROD 003 002 001.49 001.29 lb        \r\n"
    "I Bananas                       PROD 003 002 000.59 000.69 lb        \r\n"
    "T Bakery                        BAKE 007 009\r\n"
    "I Bread                         BAKE 007 009 002.79 002.99 each      \r\n"
    "I Bagels                        BAKE 007 009 003.50 003.25           \r\n";

// The first line of the file counts 3 types, 10 entries (7 items and 3 type headers) and 4 units
// with the blank one. The hint at the end counts the 7 items without the headers.
TEST_F(ExpImpTest, ExportWritesTheHeaderTypeAndItemLines) {
    loadSample();
    catalogue.Items[2].abbreviation = "BUTR"; // an item's own abbreviation goes out with it
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_EQ(readFile(exportPath()), kSampleExport);
    EXPECT_TRUE(hinted("m180 7m124 3m83"));
    EXPECT_EQ(catalogue.itemsView.selected, 0);
}

TEST_F(ExpImpTest, ExportRefusedInSingleListModeAndWhatIsMode) {
    loadSample();
    flags.WhatIsMode = true;
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_TRUE(hinted("m167"));
    // Cleared again so that the second refusal can come from the single list mode alone.
    flags.WhatIsMode = false;
    catalogue.SingleListMode = true;
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_TRUE(hinted("m159"));
    // Checked after both attempts: neither refusal may leave a file behind.
    EXPECT_FALSE(files.exists(exportPath()));
}

TEST_F(ExpImpTest, FailedExportLeavesTheOldFile) {
    loadSample();
    writeFile(exportPath(), "old export\r\n");
    // Makes a step of the save fail with error 61, the number that the hint must then carry.
    files.failAtSaveStep(2, 61);
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_EQ(readFile(exportPath()), "old export\r\n");
    EXPECT_TRUE(hinted("m152 61"));
}

TEST_F(ExpImpTest, ExportThenImportGivesTheSameCatalogue) {
    loadSample();
    catalogue.Items[2].abbreviation = "BUTR";
    database.Changes("I", 2);
    database.Changes("P", 0);
    // A copy by value, since the import refills the very catalogue it was exported from.
    const Catalogue before = catalogue;
    exchange.ExpImp(EXPIMP_EXPORT);
    prompts.answers = {MsgAnswer::Yes};
    exchange.ExpImp(EXPIMP_IMPORT);

    EXPECT_EQ(tablesDifference(catalogue, before), "");
    EXPECT_EQ(catalogueProblem(catalogue), "");
    // 3 types, 7 items and 4 units, the blank unit being counted.
    EXPECT_TRUE(hinted("m184 3m129 7m81 4m130"));
    Catalogue reloaded;
    ASSERT_EQ(loadInto(reloaded), 0);
    EXPECT_EQ(tablesDifference(reloaded, before), "");
    // The end entry was written too: a second update has nothing left to write.
    EXPECT_EQ(state.tracking.ItemChgHigh, -1);
    EXPECT_FALSE(state.tracking.DbChanged);
}

TEST_F(ExpImpTest, ErrorPendingAtTheEndWritesNothingAndKeepsTheBackup) {
    loadSample();
    const std::string previous = readFile(dbPath());
    // The unknown kind stands on the last line, so no good line follows it and the error is still
    // pending when the file ends.
    importing("T Dairy\r\nI Milk\r\nX not a kind\r\n");
    EXPECT_EQ(catalogueProblem(catalogue), "");
    // The catalogue is emptied rather than left with the lines read before the error, and the file
    // on disk loads as empty too. The old contents survive in the copy whose name ends in M1.
    EXPECT_EQ(catalogue.LastItem, 0);
    EXPECT_FALSE(hinted("m184 1m129 1m81 1m130"));
    Catalogue reloaded;
    EXPECT_EQ(loadInto(reloaded), DbResult::Empty);
    EXPECT_EQ(readFile(dbPath() + "M1"), previous);
}

TEST_F(ExpImpTest, ImportThatCannotStartChangesNothing) {
    struct Case {
        const char* name;
        bool fileThere;
        int answer;
        const char* hint;
    };
    for (const Case& c : {Case{"missing file", false, MsgAnswer::Yes, "m179 53"},
                          Case{"answered No", true, MsgAnswer::No, "m183"}}) {
        SCOPED_TRACE(c.name);
        // Loaded anew in each round, so that the second case does not depend on the first.
        loadSample();
        // The file offered in the No case holds a different type, so an import that went ahead in
        // spite of the answer would show in the tables.
        if (c.fileThere)
            writeFile(exportPath(), "T Other\r\n");
        else
            std::filesystem::remove(exportPath());
        const Catalogue before = catalogue;
        const std::string database = readFile(dbPath());
        prompts.answers = {c.answer};
        exchange.ExpImp(EXPIMP_IMPORT);
        EXPECT_EQ(tablesDifference(catalogue, before), "");
        EXPECT_EQ(readFile(dbPath()), database);
        EXPECT_TRUE(hinted(c.hint));
    }
}

TEST_F(ExpImpTest, ShortLinesTakeDefaultsAndABlankLineSkipsTheNext) {
    loadSample();
    importing("T Dairy\r\n"
              "I Milk\r\n"
              "\r\n"
              "I Skipped\r\n"
              "I Cream                         CRM  004 005 001.00 001.10 pint      \r\n");
    ASSERT_EQ(catalogueProblem(catalogue), "");
    // Dairy's header, Milk and Cream fill entries 0 to 2, and the end entry is at 3. The skipped
    // line has left no gap.
    ASSERT_EQ(catalogue.LastItem, 3);
    const ItemRec& milk = catalogue.Items[1];
    EXPECT_EQ(milk.description.trimmed(), "Milk");
    // A line that stops after the name takes its abbreviation from the name, 10 for both aisles,
    // and zero for the price and the unit.
    EXPECT_EQ(milk.abbreviation.trimmed(), "Milk");
    EXPECT_EQ(milk.aislea, 10);
    EXPECT_EQ(milk.aisleb, 10);
    EXPECT_EQ(milk.price, 0);
    EXPECT_EQ(milk.unit, 0);
    EXPECT_EQ(catalogue.Items[2].description.trimmed(), "Cream");
    // 001.10 is stored in hundredths as 110.
    EXPECT_EQ(catalogue.Items[2].price2, 110);

    const std::string aisle = "Aisle Number must be between 1 and 999\r\n    ";
    // After the question: the aisle notices of the two short lines, then the blank line's
    // description, aisle and kind notices and the skip of the line after it.
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"m182\r\nm174", aisle + "Dairy",
                                                       aisle + "Milk", "m172", aisle + "m199",
                                                       "m153", "m149"}));
}

TEST_F(ExpImpTest, UnitsAreAddedInOrderOfFirstAppearance) {
    loadSample();
    importing("T Hardware\r\n"
              "I Nails                         HARD 001 001 001.00 001.00 box       \r\n"
              "I Rope                          HARD 001 001 001.00 001.00 ft        \r\n"
              "I Screws                        HARD 001 001 001.00 001.00 box       \r\n"
              "I Glue                          HARD 001 001 001.00 001.00 tube      \r\n");
    // Four items name three different units. Unit 0 stays blank, so they are numbered from 1.
    ASSERT_EQ(catalogue.LastUnit, 3);
    EXPECT_EQ(catalogue.Units[1].trimmed(), "box");
    EXPECT_EQ(catalogue.Units[2].trimmed(), "ft");
    EXPECT_EQ(catalogue.Units[3].trimmed(), "tube");
    // Entry 3 is Screws, behind the header, Nails and Rope; its "box" finds the unit that Nails
    // added.
    EXPECT_EQ(catalogue.Items[3].unit, 1);
    EXPECT_EQ(maintenance.unitBox, (std::vector<std::string>{"m202", " ", "box", "ft", "tube"}));
}

TEST_F(ExpImpTest, ImportGivesUpAtTheFifthError) {
    catalogue.allocate(300, 1, 50); // room for two types
    std::string text = "T Type A\r\nI Item A\r\nT Type B\r\nI Item B\r\n";
    // Types C to G are five lines too many for the full table, one error for each.
    for (char name = 'C'; name <= 'G'; ++name)
        text += std::string("T Type ") + name + "\r\n";
    importing(text + "I Late\r\n");
    ASSERT_EQ(catalogueProblem(catalogue), "");
    EXPECT_EQ(catalogue.LastType, 1);
    // Adds one for each box with that text, since the comparison counts as 0 or 1.
    int full = 0;
    for (const auto& notice : noticeTexts())
        full += notice == "m154";
    EXPECT_EQ(full, 5);
    // The item after the fifth error was never read.
    EXPECT_EQ(catalogue.LastItem, 4);
    Catalogue reloaded;
    ASSERT_EQ(loadInto(reloaded), 0);
    EXPECT_EQ(tablesDifference(reloaded, catalogue), "");
}

} // namespace
} // namespace grocella::test
