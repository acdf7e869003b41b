/*
 * Checks which folder programDataFolder picks for a program in bin/, using real files in a
 * temporary prefix. A messages.txt beside the program wins, one only in share/grocella/ selects
 * that folder, and with neither the answer is bin/ again. The results end in a slash even when the
 * folder passed in does not.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/program_folder.h"
#include "platform/file_system.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// A prefix with bin/ and share/grocella/, as a build tree or an installation lays them out.
class ProgramDataFolder : public testing::Test {
protected:
    ProgramDataFolder() {
        std::filesystem::create_directories(bin());
        std::filesystem::create_directories(share());
    }
    std::string bin() const { return prefix.path() + "bin/"; }
    std::string share() const { return prefix.path() + "share/grocella/"; }

    TempFolder prefix;
    PosixFileSystem files;
};

TEST_F(ProgramDataFolder, BuildTreeUsesTheProgramsOwnFolderEvenWhenShareHasFiles) {
    // Both files are empty, so their presence alone must decide the result.
    CoreFixture::writeFile(bin() + "messages.txt", "");
    CoreFixture::writeFile(share() + "messages.txt", "");
    EXPECT_EQ(programDataFolder(prefix.path() + "bin", files), bin());
}

TEST_F(ProgramDataFolder, InstalledUsesShareWithoutDotDot) {
    CoreFixture::writeFile(share() + "messages.txt", "");
    EXPECT_EQ(programDataFolder(prefix.path() + "bin", files), share());
    EXPECT_EQ(programDataFolder(bin(), files), share());
}

TEST_F(ProgramDataFolder, NeitherFallsBackToTheProgramsFolder) {
    EXPECT_EQ(programDataFolder(prefix.path() + "bin", files), bin());
}

} // namespace
} // namespace grocella::test
