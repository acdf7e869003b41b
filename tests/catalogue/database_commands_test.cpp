/*
 * Runs the database menu commands on files in the fixture's folder and checks the messages,
 * sounds, prompts, tables and file contents they leave. The fixture loads the sample, a test edits
 * the milk price, which leaves a pending notice, and then calls a command. What reached the disk
 * is judged by a second Database that loads the file into tables of its own, so an edit held only
 * in memory is not mistaken for a saved one. Replies to prompts come from prompts.answers, which
 * has to be filled before the command runs.
 */
#include <deque>
#include <filesystem>

#include <gtest/gtest.h>

#include "catalogue/db_fixture.h"

namespace grocella::test {
namespace {

class DatabaseCommandsTest : public ::testing::Test, public DbFixture {
protected:
    // The file must exist before DB_LOAD. The sounds are cleared last, so played.back() in a test
    // is a sound the test itself caused.
    DatabaseCommandsTest() {
        writeFile(dbPath(), sampleDatabase());
        database.DbCtl(DB_LOAD);
        sounds.SoundEvent(SoundEv::Initialise);
        sound.played.clear();
    }
    // One call is one notice, even when the price does not change. Entry 0 is the Dairy header, so
    // Milk is entry 1.
    void changeMilkPrice(std::int16_t price) {
        catalogue.Items[1].price = price;
        database.Changes("I", 1);
    }
    // Uses its own Catalogue and DbState, so the fixture's pending edits stay as they are. The
    // reporter is shared, so checks of the newest message go before this call.
    std::int16_t milkPriceInFile() {
        Catalogue fresh;
        fresh.allocate(300, 100, 50);
        DbState freshState;
        freshState.DbFile = freshState.DbLoadFile = dbPath();
        Database reader{fresh, freshState, reporter, sounds, files, clock, measure, pointer};
        reader.DbCtl(DB_LOAD);
        return fresh.Items[1].price;
    }
};

TEST_F(DatabaseCommandsTest, UpdateWritesAndIsRefusedInSingleListMode) {
    changeMilkPrice(111);
    commands.updateDatabase();
    EXPECT_EQ(milkPriceInFile(), 111);

    // Only the flag is set and the tables stay as they were, so the flag alone has to stop the
    // write: 222 stays in memory and the file keeps 111.
    catalogue.SingleListMode = true;
    changeMilkPrice(222);
    commands.updateDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "m382");
    EXPECT_EQ(sound.played.back(), "wave:GrocellaExclaim");
    EXPECT_EQ(milkPriceInFile(), 111);
}

TEST_F(DatabaseCommandsTest, WhatIsModeShowsDescriptionsOnly) {
    flags.WhatIsMode = true;
    // The pending change gives the commands something to write or discard, so one that did more
    // than describe itself would show in the checks after the loop.
    changeMilkPrice(333);
    const struct {
        void (DatabaseCommands::*command)();
        const char* description;
    } table[] = {{&DatabaseCommands::updateDatabase, "m441"},
                 {&DatabaseCommands::recoverToPriorDatabase, "m453"},
                 {&DatabaseCommands::singleTypeProcessing, "m455"},
                 {&DatabaseCommands::normalTypeItems, "m454"},
                 {&DatabaseCommands::fileMenuOpened, "m468"}};
    for (const auto& row : table) {
        (commands.*row.command)();
        EXPECT_EQ(reporter.MsgHistory()[0], row.description);
    }
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_FALSE(catalogue.SingleListMode);
    EXPECT_TRUE(state.tracking.DbChanged);
    EXPECT_EQ(milkPriceInFile(), 249);
}

TEST_F(DatabaseCommandsTest, FileMenuWritesAutomaticallyFromFiftyNotices) {
    // 48 notices with prices 0 to 47; the call after the loop makes 49, one short of the limit.
    for (int i = 0; i < 48; ++i)
        changeMilkPrice(static_cast<std::int16_t>(i));
    EXPECT_EQ(state.tracking.ChangeCount, 48);
    changeMilkPrice(49);
    commands.fileMenuOpened();
    EXPECT_EQ(milkPriceInFile(), 249) << "49 notices are not enough";

    // The fiftieth notice reaches the limit, but DevelopMode holds the write back without dropping
    // the notices. The next opening with the flag off therefore still writes the 50.
    changeMilkPrice(50);
    flags.DevelopMode = true;
    commands.fileMenuOpened();
    EXPECT_EQ(reporter.MsgHistory()[0], "...ByPassed");
    EXPECT_EQ(milkPriceInFile(), 249);

    flags.DevelopMode = false;
    commands.fileMenuOpened();
    EXPECT_EQ(reporter.MsgHistory()[0], "m323");
    EXPECT_EQ(milkPriceInFile(), 50);
    EXPECT_EQ(state.tracking.ChangeCount, 0);
}

TEST_F(DatabaseCommandsTest, RecoverReloadsABackupAndWritesItAtTheNextUpdate) {
    changeMilkPrice(100);
    commands.updateDatabase(); // M1 now holds the original, dbase the 1.00 milk
    changeMilkPrice(200);

    // M1 is offered first, so a single Yes picks it, and the pending price of 200 gives way to the
    // 249 stored there.
    prompts.answers = {MsgAnswer::Yes};
    commands.recoverToPriorDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "m363DBASEM1 ?");
    EXPECT_EQ(catalogue.Items[1].price, 249);
    EXPECT_TRUE(hinted("m397m364DBASEM1"));
    // DbChanged makes the next update write the recovered tables; DbBackedUp keeps that update
    // from rotating M1 into M2.
    EXPECT_TRUE(state.DbBackedUp);
    EXPECT_TRUE(state.tracking.DbChanged);
    const std::string m1 = readFile(dbPath() + "M1");

