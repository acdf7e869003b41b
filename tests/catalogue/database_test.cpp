/*
 * Checks how Database loads, updates, backs up and creates its file, often byte by byte, on files
 * built from 64-byte records. A typical test writes a file, loads it with DbCtl, edits the
 * catalogue tables directly, announces the edit with Changes and writes with Changes("P", 0), or
 * with DbCtl(DB_WRITE) where the result code matters. The lowest and highest index announced bound
 * the records that are rewritten. Failures are provoked by damaged bytes, by small tables or by a
 * save step made to fail, and are judged by what remains in the tables, the files and the pending
 * changes.
 */
#include "catalogue/db_fixture.h"

#include "catalogue/database.h"
#include "platform/file_errors.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string_view>

namespace grocella::test {
namespace {

// Starts without a database file: a test calls loadSample or writes its own bytes before it loads.
class DatabaseTest : public ::testing::Test, public DbFixture {
protected:
    // If the load fails, the ASSERT ends only this helper and the calling test runs on.
    void loadSample() {
        writeFile(dbPath(), sampleDatabase());
        ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    }
    // Inserts an item into the single list the way the maintenance operations do, with the
    // change notices that make the update rewrite the shifted tail.
    void insertItem(int at, int type, const std::string& name) {
        auto& items = catalogue.Items;
        // Copies from the end backwards, so no entry is overwritten before it has moved. The end
        // entry at LastItem moves too, so the table needs room for one more.
        for (int i = catalogue.LastItem; i >= at; --i)
            items[static_cast<std::size_t>(i) + 1] = items[static_cast<std::size_t>(i)];
        ItemRec item;
        item.kind = ItemKind::Item;
        item.description = name;
        item.abbreviation = "DAIR";
        item.aislea = 1;
        item.aisleb = 12;
        item.unit = 1;
        item.price = 125;
        item.price2 = 130;
        items[static_cast<std::size_t>(at)] = item;
        ++catalogue.LastItem;
        // The type that takes the item grows at its end and the later types move down by one. For
        // an item put at 3, Dairy goes from 1-3 to 1-4 and Produce from 5-6 to 6-7.
        catalogue.Types[static_cast<std::size_t>(type)].last++;
        for (int t = type + 1; t <= catalogue.LastType; ++t) {
            catalogue.Types[static_cast<std::size_t>(t)].first++;
            catalogue.Types[static_cast<std::size_t>(t)].last++;
        }
        ++state.header.items;
        // The two item notices span the range from the new item to the last entry. The unit
        // records lie behind the items in the file and move as well, so they need a notice of
        // their own.
        database.Changes("I", static_cast<std::int16_t>(at));
        database.Changes("I", catalogue.LastItem);
        database.Changes("U", catalogue.LastUnit);
    }
};

TEST_F(DatabaseTest, LoadsHandMadeFileIntoTheTables) {
    loadSample();
    EXPECT_EQ(catalogue.LastItem, 10);
    EXPECT_EQ(catalogue.LastType, 2);
    EXPECT_EQ(catalogue.LastUnit, 3);
    EXPECT_EQ(state.header.items, 10); // type header entries and items

    const char kinds[] = "TIIITIITIIE";
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(catalogue.Items[static_cast<std::size_t>(i)].kind, kinds[i]) << i;
    EXPECT_EQ(catalogue.Items[4].description.trimmed(), "Produce");
    const ItemRec& butter = catalogue.Items[2];
    EXPECT_EQ(butter.description.trimmed(), "Butter");
    EXPECT_EQ(butter.abbreviation.raw(), "DAIR");
    EXPECT_EQ(butter.aislea, 1);
    EXPECT_EQ(butter.aisleb, 12);
    EXPECT_EQ(butter.unit, 2);
    EXPECT_EQ(butter.price, 399);
    EXPECT_EQ(butter.price2, 415);

    // first and last follow from the record positions, not from the stored fields.
    const int expected[3][2] = {{1, 3}, {5, 6}, {8, 9}};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].first, expected[t][0]);
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].last, expected[t][1]);
    }
    EXPECT_EQ(catalogue.Types[1].abbreviation.raw(), "PROD");
    EXPECT_EQ(catalogue.Types[2].aisleb, 9);
    EXPECT_EQ(catalogue.Units[0].raw(), "          ");
    EXPECT_EQ(catalogue.Units[3].trimmed(), "dozen");
    EXPECT_EQ(catalogue.MarketNames[0], "Fresh Foods");
    EXPECT_EQ(catalogue.MarketNames[1], "Corner Market");
    EXPECT_EQ(catalogue.typesView.selected, 0);

    EXPECT_EQ(itemsWindowLine(catalogue, 0, "", ""), "***DAIRY***");
    // The end entry shows the text the caller passes in.
    EXPECT_EQ(itemsWindowLine(catalogue, 10, "", "end"), "end");

    // The load reports the version, the last update and the room left.
    EXPECT_TRUE(hinted("1.30 m108Dec0126m801015"));
    // Room is the table size less the last index: 100 - 2 types, 300 - 10 entries, 50 - 3 units.
    EXPECT_TRUE(hinted("m88 98/ 290/ 47"));
    // Bananas is the widest description: 7 characters of 120 twips make 840.
    EXPECT_TRUE(hinted("m122Bananasm87 840"));
    // The window is as wide as its widest line, "***PRODUCE***", and 300 twips more.
    EXPECT_EQ(observer.itemsWidth, 1560 + 300);
    EXPECT_EQ(observer.picksWidth, 1560 + 300 + 480);
    EXPECT_GE(observer.resets, 1);
}

