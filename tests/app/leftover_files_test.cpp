#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/leftover_files.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

TEST(LeftoverFilesTest, OnlyTheNameASaveGivesItsTemporaryFileCounts) {
    struct Case {
        const char* name;
        const char* saved;
        bool temporary;
    };
    for (const Case& c :
         {Case{"dbase.a1B2c3", "dbase", true}, Case{"SHOPPING.SML.Xy0Z9q", "SHOPPING.SML", true},
          Case{"dbase", "dbase", false}, Case{"dbase.a1B2c", "dbase", false},
          Case{"dbase.a1B2c3d", "dbase", false}, Case{"dbase.a1-2c3", "dbase", false},
          Case{"dbase_a1B2c3", "dbase", false}, Case{"dbaseM1.a1B2c3", "dbase", false},
          Case{"xdbase.a1B2c3", "dbase", false}, Case{"DBASE.a1B2c3", "dbase", false}})
        EXPECT_EQ(isTemporaryOf(c.name, c.saved), c.temporary) << c.name;
}

TEST(LeftoverFilesTest, RemovesTheTemporariesOfTheSavedFilesAndNothingElse) {
    TempFolder folder;
    for (const char* name : {"dbase", "dbase.Ab12Cd", "grocella.ini.zzzzzz", "notes.txt",
                             "notes.txt.Ab12Cd", "dbaseM1"})
        CoreFixture::writeFile(folder.path() + name, "x");
    std::filesystem::create_directory(folder.path() + "dbase.Qw12Er");
    PosixFileSystem files;

    EXPECT_EQ(removeLeftoverTemporaries(files, folder.path(), {"dbase", "grocella.ini"}), 2);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"dbase", "dbase.Qw12Er", "dbaseM1", "notes.txt",
                                           "notes.txt.Ab12Cd"}));
    EXPECT_EQ(removeLeftoverTemporaries(files, folder.path() + "missing/", {"dbase"}), 0);
}

} // namespace
} // namespace grocella::test