    commands.updateDatabase();
    EXPECT_EQ(milkPriceInFile(), 249);
    EXPECT_EQ(readFile(dbPath() + "M1"), m1) << "a recovery does not rotate the backups again";
}

TEST_F(DatabaseCommandsTest, RecoverAnsweredNoTwiceChangesNothing) {
    prompts.answers = {MsgAnswer::No, MsgAnswer::No};
    commands.recoverToPriorDatabase();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text, "m363DBASEM2 ?");
    EXPECT_EQ(reporter.MsgHistory()[0], "m381");
    EXPECT_EQ(catalogue.LastItem, 10);
}

TEST_F(DatabaseCommandsTest, ARecoverThatCannotLoadItsBackupChangesNothing) {
    // An empty M2, as the first update of a first run leaves it; M1 missing or damaged.
    changeMilkPrice(249);
    commands.updateDatabase();
    writeFile(dbPath() + "M2", "");
    // Answers are used in the order of the prompts, so No then Yes reaches M2. The failure text
    // carries the load result after m318: -1 for an empty file, 53 for an absent one, 901 for a
    // record of unknown kind.
    const struct {
        const char* name;
        std::string m1; // empty: no M1 file
        std::deque<int> answers;
        const char* failure;
    } cases[] = {
        {"empty M2", sampleDatabase(), {MsgAnswer::No, MsgAnswer::Yes}, "m318-1m319m364DBASEM2"},
        {"missing M1", "", {MsgAnswer::Yes}, "m318 53m319m364DBASEM1"},
        {"damaged M1",
         join({header("A", "B", 3, 3, 1), typeRec("Dairy", "DAIR", 1, 1, 2, 2),
               itemRec("Milk", "DAIR", 1, 1, 0, 100, 100), Rec().text(0, "Q")}),
         {MsgAnswer::Yes},
         "m318 901m319m364DBASEM1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error, so each case starts without M1 whatever
        // the case before left.
        std::filesystem::remove(dbPath() + "M1");
        if (!c.m1.empty())
            writeFile(dbPath() + "M1", c.m1);
        changeMilkPrice(123); // pending, not yet written
        // Copies from before the command, to show that a failed load alters neither the tables nor
        // the range of changes.
        const Catalogue before = catalogue;
        const ChangeTracking tracking = state.tracking;
        const std::string file = readFile(dbPath());

        prompts.answers = c.answers;
        commands.recoverToPriorDatabase();

        EXPECT_EQ(reporter.MsgHistory()[1], c.failure);
        EXPECT_EQ(reporter.MsgHistory()[0], "m605");
        EXPECT_EQ(tablesDifference(catalogue, before), "");
        EXPECT_EQ(state.tracking.ItemChgLow, tracking.ItemChgLow);
        EXPECT_EQ(state.tracking.ItemChgHigh, tracking.ItemChgHigh);
        EXPECT_TRUE(state.tracking.DbChanged);
        // A DbLoadFile left on the backup would send the next load to the wrong file.
        EXPECT_EQ(state.DbLoadFile, state.DbFile);
        EXPECT_EQ(readFile(dbPath()), file);

        // The pending change is still the one written, over the whole catalogue.
        commands.updateDatabase();
        EXPECT_EQ(milkPriceInFile(), 123);
        Catalogue reread;
        reread.allocate(300, 100, 50);
        DbState rereadState;
        rereadState.DbFile = rereadState.DbLoadFile = dbPath();
        Database reader{reread, rereadState, reporter, sounds, files, clock, measure, pointer};
        ASSERT_EQ(reader.DbCtl(DB_LOAD), 0);
        EXPECT_EQ(tablesDifference(reread, catalogue), "");
    }
}

TEST_F(DatabaseCommandsTest, AFailedReloadKeepsTheModeAndNothingIsWrittenAtTheNextUpdate) {
    changeMilkPrice(249);
    commands.updateDatabase();
    const std::string file = readFile(dbPath());
    std::filesystem::remove(dbPath() + "M1");
    prompts.answers = {MsgAnswer::Yes};
    commands.recoverToPriorDatabase();
    // The first update used up its notice. Had the failed recovery left one behind, this update
    // would write the file again.
    commands.updateDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "There are no changes for the Database");
    EXPECT_EQ(readFile(dbPath()), file);

    // Entering single-list mode on a file gone damaged stays in normal mode.
    writeFile(dbPath(), join({header("A", "B", 1, 1, 1), Rec().text(0, "Q")}));
    commands.singleTypeProcessing();
    EXPECT_FALSE(catalogue.SingleListMode);
    EXPECT_EQ(catalogue.LastItem, 10);
}

