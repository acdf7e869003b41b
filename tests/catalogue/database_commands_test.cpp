#include "catalogue/db_fixture.h"

#include <gtest/gtest.h>

namespace grocella::test {
namespace {

class DatabaseCommandsTest : public ::testing::Test, public DbFixture {
protected:
    DatabaseCommandsTest() {
        writeFile(dbPath(), sampleDatabase());
        database.DbCtl(DB_LOAD);
        sounds.SoundEvent(SoundEv::Initialise);
        sound.played.clear();
    }
    void changeMilkPrice(std::int16_t price) {
        catalogue.Items[1].price = price;
        database.Changes("I", 1);
    }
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

    catalogue.SingleListMode = true;
    changeMilkPrice(222);
    commands.updateDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "m382");
    EXPECT_EQ(sound.played.back(), "wave:GrocellaExclaim");
    EXPECT_EQ(milkPriceInFile(), 111);
}

TEST_F(DatabaseCommandsTest, WhatIsModeShowsDescriptionsOnly) {
    flags.WhatIsMode = true;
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
    for (int i = 0; i < 48; ++i)
        changeMilkPrice(static_cast<std::int16_t>(i));
    EXPECT_EQ(state.tracking.ChangeCount, 48);
    changeMilkPrice(49);
    commands.fileMenuOpened();
    EXPECT_EQ(milkPriceInFile(), 249) << "49 notices are not enough";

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

    prompts.answers = {MsgAnswer::Yes};
    commands.recoverToPriorDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "m363DBASEM1 ?");
    EXPECT_EQ(catalogue.Items[1].price, 249);
    EXPECT_TRUE(hinted("m397m364DBASEM1"));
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

TEST_F(DatabaseCommandsTest, RecoverFromAMissingBackupReportsTheFailure) {
    prompts.answers = {MsgAnswer::No, MsgAnswer::Yes};
    commands.recoverToPriorDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "m318 53m319m364DBASEM2");
    EXPECT_EQ(state.DbLoadFile, state.DbFile);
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
    EXPECT_EQ(readFile(dbPath()).substr(1, 11), "Dec22261405");

    prompts.answers = {MsgAnswer::No};
    commands.createNewDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "Create new database master?");
    prompts.answers = {MsgAnswer::Yes};
    commands.createNewDatabase();
    EXPECT_EQ(prompts.boxes.back().text, "Database Initialized with RC= 0");
    EXPECT_EQ(database.DbCtl(DB_LOAD), -1);

    std::filesystem::remove(dbPath());
    commands.openDatabase();
    EXPECT_EQ(reporter.MsgHistory()[0], "DBError of  53");
}

} // namespace
} // namespace grocella::test