TEST_F(DatabaseTest, TraceLevelTwoLogsEveryRecordTheLoadReads) {
    flags.TraceLevel2 = true;
    loadSample();
    const std::string log = readFile(folder.path() + "grocell22.log");
    // Descriptions are padded to 30 characters, so Dairy takes 25 blanks and Butter 24.
    const std::string blanks25(25, ' ');
    // The 7 is the count stored in the file's header, which leaves out the three type records. The
    // load counts them in, which gives the 10 seen in state.header.items.
    EXPECT_NE(log.find("Mast has  7 Items, and 3 Types\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("T Rcd Dairy" + blanks25 + "DAIR  1 12\r\n"), std::string::npos);
    EXPECT_NE(log.find("I Rcd Butter" + std::string(24, ' ') + "DAIR 1 12 2 399 415\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("U/M dozen     \r\n"), std::string::npos);
}

// Widths that do not follow the length, with a bound a little above them.
class UnevenMeasure final : public TextMeasure {
public:
    int textWidthTwips(const std::string& text) const override {
        // Only the descriptions count; the header and end lines are measured once each.
        if (text.find('*') == std::string::npos)
            ++measured;
        return width(text);
    }
    // The bound may not fall below the real width, or a wider description could be passed over
    // unmeasured. At 150 above it is loose: Bread is 500 wide, but its bound of 650 exceeds the
    // 640 of WWi.
    int widthBoundTwips(std::string_view text) const override { return width(text) + 150; }
    static int width(std::string_view text) {
        int twips = 0;
        for (const char c : text)
            twips += c == 'W' ? 300 : c == 'i' ? 40 : 100;
        return twips;
    }
    // Raised inside a const method, hence mutable.
    mutable int measured = 0;
};

TEST_F(DatabaseTest, TheWidestDescriptionIsFoundMeasuringOnlyThoseThatCouldBeWider) {
    // WWi and WiW are equally wide: the first of them is the widest.
    const char* names[] = {"Milk", "Wine", "iii", "WWi", "Bread", "WiW", "Eggs"};
    std::string bytes = join({header("A", "B", 1, 8, 1), typeRec("Mixed", "MIXD", 1, 1)});
    int widest = -1;
    std::string widestName;
    for (const char* name : names) {
        bytes += itemRec(name, "MIXD", 1, 1, 0, 0, 0);
        // Strictly greater, so WiW at 640 does not replace WWi at 640.
        if (UnevenMeasure::width(name) > widest) {
            widest = UnevenMeasure::width(name);
            widestName = name;
        }
    }
    writeFile(dbPath(), bytes + join({unitRec(""), unitRec("", 'E')}));

    // The end line gets asterisks so that UnevenMeasure leaves it out of its count.
    library.set(86, "***END***");
    UnevenMeasure uneven;
    Database reader{catalogue, state, reporter, sounds, files, clock, uneven, pointer};
    reader.setObserver(&observer);
    ASSERT_EQ(reader.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(widestName, "WWi");
    EXPECT_TRUE(hinted("m122" + widestName + "m87" + " " + std::to_string(widest)));
    // The type's header line is wider still.
    EXPECT_EQ(observer.itemsWidth, UnevenMeasure::width("***MIXED***") + 300);
    // In file order two names need no measuring: iii has a bound of 270 when Wine's 540 is already
    // known, and Eggs one of 550 when 640 is.
    EXPECT_LT(uneven.measured, static_cast<int>(std::size(names)));
}

TEST_F(DatabaseTest, TypesWithoutItemsSurviveAnUpdateAndAReload) {
    writeFile(dbPath(), join({header("A", "B", 2, 2, 1), typeRec("Dairy", "DAIR", 1, 1),
                              typeRec("Deli", "DELI", 2, 2), marketRec('1', "One"),
                              marketRec('2', "Two"), unitRec(""), unitRec("", 'E')}));
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    // With no items in Dairy, Deli's header entry is entry 1. An item notice for that entry is
    // what gets the type record written.
    catalogue.Types[1].aislea = 5;
    database.Changes("I", 1);
    database.Changes("P", 0);
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(catalogue.LastType, 1);
    EXPECT_EQ(catalogue.Types[1].aislea, 5);
}

TEST_F(DatabaseTest, ItemsWindowWidthCoversEveryLineInBothModes) {
    struct Case {
        bool singleList;
        std::string endText;
        std::string listHeaderText;
        int widestLine; // in characters
    };
    const Case cases[] = {
        {false, "m86", "m85", 13},                    // ***PRODUCE***
        {false, "***END OF THE LIST***", "m85", 21},  // the end line
        {true, "m86", "m85", 7},                      // Bananas: no type header lines
        {true, "m86", "***ALL ITEMS IN ONE LIST***", 27},
    };
    // Well above the widest case, 27 * 120 + 300 = 3540, so the cap does not interfere.
    state.ItemsWide = 10000;
    for (const Case& c : cases) {
        // Text 86 is the end line and 85 the header line of the single list. Both are set before
        // the load, because the load does the measuring.
        library.set(86, c.endText);
        library.set(85, c.listHeaderText);
        catalogue.SingleListMode = c.singleList;
        loadSample();
        EXPECT_EQ(observer.itemsWidth, c.widestLine * 120 + 300)
            << c.singleList << " " << c.endText << " " << c.listHeaderText;
    }
}

TEST_F(DatabaseTest, ALoadThatListsNothingKeepsTheItemsWindowWidth) {
    writeFile(dbPath(), join({header("A", "B", 0, 0, 1), unitRec(""), unitRec("", 'E')}));
    // The header counts no items, so there is no line to measure and the width stays as it was.
    database.DbCtl(DB_LOAD);
    EXPECT_EQ(observer.itemsWidth, -1);
}

TEST_F(DatabaseTest, ItemsWindowWidthIsCappedByItemsWide) {
    // Without the cap the sample would need 1560 + 300 = 1860 twips.
    state.ItemsWide = 1000;
    loadSample();
    EXPECT_EQ(observer.itemsWidth, 1000);
}

TEST_F(DatabaseTest, UpdateAfterInsertRewritesFromTheItemToTheUnitEnd) {
    loadSample();
    const std::string before = readFile(dbPath());
    // Yogurt goes in front of Eggs, the former entry 3. Entry i is record i + 2, counted from 1
    // with the header first, so the rewrite begins at record 5.
    insertItem(3, 0, "Yogurt");
    database.Changes("P", 0);

    const std::string after = readFile(dbPath());
    ASSERT_EQ(after.size(), before.size()); // the new unit end record covers the stale one
    // Record 2, Dairy, stays as it is although the type has grown: the load works out first and
    // last from the record positions, not from the stored fields.
    for (std::size_t n = 2; n <= 4; ++n)
        EXPECT_EQ(record(after, n), record(before, n)) << "untouched record " << n;

    const std::string expected =
        join({itemRec("Yogurt", "DAIR", 1, 12, 1, 125, 130), itemRec("Eggs", "DAIR", 1, 12, 3, 289, 275),
              typeRec("Produce", "PROD", 3, 2, 6, 7), itemRec("Apples", "PROD", 3, 2, 2, 149, 129),
              itemRec("Bananas", "PROD", 3, 2, 2, 59, 69), typeRec("Bakery", "BAKE", 7, 9, 9, 10),
              itemRec("Bread", "BAKE", 7, 9, 1, 279, 299), itemRec("Bagels", "BAKE", 7, 9, 0, 350, 325),
              marketRec('1', "Fresh Foods"), marketRec('2', "Corner Market"), unitRec(""),
              unitRec("each"), unitRec("lb"), unitRec("dozen"), unitRec("", 'E')});
    EXPECT_EQ(after.substr(4 * 64), expected);
    // The creation date and the version beside it stay, while the update date and the version at
    // offset 27 are new. The 11 counts types and items together, and the 4 counts blank unit 0
    // with the three named ones.
    EXPECT_EQ(record(after, 1), std::string(header("Jan05260930", "Dec22261405", 3, 11, 4))
                                    .replace(27, 4, "1.36"));
    // The counts of what was written: types Produce and Bakery, six items from Yogurt to Bagels,
    // four units.
    EXPECT_TRUE(hinted("m123 2 6 4"));
    EXPECT_TRUE(hinted("Database Update Completed Ok"));

    // The write used up the notices, so a second request finds nothing to do.
    database.Changes("P", 0);
    EXPECT_EQ(reporter.MsgHistory()[0], "There are no changes for the Database");

    // What was written loads back into the same tables.
    const auto written = catalogue.Items;
    const auto types = catalogue.Types;
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(catalogue.LastItem, 11);
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(catalogue.Items[static_cast<std::size_t>(i)].description,
                  written[static_cast<std::size_t>(i)].description);
    for (int t = 0; t <= 2; ++t) {
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].first, types[static_cast<std::size_t>(t)].first);
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].last, types[static_cast<std::size_t>(t)].last);
    }
}

TEST_F(DatabaseTest, ChangeWithoutShiftRewritesOnlyThatRecordMarketsAndHeader) {
    loadSample();
    const std::string before = readFile(dbPath());
    catalogue.Items[5].price = 199;
    // A single notice sets both ends of the range, so of the items only Apples is written: entry
    // 5, record 7.
    database.Changes("I", 5);
    database.Changes("P", 0);
    const std::string after = readFile(dbPath());
    EXPECT_EQ(record(after, 7), std::string(itemRec("Apples", "PROD", 3, 2, 2, 199, 129)));
    // Units are not rewritten without a unit change: records after the markets stay.
    EXPECT_EQ(after.substr(8 * 64), before.substr(8 * 64));
    EXPECT_TRUE(hinted("m123 0 1 0"));
}

TEST_F(DatabaseTest, FirstUpdateOfARunRotatesTheBackupsOnce) {
    loadSample();
    const std::string original = readFile(dbPath());
    catalogue.Items[1].price = 1;
    database.Changes("I", 1);
    database.Changes("P", 0);

    // No backup existed: M1 receives the database as it was, M2 is left empty, no box.
    EXPECT_EQ(readFile(dbPath() + "M1"), original);
    EXPECT_TRUE(files.exists(dbPath() + "M2"));
    EXPECT_EQ(readFile(dbPath() + "M2"), "");
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(hinted("m99"));
    EXPECT_TRUE(state.DbBackedUp);

    // Kept to prove further down that the second update did change the file.
    const std::string firstUpdate = readFile(dbPath());
    catalogue.Items[1].price = 2;
    database.Changes("I", 1);
    database.Changes("P", 0);
    EXPECT_EQ(readFile(dbPath() + "M1"), original) << "the rotation happens once a run";

    // The next run rotates again: M2 gets the previous M1, M1 the current database.
    DbState nextRun;
    // A new DbState stands for a new run: no backup has been made in it yet, while the files of
    // the first run remain.
    nextRun.DbFile = nextRun.DbLoadFile = dbPath();
    Database next{catalogue, nextRun, reporter, sounds, files, clock, measure, pointer};
    // Read before the next update, since this is the content M1 has to receive.
    const std::string current = readFile(dbPath());
    // The second update of the run was written, so M1 must show the run's last state.
    ASSERT_NE(current, firstUpdate);
    ASSERT_EQ(next.DbCtl(DB_LOAD), 0);
    catalogue.Items[1].price = 3;
    next.Changes("I", 1);
    next.Changes("P", 0);
    EXPECT_EQ(readFile(dbPath() + "M2"), original);
    EXPECT_EQ(readFile(dbPath() + "M1"), current);
    EXPECT_TRUE(hinted("m100"));
}

TEST_F(DatabaseTest, FailedWriteKeepsTheOldFileAndThePendingChanges) {
    loadSample();
    // With the backup already made, the update below has no rotation to do, so the failing step
    // falls in the save itself.
    database.DbCtl(DB_BACKUP);
    const std::string before = readFile(dbPath());
    catalogue.Items[1].price = 777;
    database.Changes("I", 1);

    files.failAtSaveStep(2, FileErr::DiskFull); // the write of the temporary file
    database.Changes("P", 0);
    EXPECT_EQ(readFile(dbPath()), before);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Database Update Had Error # 61");
    EXPECT_EQ(prompts.boxes[0].flags, 48);
    EXPECT_TRUE(state.tracking.DbChanged);
    EXPECT_EQ(state.tracking.ItemChgLow, 1);
    // The message with the written counts begins with m123, so no message may start that way.
    for (const std::string& line : reporter.MsgHistory())
        EXPECT_NE(line.rfind("m123", 0), 0u) << "a failed write is not reported as saved";

    database.Changes("P", 0); // the next update writes the same edits
    EXPECT_EQ(record(readFile(dbPath()), 3), std::string(itemRec("Milk", "DAIR", 1, 12, 1, 777, 239)));
    EXPECT_FALSE(state.tracking.DbChanged);
    EXPECT_TRUE(hinted("m123 0 1 0"));
}

TEST_F(DatabaseTest, UpdateStoppedBeforeTheRenameLeavesALoadableDatabase) {
    loadSample();
    database.DbCtl(DB_BACKUP);
    const std::string before = readFile(dbPath());
    insertItem(3, 0, "Yogurt");
    // Killed stands for the program ending at that step. Until the rename the new content is not
    // under the database's name, so the old bytes must still be there.
    files.failAtSaveStep(4, FileErr::DeviceIo, /*killed=*/true);
    database.Changes("P", 0);
    EXPECT_EQ(readFile(dbPath()), before);

    Catalogue fresh;
    fresh.allocate(300, 100, 50);
    DbState freshState;
    freshState.DbFile = freshState.DbLoadFile = dbPath();
    Database reader{fresh, freshState, reporter, sounds, files, clock, measure, pointer};
    EXPECT_EQ(reader.DbCtl(DB_LOAD), 0);
    // 10 and not 11: Yogurt did not reach the file.
    EXPECT_EQ(fresh.LastItem, 10);
}

struct LoadFailure {
    const char* name;
    std::string bytes;
    // Units come before items in this struct, while allocate takes items first, so the two sizes
    // change places in the call.
    std::int16_t maxUnits;
    std::int16_t maxItems;
    int result;
};

class DatabaseLoadFailureTest : public DatabaseTest,
                                public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(DatabaseLoadFailureTest, ReturnsItsResult) {
    const LoadFailure& failure = GetParam();
    // The tables are sized before the load, because the overflow results depend on the room there
    // is.
    catalogue.allocate(failure.maxItems, 100, failure.maxUnits);
    writeFile(dbPath(), failure.bytes);
    EXPECT_EQ(database.DbCtl(DB_LOAD), failure.result);
    // Whatever happened, the single list ends in its end entry.
    EXPECT_EQ(catalogue.Items[static_cast<std::size_t>(catalogue.LastItem)].kind, ItemKind::End);
}

// Two types with one item each make four entries and the end entry a fifth, too many for a table
// allocated for 3 items.
const std::string kTwoTypes = join({header("Jan05260930", "Dec01261015", 2, 2, 2),
                                    typeRec("Dairy", "DAIR", 1, 1), itemRec("Milk", "DAIR", 1, 1, 0, 0, 0),
                                    typeRec("Deli", "DELI", 2, 2), itemRec("Ham", "DELI", 2, 2, 0, 0, 0)});

// Cuts are given as whole 64-byte records plus a rest: 3 * 64 + 20 ends inside Butter and 14 * 64
// + 5 inside the first named unit. 18 * 64 + 30 is a cut as well, but behind the unit end record,
// where the load has stopped reading, so the result is 0. The lambda makes each name part of a
// test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, DatabaseLoadFailureTest,
    ::testing::Values(
        LoadFailure{"EmptyHeader", join({header("Jan05260930", "Jan05260930", 0, 0, 0),
                                         typeRec("Stale", "OLD ", 1, 1)}), 50, 300, -1},
        LoadFailure{"UnknownKind", join({header("A", "B", 1, 1, 1), typeRec("Dairy", "DAIR", 1, 1),
                                         Rec().text(0, "Q").text(1, "Bogus")}), 50, 300, 901},
        LoadFailure{"TooManyUnits", join({header("A", "B", 0, 1, 3), typeRec("Dairy", "DAIR", 1, 1),
                                          itemRec("Milk", "DAIR", 1, 1, 0, 0, 0), unitRec(""),
                                          unitRec("each"), unitRec("lb"), unitRec("")}), 2, 300, 902},
        LoadFailure{"ItemsOverflow", kTwoTypes, 50, 3, 9},
        LoadFailure{"CutInsideTheHeader", sampleDatabase().substr(0, 40), 50, 300, 903},
        LoadFailure{"CutInsideAnItem", sampleDatabase().substr(0, 3 * 64 + 20), 50, 300, 903},
        LoadFailure{"CutInsideTheUnits", sampleDatabase().substr(0, 14 * 64 + 5), 50, 300, 903},
        LoadFailure{"CutAfterTheUnitEnd", sampleDatabase().substr(0, 18 * 64 + 30), 50, 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, MissingFileIsNotFound) {
    EXPECT_EQ(database.DbCtl(DB_LOAD), FileErr::NotFound);
    // An empty catalogue has LastItem 0, the index of its end entry, but LastType -1, because 0
    // would mean one type.
    EXPECT_EQ(catalogue.LastItem, 0);
    EXPECT_EQ(catalogue.LastType, -1);
}

TEST_F(DatabaseTest, EmptyDatabaseLeavesJustTheEndEntry) {
    // A header that counts no items, and a file without even a header.
    for (const std::string& bytes :
         {join({header("Jan05260930", "Jan05260930", 0, 0, 0), typeRec("Stale", "OLD ", 1, 1),
                itemRec("Old", "OLD ", 0, 0, 0, 0, 0)}),
          std::string()}) {
        // The first file still has records behind its header. The header's count of zero decides,
        // so they are not loaded.
        writeFile(dbPath(), bytes);
        EXPECT_EQ(database.DbCtl(DB_LOAD), -1);
        EXPECT_EQ(catalogue.LastItem, 0);
        EXPECT_EQ(catalogue.Items[0].kind, ItemKind::End);
        EXPECT_EQ(catalogue.LastType, -1);
    }
}

TEST_F(DatabaseTest, ACatalogueLoadedOnlyInPartIsNeverWrittenOverItsFile) {
    // The record of unknown kind stands between Milk and Eggs, so the load stops with Eggs unread,
    // and writing these tables back would lose it.
    const std::string damaged =
        join({header("A", "B", 1, 2, 1), typeRec("Dairy", "DAIR", 1, 1, 2, 2),
              itemRec("Milk", "DAIR", 1, 1, 0, 100, 100), Rec().text(0, "Q"),
              itemRec("Eggs", "DAIR", 1, 1, 0, 200, 200)});
    writeFile(dbPath(), damaged);
    ASSERT_EQ(database.DbCtl(DB_LOAD), 901);
    catalogue.Items[1].price = 150;
    database.Changes("I", 1);

    database.Changes("P", 0);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m606");
    EXPECT_EQ(readFile(dbPath()), damaged);
    EXPECT_FALSE(std::filesystem::exists(dbPath() + "M1")) << "no backup rotation either";
    // The write is refused but the edit is not dropped: its notice stays pending.
    EXPECT_TRUE(state.tracking.DbChanged);
    EXPECT_EQ(state.LastWriteResult, DbResult::WriteRefused);

    // Once the file loads whole again, the catalogue is written as usual.
    writeFile(dbPath(), sampleDatabase());
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    catalogue.Items[1].price = 150;
    database.Changes("I", 1);
    database.Changes("P", 0);
    EXPECT_EQ(state.LastWriteResult, 0);
    EXPECT_NE(readFile(dbPath()), sampleDatabase());
}

TEST_F(DatabaseTest, ACutFileSaysHowManyRecordsWereReadAndIsNeverWrittenOver) {
    // Cut in the middle of Butter, the fourth record.
    const std::string cut = sampleDatabase().substr(0, 3 * 64 + 20);
    writeFile(dbPath(), cut);
    EXPECT_EQ(database.DbCtl(DB_LOAD), DbResult::Damaged);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // The 3 counts the whole records that were read: the header, Dairy and Milk.
    EXPECT_EQ(prompts.boxes[0].text, "m607 3");
    EXPECT_EQ(prompts.boxes[0].flags, 48);
    EXPECT_EQ(catalogue.LastItem, 2); // Dairy and Milk, then the end entry
    EXPECT_EQ(catalogueProblem(catalogue), "");

    catalogue.Items[1].price = 150;
    database.Changes("I", 1);
    database.Changes("P", 0);
    EXPECT_EQ(prompts.boxes.back().text, "m606");
    EXPECT_EQ(readFile(dbPath()), cut);
    EXPECT_TRUE(state.tracking.DbChanged);
}

TEST_F(DatabaseTest, OverflowShowsMessage105AndLeavesAnEmptyCatalogue) {
    catalogue.allocate(3, 100, 50);
    writeFile(dbPath(), kTwoTypes);
    EXPECT_EQ(database.DbCtl(DB_LOAD), 9);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m105");
    EXPECT_EQ(prompts.boxes[0].flags, 48);
    // Unlike a cut file, which keeps the entries read so far, an overflow leaves nothing but the
    // end entry.
    EXPECT_EQ(catalogue.LastItem, 0);
    EXPECT_EQ(catalogue.LastType, -1);
}

TEST_F(DatabaseTest, AnItemBeforeAnyTypeIsADamagedFileNotAFullCatalogue) {
    writeFile(dbPath(),
              join({header("A", "B", 1, 2, 1), marketRec('1', "One"),
                    itemRec("Milk", "DAIR", 1, 1, 0, 0, 0), typeRec("Dairy", "DAIR", 1, 1)}));
    EXPECT_EQ(database.DbCtl(DB_LOAD), DbResult::BadRecordKind);
    // Milk arrives while there is no type to put it under. The hint names the item, and no box
    // appears, unlike the m105 of a full table.
    EXPECT_TRUE(hinted("m621Milk"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(catalogue.LastItem, 0);
    EXPECT_EQ(catalogue.LastType, -1);
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

TEST_F(DatabaseTest, BlankUnitNamesAreSkippedAndMissingUnitsAreTolerated) {
    // The blank between each and lb takes no index, so lb becomes unit 2 and not 3. The unit end
    // record keeps the stale one behind it from being read.
    writeFile(dbPath(), join({header("A", "B", 1, 1, 3), typeRec("Dairy", "DAIR", 1, 1),
                              itemRec("Milk", "DAIR", 1, 1, 0, 0, 0), unitRec(""), unitRec("each"),
                              unitRec(""), unitRec("lb"), unitRec("", 'E'), unitRec("stale")}));
    EXPECT_EQ(database.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(catalogue.LastUnit, 2);
    EXPECT_EQ(catalogue.Units[2].trimmed(), "lb");

    // A file that ends without any unit record, not even the end record, still loads with 0, and
    // blank unit 0 is then the last.
    writeFile(dbPath(), join({header("A", "B", 1, 1, 0), typeRec("Dairy", "DAIR", 1, 1),
                              itemRec("Milk", "DAIR", 1, 1, 0, 0, 0)}));
    EXPECT_EQ(database.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(catalogue.LastUnit, 0);
    EXPECT_EQ(catalogue.LastItem, 2);
}

TEST_F(DatabaseTest, TypeHeaderWithoutItsTypeStopsTheWriteWith910) {
    loadSample();
    database.DbCtl(DB_BACKUP);
    const std::string before = readFile(dbPath());
    catalogue.Types[1].first = 40; // Produce's header entry no longer matches a type
    catalogue.Items[7].kind = 'Z'; // not reached: the write stops first
    database.Changes("I", 0);
    database.Changes("I", 9);
    // Dairy and its items lie before Produce in the range 0 to 9, so the write is under way when
    // it stops with 910. None of it may show in the file.
    EXPECT_EQ(database.DbCtl(DB_WRITE), 910);
    EXPECT_TRUE(hinted("m104Produce"));
    EXPECT_EQ(readFile(dbPath()), before);
}

TEST_F(DatabaseTest, EntriesOfOtherKindsAreWrittenAsItems) {
    loadSample();
    database.DbCtl(DB_BACKUP);
    catalogue.Items[2].kind = 'Z';
    database.Changes("I", 2);
    EXPECT_EQ(database.DbCtl(DB_WRITE), 0);
    // Entry 2 is the fourth record and starts at 3 * 64. The odd kind is stored as it stands and
    // the result is still 0, so only the hint and the beep tell of it.
    EXPECT_EQ(readFile(dbPath()).substr(3 * 64, 1), "Z");
    EXPECT_TRUE(hinted("m120Z Butter"));
    EXPECT_EQ(sound.played.back(), "beep");
}

TEST_F(DatabaseTest, BadRequestIs900) { EXPECT_EQ(database.DbCtl(6), 900); }

struct BackupFailure {
    int step; // 1 renames M1 to M2, 2 links the database under a temporary name, 3 renames it to M1
    const char* hint;
    // Contents expected after the failure. An empty string also stands for a file that is not
    // there.
    const char* m1;
    const char* m2;
};

TEST_F(DatabaseTest, AFailedBackupStepIsReportedWithItsNumberAndTheWriteGoesOn) {
    // Step 1 fails before anything has moved, so both backups stay. At steps 2 and 3 the rename
    // has already put M1 in place of M2, and M1 is gone. The 70 is the number of PermissionDenied.
    const BackupFailure failures[] = {{1, "m107 70", "previous", "older"},
                                      {2, "m121 70", "", "previous"},
                                      {3, "m121 70", "", "previous"}};
    for (const BackupFailure& failure : failures) {
        SCOPED_TRACE(failure.step);
        loadSample();
        // The pass before has set this flag. Without the reset there would be no rotation, and the
        // failing step would fall in the save instead.
        state.DbBackedUp = false;
        writeFile(dbPath() + "M1", "previous");
        writeFile(dbPath() + "M2", "older");
        prompts.boxes.clear();
        // A price of its own for each pass, 701 to 703, so the record read back must come from
        // this pass.
        catalogue.Items[1].price = static_cast<std::int16_t>(700 + failure.step);
        database.Changes("I", 1);

        files.failAtSaveStep(failure.step, FileErr::PermissionDenied);
        database.Changes("P", 0);
        EXPECT_TRUE(hinted(failure.hint));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, "m368\r\nm367 70");
        EXPECT_EQ(readFile(dbPath() + "M1"), failure.m1);
        EXPECT_EQ(readFile(dbPath() + "M2"), failure.m2);
        EXPECT_EQ(record(readFile(dbPath()), 3),
                  std::string(itemRec("Milk", "DAIR", 1, 12, 1, catalogue.Items[1].price, 239)));
        // Set even though the backup failed, so the rotation is not tried again in this run.
        EXPECT_TRUE(state.DbBackedUp);
        // The database and its two backups have no dot in their names, so a dot marks a temporary
        // file that was left behind.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find('.'), std::string::npos)
                << "left behind: " << entry.path();
    }
}

TEST_F(DatabaseTest, AFirstUpdateStoppedAtAnyStepLeavesALoadableDatabaseAndSaneBackups) {
    auto prepare = [&] {
        // New files, not rewritten ones: a stopped update can leave M1 a second name of the
        // database.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        writeFile(dbPath() + "M1", "previous");
        writeFile(dbPath() + "M2", "older");
        loadSample();
        state.DbBackedUp = false;
        catalogue.Items[1].price = 1;
        database.Changes("I", 1);
    };
    const std::string original = sampleDatabase();
    prepare();
    // An update without a failure counts the save steps first, so the loop below covers each of
    // them even if their number changes.
    const int before = files.saveSteps();
    database.Changes("P", 0);
    const int steps = files.saveSteps() - before;
    const std::string updated = readFile(dbPath());
    ASSERT_EQ(readFile(dbPath() + "M1"), original);
    ASSERT_EQ(readFile(dbPath() + "M2"), "previous");

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        prepare();
        // The step is counted from this call, not from the start of the test.
        files.failAtSaveStep(step, FileErr::DeviceIo, /*killed=*/true);
        database.Changes("P", 0);

        const std::string db = readFile(dbPath());
        const std::string m1 = readFile(dbPath() + "M1");
        const std::string m2 = readFile(dbPath() + "M2");
        // The database is either wholly old or wholly new; a mixture of the two would fail here.
        EXPECT_TRUE(db == original || db == updated);
        Catalogue fresh;
        EXPECT_EQ(loadInto(fresh), 0);
        // M2 is the older backup or has taken M1's; M1 is its own, gone or the database.
        if (m2 == "older") {
            EXPECT_EQ(m1, "previous");
        } else {
            EXPECT_EQ(m2, "previous");
        }
        EXPECT_TRUE(m1 == "previous" || m1.empty() || m1 == original) << m1;
        // Once M1 holds the database, its former content must already be in M2, or the rotation
        // would have lost a backup.
        if (m1 == original) {
            EXPECT_EQ(m2, "previous");
        }
    }
}

TEST_F(DatabaseTest, CreateWritesOnlyAFreshHeader) {
    loadSample();
    const std::string before = readFile(dbPath());
    database.Changes("I", 3);
    EXPECT_EQ(database.DbCtl(DB_CREATE), 0);
    const std::string after = readFile(dbPath());
    // The header spelled out by offset: the kind, the creation date and version, the update date
    // at 16 and version at 27, then three 16-bit counts, all 0.
    EXPECT_EQ(record(after, 1), std::string(Rec().text(0, "M").text(1, "Dec22261405").text(12, "1.36")
                                                .text(16, "Dec22261405").text(27, "1.36")
                                                .i16(31, 0).i16(33, 0).i16(35, 0)));
    // Only the first 64 bytes are new and the old records stay behind them. With counts of 0 the
    // load below still finds an empty database.
    EXPECT_EQ(after.substr(64), before.substr(64));
    EXPECT_FALSE(state.tracking.DbChanged);
    EXPECT_EQ(reporter.MsgHistory()[0], "m114Dec22261405  1.36");
    EXPECT_EQ(database.DbCtl(DB_LOAD), -1);
}

TEST_F(DatabaseTest, NewVersionKeepsTheCounts) {
    loadSample();
    EXPECT_EQ(database.DbCtl(DB_NEWVERSION), 0);
    // Both dates and both versions take the new stamp, while an ordinary update keeps the creation
    // pair. The 10 is the load's count of types and items together.
    EXPECT_EQ(record(readFile(dbPath()), 1),
              std::string(header("Dec22261405", "Dec22261405", 3, 10, 4)).replace(12, 4, "1.36").replace(27, 4, "1.36"));
}

TEST_F(DatabaseTest, SingleListModeSortsAllItemsAndGroupsThemByFirstLetter) {
    writeFile(dbPath(), sampleDatabase());
    // Set before the load, because the load does the sorting.
    catalogue.SingleListMode = true;
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(catalogue.Items[0].kind, ItemKind::ListHeader);
    EXPECT_EQ(catalogue.Items[0].description.trimmed(), "Single List");
    const char* order[] = {"Apples", "Bagels", "Bananas", "Bread", "Butter", "Eggs", "Milk"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(catalogue.Items[static_cast<std::size_t>(i) + 1].description.trimmed(), order[i]);
    // The prices have to move with the names: 350 belongs to Bagels.
    EXPECT_EQ(catalogue.Items[2].price, 350);
    EXPECT_EQ(catalogue.LastItem, 8);
    EXPECT_EQ(catalogue.Items[8].kind, ItemKind::End);
    ASSERT_EQ(catalogue.LastType, 3); // A, B, E, M
    // As in normal mode, first is one past the entry that opens the group. Bagels at entry 2 opens
    // B, which gives 3, and Milk at entry 7 gives 8.
    EXPECT_EQ(catalogue.Types[1].first, 3);
    EXPECT_EQ(typesWindowLine(catalogue, 1), "Bagels");
    EXPECT_EQ(catalogue.Types[3].first, 8);
    EXPECT_EQ(catalogue.LastUnit, 3);
    EXPECT_TRUE(hinted("m116"));
}

TEST(ChangesTest, TracksLowAndHighAndCountsNotices) {
    // Nothing is loaded here, since the notices only touch the tracking in the state.
    DbFixture f;
    // Letters of either case are accepted. Item 7 is announced before 3, so the low mark has to
    // move down while the high mark stays.
    f.database.Changes("i", 7);
    f.database.Changes("I", 3);
    f.database.Changes("T", 2);
    f.database.Changes("u", 4);
    EXPECT_EQ(f.state.tracking.ItemChgLow, 3);
    EXPECT_EQ(f.state.tracking.ItemChgHigh, 7);
    EXPECT_EQ(f.state.tracking.TypeChgLow, 2);
    EXPECT_EQ(f.state.tracking.UnitChgHigh, 4);
    EXPECT_EQ(f.state.tracking.ChangeCount, 4);

    f.database.Changes("Q", 0);
    EXPECT_TRUE(f.prompts.boxes.empty()) << "developer messages need trace level 1";
    f.flags.TraceLevel1 = true;
    f.database.Changes("Q", 0);
    ASSERT_EQ(f.prompts.boxes.size(), 1u);
    EXPECT_EQ(f.prompts.boxes[0].text, "Bad Case in Changes");

    // The x request drops the pending changes. 32767 and -1 form the empty range, so the first
    // notice after it sets both the low and the high mark.
    f.database.Changes("x", 0);
    EXPECT_FALSE(f.state.tracking.DbChanged);
    EXPECT_EQ(f.state.tracking.ItemChgLow, 32767);
    EXPECT_EQ(f.state.tracking.ItemChgHigh, -1);
    EXPECT_EQ(f.state.tracking.ChangeCount, 0);
}

} // namespace
} // namespace grocella::test