TEST_F(DatabaseCommandsTest, RecoveringAShorterBackupWithoutUnitsLeavesNoOldRecordBehind) {
    const std::string shorter =
        join({header("A", "B", 1, 1, 1), typeRec("Deli", "DELI", 4, 4, 2, 2),
              itemRec("Ham", "DELI", 4, 4, 0, 500, 450), marketRec('1', "Fresh Foods"),
              marketRec('2', "Corner Market"), unitRec(""), unitRec("", 'E')});
    // M1 is put there by hand. Its one type and one item replace the sample's three types, seven
    // items and three named units.
    writeFile(dbPath() + "M1", shorter);
    prompts.answers = {MsgAnswer::Yes};
    commands.recoverToPriorDatabase();
    ASSERT_EQ(catalogue.LastItem, 2);
    ASSERT_EQ(catalogue.LastUnit, 0);
    commands.updateDatabase();

    Catalogue reread;
    reread.allocate(300, 100, 50);
    DbState rereadState;
    rereadState.DbFile = rereadState.DbLoadFile = dbPath();
    Database reader{reread, rereadState, reporter, sounds, files, clock, measure, pointer};
    // A record left over from the longer file would show as an extra item or unit, or as a result
    // other than 0.
    ASSERT_EQ(reader.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(reread.LastItem, 2);
    EXPECT_EQ(reread.LastUnit, 0);
    EXPECT_EQ(tablesDifference(reread, catalogue), "");
}

TEST_F(DatabaseCommandsTest, SingleListModeRoundTrip) {
    changeMilkPrice(123);
    commands.singleTypeProcessing(); // writes pending changes first
    EXPECT_EQ(milkPriceInFile(), 123);
    EXPECT_TRUE(catalogue.SingleListMode);
    EXPECT_EQ(catalogue.Items[0].kind, ItemKind::ListHeader);
    EXPECT_TRUE(hinted("m397m411"));

    commands.singleTypeProcessing();
    EXPECT_EQ(reporter.MsgHistory()[0], "m327");
    EXPECT_EQ(sound.played.back(), "wave:GrocellaExclaim");

    // The way back brings the type headers again; a LastType of 2 means three types.
    commands.normalTypeItems();
    EXPECT_FALSE(catalogue.SingleListMode);
    EXPECT_EQ(catalogue.Items[0].kind, ItemKind::TypeHeader);
    EXPECT_EQ(catalogue.LastType, 2);
    EXPECT_EQ(reporter.MsgHistory()[0], "m397m410");

    commands.normalTypeItems();
    EXPECT_EQ(reporter.MsgHistory()[0], "m326");
}

TEST_F(DatabaseCommandsTest, DevelopmentCommands) {
    commands.openDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "m377");

    commands.newVersionOfDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "m377");
    // The date stamp follows the one-letter record kind, hence offset 1 and eleven characters.
    EXPECT_EQ(readFile(dbPath()).substr(1, 11), "Dec22261405");

    // After No the question is still the last box. After Yes the result box follows it.
    prompts.answers = {MsgAnswer::No};
    commands.createNewDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "Create new database master?");
    prompts.answers = {MsgAnswer::Yes};
    commands.createNewDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "Database Initialized with RC= 0");
    EXPECT_EQ(database.DbCtl(DB_LOAD), -1);

    writeFile(dbPath(), sampleDatabase());
    ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
    changeMilkPrice(77);
    // With the file gone the reload fails with 53, and the tables hold the only copy of the edit.
    std::filesystem::remove(dbPath());
    commands.openDatabase();
    EXPECT_EQ(reporter.MsgHistory()[1], "DBError of  53");
    EXPECT_EQ(reporter.MsgHistory()[0], "m605");
    EXPECT_EQ(catalogue.LastItem, 10);
    EXPECT_TRUE(state.tracking.DbChanged) << "the catalogue and its changes are kept";
}

} // namespace
} // namespace grocella::test
