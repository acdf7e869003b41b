/*
 * Builds short records of file calls by hand, runs them through explore, replacedVersions and
 * everythingOnDisk, and compares the folders that come back with those a power loss may leave. The
 * parameterised cases look at one file, dbase, which starts as inode 1 holding Old; a new file
 * there is inode 2, and the contents found are turned into short names so that sets of them can be
 * compared. The separate tests after them cover new folders, a file saved twice, reused inode
 * numbers, sampling, the texts of lost calls and the reading of a record from text.
 */
#include <set>

#include <gtest/gtest.h>

#include "crash_states.h"

namespace grocella::crash {
namespace {

using Kind = FsCall::Kind;

// Writes and truncations leave both names empty, since explore finds their file by inode; to
// matters for a rename or link alone.
FsCall make(Kind kind, std::uint64_t inode, std::string name = {}, std::string to = {}) {
    FsCall call;
    call.kind = kind;
    call.inode = inode;
    call.name = std::move(name);
    call.to = std::move(to);
    return call;
}
FsCall written(std::uint64_t inode, std::uint64_t offset, std::string bytes) {
    FsCall call = make(Kind::Write, inode);
    call.offset = offset;
    call.bytes = std::move(bytes);
    return call;
}
FsCall truncated(std::uint64_t inode, std::uint64_t length) {
    FsCall call = make(Kind::Truncate, inode);
    call.offset = length;
    return call;
}
// The name must be ".", which is the folder explore works out for a name without a slash; a sync
// of another folder would leave those creates and renames unsynced.
FsCall folderSync() {
    return make(Kind::SyncFolder, 0, ".");
}

// With 13 bytes this is shorter than a page, so any part of New that lands at offset 0 covers it
// and no mix of old and new bytes can arise.
const std::string Old = "old catalogue";
// One and a half pages, 6144 bytes: a write of it at 0 has one page boundary inside, at 4096, and
// so three ways to land: whole, lost or cut to FirstPage.
const std::string New = std::string(kPageSize, 'a') + std::string(kPageSize / 2, 'b');
const std::string FirstPage = New.substr(0, kPageSize);
const std::string Zeros = std::string(kPageSize, '\0') + New.substr(kPageSize);

std::string named(const std::string& bytes) {
    if (bytes == Old)
        return "old";
    if (bytes == New)
        return "new";
    if (bytes == FirstPage)
        return "first page";
    if (bytes == Zeros)
        return "zeros, second page";
    if (bytes.empty())
        return "empty";
    // Unexpected contents show up in a failure message by their size, not as thousands of raw
    // bytes.
    return std::to_string(bytes.size()) + " other bytes";
}

// What "dbase" holds in each state, named; "missing" where it is gone.
std::set<std::string> dbaseStates(const std::vector<FsCall>& calls) {
    FsRecord record;
    record.before = {{1, "dbase", Old}};
    record.calls = calls;
    std::set<std::string> seen;
    for (const CrashState& state : explore(record).states) {
        const auto it = state.files.find("dbase");
        seen.insert(it == state.files.end() ? "missing" : named(it->second));
    }
    return seen;
}

struct SaveCase {
    const char* what;
    std::vector<FsCall> calls;
    std::set<std::string> dbase;
};

class SaveStatesTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveStatesTest, LeavesTheFileAsAPowerLossMay) {
    EXPECT_EQ(dbaseStates(GetParam().calls), GetParam().dbase) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveStatesTest,
    ::testing::Values(
        // Temporary file synced, renamed, folder synced: the old or the new file only, though
        // the rename may land while the temporary's own name is lost.
        SaveCase{"safe",
                 {make(Kind::Create, 2, "dbase.tmp"), written(2, 0, New), make(Kind::Sync, 2),
                  make(Kind::Rename, 2, "dbase.tmp", "dbase"), folderSync()},
                 {"old", "new"}},
        // Without the file's sync the rename may reach the disk before the bytes do, whole,
        // cut at the page boundary, or not at all.
        SaveCase{"rename before the data",
                 {make(Kind::Create, 2, "dbase.tmp"), written(2, 0, New),
                  make(Kind::Rename, 2, "dbase.tmp", "dbase"), folderSync()},
                 {"old", "new", "first page", "empty"}},
        // Written over in place: the truncation and the write land or not, each on its own.
        SaveCase{"in place",
                 {make(Kind::Open, 1, "dbase"), truncated(1, 0), written(1, 0, New)},
                 {"old", "new", "first page", "empty"}},
        // Deleted first and made again: the delete may land without the new name, and the
        // name before the bytes.
        SaveCase{"delete and make again",
                 {make(Kind::Unlink, 1, "dbase"), make(Kind::Create, 2, "dbase"),
                  written(2, 0, New), make(Kind::Sync, 2), folderSync()},
                 {"old", "new", "missing", "empty", "first page"}},
        // A write past the end of what reached the disk leaves zeros before it.
        SaveCase{"second page only",
                 {make(Kind::Create, 2, "dbase.tmp"), written(2, 0, FirstPage),
                  written(2, kPageSize, New.substr(kPageSize)),
                  make(Kind::Rename, 2, "dbase.tmp", "dbase"), folderSync(), make(Kind::Sync, 2)},
                 {"old", "new", "first page", "empty", "zeros, second page"}}),
    [](const ::testing::TestParamInfo<SaveCase>& info) {
        // gtest takes letters, digits and underscores in these names, so "rename before the data"
        // becomes rename_before_the_data. Two cases must not differ in spaces or punctuation
        // alone, or their names would clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(CrashStatesTest, AFileInANewFolderIsThereOnlyOnceTheFolderIsSyncedIntoItsParent) {
    FsRecord record;
    // The sync of data makes the create durable, but the mkdir changes ".", the parent, and so is
    // the one call still unsynced at the end.
    record.calls = {make(Kind::MakeFolder, 0, "data"), make(Kind::Create, 1, "data/dbase"),
                    written(1, 0, "new"), make(Kind::Sync, 1), make(Kind::SyncFolder, 0, "data")};
    // A folder already found at an earlier point is listed again for the last one, so this filter
    // gets the full set. The record is captured by reference, so the second use sees the sync
    // added in between.
    auto lastStates = [&record] {
        std::set<FolderState> states;
        for (const CrashState& state : explore(record).states)
            if (state.crashPoint == record.calls.size())
                states.insert(state.files);
        return states;
    };
    // With the mkdir lost there is no folder to reach data/dbase through, so the state is empty
    // although the file's bytes and name are on disk.
    EXPECT_EQ(lastStates(), (std::set<FolderState>{{}, {{"data/dbase", "new"}}}));
    record.calls.push_back(folderSync());
    EXPECT_EQ(lastStates(), (std::set<FolderState>{{{"data/dbase", "new"}}}));
}

TEST(CrashStatesTest, AFileSavedTwiceHasTheVersionBetweenAsAWholeVersion) {
    FsRecord record;
    record.before = {{1, "grocella.ini", "old"}};
    // Each round syncs a temporary under its own inode and renames it over the ini. "old" is not
    // among the versions, because no rename of the record put it there.
    for (std::uint64_t inode : {2, 3}) {
        const std::string bytes = inode == 2 ? "between" : "new";
        record.calls.push_back(make(Kind::Create, inode, "grocella.ini.tmp"));
        record.calls.push_back(written(inode, 0, bytes));
        record.calls.push_back(make(Kind::Sync, inode));
        record.calls.push_back(make(Kind::Rename, inode, "grocella.ini.tmp", "grocella.ini"));
    }
    // Written in place, a file has no whole version on the way.
    record.calls.push_back(make(Kind::Open, 3, "grocella.ini"));
    record.calls.push_back(truncated(3, 0));
    EXPECT_EQ(replacedVersions(record),
              (std::map<std::string, std::set<std::string>>{{"grocella.ini", {"between", "new"}}}));
}

TEST(CrashStatesTest, AReusedInodeNumberIsANewFile) {
    // The rename frees M2's inode and the next temporary gets its number; a crash before the
    // temporary's name lands must not give M2 the temporary's (empty) bytes.
    FsRecord record;
    record.before = {{5, "dbaseM2", "older"}, {6, "dbaseM1", "old"}};
    record.calls = {make(Kind::Rename, 6, "dbaseM1", "dbaseM2"), folderSync(),
                    make(Kind::Create, 5, "dbaseM1.tmp"), written(5, 0, "new")};
    std::set<std::string> m2;
    // Kept or lost, the rename leaves some file under dbaseM2, so at would throw here if a state
    // had dropped the name.
    for (const CrashState& state : explore(record).states)
        m2.insert(state.files.at("dbaseM2"));
    EXPECT_EQ(m2, (std::set<std::string>{"older", "old"}));
    EXPECT_EQ(everythingOnDisk(record), (FolderState{{"dbaseM2", "old"}, {"dbaseM1.tmp", "new"}}));
}

TEST(CrashStatesTest, ManyUnsyncedCallsAreSampledTheSameWayEachRun) {
    FsRecord record;
    for (std::uint64_t i = 1; i <= 14; ++i) {
        record.calls.push_back(make(Kind::Create, i, "file" + std::to_string(i)));
        record.calls.push_back(written(i, 0, "x"));
    }
    ExploreBounds bounds;
    bounds.exhaustiveLimit = 4096;
    bounds.sampledStates = 100;
    const Exploration first = explore(record, bounds);
    const Exploration second = explore(record, bounds);
    // k unsynced calls of two ways each after call k: more than 4096 states from call 13 on.
    EXPECT_EQ(first.crashPoints, 29u);
    // The 28 calls give 29 points, counting the one before the first call. After call 12 there are
    // exactly 4096 combinations, still within the limit; points 13 to 28 exceed it, which makes
    // 16.
    EXPECT_EQ(first.sampledPoints, 16u);
    // The loop indexes both lists together, so unequal lengths must end the test here.
    ASSERT_EQ(first.states.size(), second.states.size());
    for (std::size_t i = 0; i < first.states.size(); ++i)
        EXPECT_EQ(first.states[i].files, second.states[i].files);
}

TEST(CrashStatesTest, AStateNamesTheCallsThatDidNotLandWhole) {
    FsRecord record;
    record.before = {{1, "dbase", Old}};
    record.calls = {make(Kind::Create, 2, "dbase.tmp"), written(2, 0, New),
                    make(Kind::Rename, 2, "dbase.tmp", "dbase")};
    for (const CrashState& state : explore(record).states) {
        // The first such state has the create and the rename whole and just the write cut. The
        // same folder with the create lost too comes later and is dropped as a duplicate, so lost
        // has a single entry.
        if (state.files.count("dbase") && state.files.at("dbase") == FirstPage) {
            EXPECT_EQ(state.crashPoint, 3u);
            EXPECT_EQ(state.lost,
                      (std::vector<std::string>{"cut at 4096: write 6144 bytes at 0 of inode 2"}));
            return;
        }
    }
    // The expectations sit inside the loop, so without this a run that finds no such state would
    // pass.
    ADD_FAILURE() << "no state with the first page only";
}

TEST(FsRecordTest, ReadsEveryKindOfLine) {
    // Tabs part the fields and file bytes are in hex, so 6869 reads as "hi". The file line goes to
    // before and the final line to after, which leaves 11 calls of the 13 lines.
    const FsRecord record = parseRecord("file\t7\tdbase\t6869\n"
                                        "create\t8\tdbase.tmp\n"
                                        "write\t8\t0\t4142\n"
                                        "trunc\t8\t1\n"
                                        "sync\t8\n"
                                        "rename\t8\tdbase.tmp\tdbase\n"
                                        "link\t7\tdbase\tdbaseM1\n"
                                        "unlink\t7\tdbase\n"
                                        "syncdir\t.\n"
                                        "mkdir\tsub\n"
                                        "open\t7\tdbase\n"
                                        "close\t8\n"
                                        "final\t8\tdbase\t41\n");
    ASSERT_EQ(record.before.size(), 1u);
    EXPECT_EQ(record.before[0].bytes, "hi");
    ASSERT_EQ(record.calls.size(), 11u);
    EXPECT_EQ(record.calls[1].bytes, "AB");
    EXPECT_EQ(record.calls[4].to, "dbase");
    EXPECT_EQ(record.after[0].bytes, "A");
    EXPECT_THROW(parseRecord("write\t8\t0\t41x\n"), std::runtime_error);
    EXPECT_THROW(parseRecord("chmod\t8\n"), std::runtime_error);
}

} // namespace
} // namespace grocella::crash
