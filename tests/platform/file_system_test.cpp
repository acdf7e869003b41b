#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// Counts every entry directly in the folder, so a temporary file left behind shows as one too
// many.
int filesIn(const std::string& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(FileSystemTest, ASaveThatFailsAtAnyStepLeavesTheOldFileAndNoTemporary) {
    TempFolder folder;
    const std::string path = folder.path() + "list.sml";
    FaultyFileSystem files;
    ASSERT_EQ(files.saveAll(path, "old"), 0);
    // The successful save just made tells how many steps there are to break. Without the check for
    // more than 0, the loop could run no rounds and the test would pass without testing anything.
    const int steps = files.saveSteps();
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step) {
        files.failAtSaveStep(step, FileErr::DiskFull);
        EXPECT_EQ(files.saveAll(path, "new contents"), FileErr::DiskFull) << step;
        EXPECT_EQ(CoreFixture::readFile(path), "old") << step;
        EXPECT_EQ(filesIn(folder.path()), 1) << step;
    }
    // The fault is used up by the save it broke, so this one goes through without a reset.
    EXPECT_EQ(files.saveAll(path, "new contents"), 0);
    EXPECT_EQ(CoreFixture::readFile(path), "new contents");
}

TEST(FileSystemTest, ASaveStoppedBeforeTheRenameLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string path = folder.path() + "dbase";
    FaultyFileSystem files;
    ASSERT_EQ(files.saveAll(path, "complete"), 0);
    // Stands for a program that dies in the middle of a save, where no cleanup can be relied on.
    // So the result and the number of files are not checked, just that the old contents are whole.
    files.failAtSaveStep(4, FileErr::DeviceIo, /*killed=*/true);
    files.saveAll(path, "half");
    EXPECT_EQ(CoreFixture::readFile(path), "complete");
}

TEST(FileSystemTest, ASecondNameKeepsTheBytesWhenTheFileIsSavedAgain) {
    TempFolder folder;
    const std::string path = folder.path() + "dbase";
    const std::string backup = folder.path() + "dbaseM1";
    FaultyFileSystem files;
    ASSERT_EQ(files.saveAll(path, "old"), 0);
    ASSERT_EQ(files.saveAll(backup, "stale"), 0);
    // The backup name already exists, so its stale contents have to be replaced.
    ASSERT_EQ(files.linkOrCopy(path, backup), 0);
    EXPECT_EQ(CoreFixture::readFile(backup), "old");
    // The two names may be links to the same bytes. The save must therefore put a new file under
    // the name; writing into the old one would change the backup as well.
    ASSERT_EQ(files.saveAll(path, "new"), 0);
    EXPECT_EQ(CoreFixture::readFile(backup), "old");
    EXPECT_EQ(CoreFixture::readFile(path), "new");
    EXPECT_EQ(filesIn(folder.path()), 2);
}

TEST(FileSystemTest, ALinkOrRenameThatFailsLeavesBothNamesAsTheyWere) {
    TempFolder folder;
    const std::string path = folder.path() + "dbase";
    const std::string other = folder.path() + "dbaseM1";
    FaultyFileSystem files;
    ASSERT_EQ(files.saveAll(path, "database"), 0);
    ASSERT_EQ(files.saveAll(other, "backup"), 0);
    // Links go through the same step counter as saves. Whichever of the two steps fails, the old
    // backup must survive and no third file may remain.
    for (int step = 1; step <= 2; ++step) {
        files.failAtSaveStep(step, FileErr::DiskFull);
        EXPECT_EQ(files.linkOrCopy(path, other), FileErr::DiskFull) << step;
        EXPECT_EQ(CoreFixture::readFile(other), "backup") << step;
        EXPECT_EQ(filesIn(folder.path()), 2) << step;
    }
    files.failAtSaveStep(1, FileErr::PermissionDenied);
    EXPECT_EQ(files.rename(path, other), FileErr::PermissionDenied);
    EXPECT_EQ(CoreFixture::readFile(path), "database");
    EXPECT_EQ(CoreFixture::readFile(other), "backup");

    EXPECT_EQ(files.rename(other, folder.path() + "dbaseM2"), 0);
    EXPECT_FALSE(files.exists(other));
    EXPECT_EQ(CoreFixture::readFile(folder.path() + "dbaseM2"), "backup");
    // The name was moved away just above, so there is nothing left to rename.
    EXPECT_EQ(files.rename(other, path), FileErr::NotFound);
}

// Looks at the save's temporary file before each step: whether another program could take
// its lock, as a clean-up of left-over temporaries would before deleting it.
class WatchedSaves final : public PosixFileSystem {
public:
    explicit WatchedSaves(std::string folder) : m_folder(std::move(folder)) {}
    std::vector<bool> temporaryFree; // for each step the temporary existed at

protected:
    int beforeSaveStep() override {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.path().filename().string().find(kTemporaryMark) != std::string::npos)
                temporaryFree.push_back(tryLock(entry.path().string()) != nullptr);
        return 0;
    }

