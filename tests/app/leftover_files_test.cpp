/*
 * Checks how files left behind by an interrupted save are recognised and removed. A leftover is
 * named after the saved file, followed by ".~grocella-" and six letters or digits. The first test
 * tries the name check alone; the others lay out real files in temporary folders, run a removal
 * function through PosixFileSystem, and compare the count it returns and, where files must
 * survive, what is still on disk.
 */
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/leftover_files.h"
#include "platform/file_system.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

TEST(LeftoverFilesTest, OnlyTheNameASaveGivesItsTemporaryFileCounts) {
    struct Case {
        const char* name;
        const char* saved;
        bool temporary;
    };
    // The ending must be six letters or digits, so "a1B2c" (five), "a1B2c3d" (seven) and "a1-2c3"
    // (a hyphen) all fail. The part before the mark must equal the saved name whole and in the
    // same case.
    for (const Case& c :
         {Case{"dbase.~grocella-a1B2c3", "dbase", true},
          Case{"SHOPPING.SML.~grocella-Xy0Z9q", "SHOPPING.SML", true},
          Case{"dbase", "dbase", false}, Case{"dbase.~grocella-a1B2c", "dbase", false},
          Case{"dbase.~grocella-a1B2c3d", "dbase", false},
          Case{"dbase.~grocella-a1-2c3", "dbase", false},
          Case{"dbase.~grocellaXa1B2c3", "dbase", false},
          Case{"dbaseM1.~grocella-a1B2c3", "dbase", false},
          Case{"xdbase.~grocella-a1B2c3", "dbase", false},
          Case{"DBASE.~grocella-a1B2c3", "dbase", false},
          // A user's own file with a six-letter ending is not a save's.
          Case{"dbase.backup", "dbase", false}, Case{"expimp.oldies", "expimp", false}})
        EXPECT_EQ(isTemporaryOf(c.name, c.saved), c.temporary) << c.name;
}

TEST(LeftoverFilesTest, RemovesTheTemporariesOfTheSavedFilesAndNothingElse) {
    TempFolder folder;
    for (const char* name : {"dbase", "dbase.~grocella-Ab12Cd", "grocella.ini.~grocella-zzzzzz",
                             "notes.txt", "notes.txt.~grocella-Ab12Cd", "dbaseM1", "dbase.backup"})
        CoreFixture::writeFile(folder.path() + name, "x");
    // A directory with a fitting name must stay, so it is not among the 2 removed.
    std::filesystem::create_directory(folder.path() + "dbase.~grocella-Qw12Er");
    PosixFileSystem files;

    // One leftover goes for each listed name. The one of notes.txt has the right form but stays,
    // because notes.txt is not in the list.
    EXPECT_EQ(removeLeftoverTemporaries(files, folder.path(), {"dbase", "grocella.ini"}), 2);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left,
              (std::set<std::string>{"dbase", "dbase.~grocella-Qw12Er", "dbaseM1", "notes.txt",
                                     "notes.txt.~grocella-Ab12Cd", "dbase.backup"}));
    // A folder that does not exist counts as having no leftovers instead of raising an error.
    EXPECT_EQ(removeLeftoverTemporaries(files, folder.path() + "missing/", {"dbase"}), 0);
}

TEST(LeftoverFilesTest, ATemporaryThatASaveStillHoldsIsLeftAlone) {
    TempFolder folder;
    const std::string saving = folder.path() + "SHOPPING.SML.~grocella-Ab12Cd";
    CoreFixture::writeFile(saving, "half a list");
    PosixFileSystem files;
    {
        // Another copy of the program is writing it.
        const std::unique_ptr<FileLock> held = files.tryLock(saving);
        // Without the lock the next check would prove nothing, so the test stops here if it was
        // not obtained.
        ASSERT_TRUE(held);
        EXPECT_EQ(removeLeftoverTemporaries(files, folder.path(), {"SHOPPING.SML"}), 0);
        EXPECT_TRUE(std::filesystem::exists(saving));
    }
    // The lock ended with the block above, so the same call now removes the file.
    EXPECT_EQ(removeLeftoverTemporaries(files, folder.path(), {"SHOPPING.SML"}), 1);
}

TEST(LeftoverFilesTest, BesideSavedFilesInOtherFoldersOnlyTheirOwnTemporariesGo) {
    TempFolder lists;
    TempFolder prints;
    for (const std::string& path :
         {lists.path() + "WEEK.SML", lists.path() + "WEEK.SML.~grocella-Ab12Cd",
          lists.path() + "MONTH.SML.~grocella-Zz99yy", lists.path() + "notes.txt.~grocella-Ab12Cd",
          prints.path() + "OTHER.SMF.~grocella-q1W2e3", prints.path() + "OTHER.SMF.backup",
          prints.path() + "WEEK.SML.~grocella-Ab12Cd"})
        CoreFixture::writeFile(path, "x");
    PosixFileSystem files;

    // Each path is matched in its own folder: WEEK.SML's leftover goes from lists but stays in
    // prints. MONTH.SML was never written, yet its leftover still counts as the third.
    EXPECT_EQ(removeLeftoverTemporariesBeside(files, {lists.path() + "WEEK.SML",
                                                      prints.path() + "OTHER.SMF",
                                                      lists.path() + "MONTH.SML"}),
              3);
    std::set<std::string> left;
    for (const TempFolder* folder : {&lists, &prints})
        for (const auto& entry : std::filesystem::directory_iterator(folder->path()))
            left.insert(entry.path().string());
    // Full paths are compared because the same leftover name occurs in both folders.
    EXPECT_EQ(left, (std::set<std::string>{lists.path() + "WEEK.SML",
                                           lists.path() + "notes.txt.~grocella-Ab12Cd",
                                           prints.path() + "OTHER.SMF.backup",
                                           prints.path() + "WEEK.SML.~grocella-Ab12Cd"}));
}

} // namespace
} // namespace grocella::test