private:
    std::string m_folder;
};

TEST(FileSystemTest, ASaveHoldsItsTemporaryLockedUntilItIsRenamed) {
    TempFolder folder;
    WatchedSaves files(folder.path());
    ASSERT_EQ(files.saveAll(folder.path() + "WEEK.SML", "list"), 0);
    // Before the write, the sync and the rename.
    EXPECT_EQ(files.temporaryFree, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(CoreFixture::readFile(folder.path() + "WEEK.SML"), "list");
    EXPECT_EQ(filesIn(folder.path()), 1);
}

TEST(FileSystemTest, RemovingALockedFileIsRefusedUntilItsHolderLetsGo) {
    TempFolder folder;
    const std::string path = folder.path() + "WEEK.SML.~grocella-Ab12Cd";
    CoreFixture::writeFile(path, "half a list");
    PosixFileSystem files;
    std::unique_ptr<FileLock> saving = files.tryLock(path);
    ASSERT_TRUE(saving);
    EXPECT_NE(files.removeUnlessLocked(path), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    saving.reset();
    EXPECT_EQ(files.removeUnlessLocked(path), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(files.removeUnlessLocked(path), FileErr::NotFound);
}

TEST(FileSystemTest, AReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    const std::string path = folder.path() + "grocella.ini";
    PosixFileSystem files;
    ASSERT_EQ(files.saveAll(path, "a"), 0);
    // A save puts a new file in place of the old one, so the mode has to be carried over or a
    // private file would come back with default permissions.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(files.saveAll(path, "b"), 0);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type, which st_mode holds along with the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileSystemTest, ReadsAndErrorsHaveTheProgramsNumbers) {
    TempFolder folder;
    PosixFileSystem files;
    std::string bytes = "stale";
    EXPECT_EQ(files.readAll(folder.path() + "missing", bytes), FileErr::NotFound);
    // A failed read empties the buffer, so a caller cannot mistake old bytes for the file's
    // contents.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(files.readAll(folder.path(), bytes), FileErr::PathFileAccess);
    // A file that gives no size is read to its end all the same.
    ASSERT_EQ(files.readAll("/proc/self/status", bytes), 0);
    // A search limited to position 0 tests whether the text starts with "Name:".
    EXPECT_EQ(bytes.rfind("Name:", 0), 0u);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(files.saveAll(folder.path() + "no/such/folder/file", "x"), FileErr::NotFound);
    EXPECT_EQ(fileErrorText(FileErr::DiskFull), "Disk full");
}

TEST(FileSystemTest, MakingFoldersMakesTheMissingOnesAndLeavesTheRest) {
    TempFolder folder;
    PosixFileSystem files;
    files.saveAll(folder.path() + "kept", "kept");
    files.saveAll(folder.path() + "a-file", "x");
    EXPECT_EQ(files.makeFolders(folder.path() + "share/grocella/"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "share/grocella"));
    // Made again, and beside what is there: nothing changes.
    EXPECT_EQ(files.makeFolders(folder.path() + "share/grocella"), 0);
    EXPECT_EQ(files.makeFolders(folder.path() + "share/lists"), 0);
    EXPECT_EQ(filesIn(folder.path() + "share"), 2);
    EXPECT_EQ(CoreFixture::readFile(folder.path() + "kept"), "kept");
    // A file where a folder belongs is not replaced.
    EXPECT_EQ(files.makeFolders(folder.path() + "a-file/inner/"), FileErr::PathFileAccess);
    EXPECT_EQ(CoreFixture::readFile(folder.path() + "a-file"), "x");
}

TEST(FileSystemTest, ALockIsRefusedToOthersUntilItsHolderLetsGo) {
    TempFolder folder;
    const std::string path = folder.path() + ".grocella.lock";
    PosixFileSystem files;
    std::unique_ptr<FileLock> first = files.tryLock(path);
    ASSERT_TRUE(first);
    // Refused even within the same process, where a classic fcntl record lock would be granted
    // again.
    EXPECT_FALSE(files.tryLock(path));
    first.reset();
    // The lock returned here is a temporary and is let go at the end of the statement.
    EXPECT_TRUE(files.tryLock(path));
    EXPECT_FALSE(files.tryLock(folder.path() + "missing/.grocella.lock"));
}

TEST(FileSystemTest, ListingAndRemovingHaveTheProgramsNumbers) {
    TempFolder folder;
    PosixFileSystem files;
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(files.listFiles(folder.path() + "missing", names), FileErr::NotFound);
    // As with reading, a failed listing clears what the caller passed in.
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(files.remove(folder.path() + "missing"), FileErr::NotFound);
}

} // namespace
} // namespace grocella::test
