/*
 * Checks how a command line is split into folders and switches, and where the phrase that unlocks
 * two of the switches is read from. Rows of LineCase feed one parameterised test that compares
 * each field of the result with its row. The phrase tests work on a temporary folder, as the
 * phrase can come from the environment's text or from a file.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "platform/file_system.h"
#include "support/core_fixture.h"

namespace grocella {
namespace {

// Compared without regard to case and only outside folder brackets: OPEN-SESAME1 after DEVELOP
// unlocks the switch, the phrase inside -U[...] does not.
constexpr const char* kPhrase = "Open-Sesame1";

struct LineCase {
    const char* name;
    const char* line;
    // Absent means the option is not on the line; an empty text means empty brackets, as in -U[].
    // Other folders end in exactly one separator, so -u[/Data] gives /Data/.
    std::optional<std::string> dataFolder;
    std::optional<std::string> helpFolder;
    // The words for trace and log count even inside a longer word, so CATALOGUE and blog both
    // switch log on. The other two also need the phrase on the line.
    bool trace, log, debug, develop;
};

class ParseCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, FindsFoldersAndSwitches) {
    const LineCase& c = GetParam();
    const CommandLine result = parseCommandLine(c.line, kPhrase);
    EXPECT_EQ(result.dataFolder, c.dataFolder);
    EXPECT_EQ(result.helpFolder, c.helpFolder);
    EXPECT_EQ(result.trace, c.trace);
    EXPECT_EQ(result.log, c.log);
    EXPECT_EQ(result.debug, c.debug);
    EXPECT_EQ(result.develop, c.develop);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLine,
    testing::Values(
        LineCase{"Empty", "", none, none, false, false, false, false},
        LineCase{"BlanksOnly", "   ", none, none, false, false, false, false},
        LineCase{"DataFolderKeepsCase", "-U[/home/Ann/Lists]", "/home/Ann/Lists/", none, false,
                 false, false, false},
        LineCase{"SeparatorNotDoubled", "-U[/tmp/data/]", "/tmp/data/", none, false, false, false,
                 false},
        LineCase{"LowerCaseOption", "-u[/Data]", "/Data/", none, false, false, false, false},
        LineCase{"MissingBracketTakesRestOfLine", "trace -u[/srv/My Data ", "/srv/My Data/", none,
                 true, false, false, false},
        LineCase{"BothFolders", "-H[/usr/share/Help] -U[/var/Data]", "/var/Data/",
                 "/usr/share/Help/", false, false, false, false},
        LineCase{"EmptyFolderStaysEmpty", "-U[]", "", none, false, false, false, false},
        LineCase{"SwitchWordsAnyCase", "Trace log", none, none, true, true, false, false},
        LineCase{"SwitchInsideLongerWord", "CATALOGUE", none, none, false, true, false, false},
        LineCase{"DebugWithoutPhraseHidden", "DEBUG DEVELOP", none, none, false, false, false,
                 false},
        LineCase{"DebugWithPhrase", "debug Open-Sesame1", none, none, false, false, true, false},
        LineCase{"PhraseInAnyCase", "DEVELOP OPEN-SESAME1", none, none, false, false, false, true},
        LineCase{"WordsInsideDataFolderDoNotCount", "-U[/home/ann/catalogue/]",
                 "/home/ann/catalogue/", none, false, false, false, false},
        LineCase{"WordsInsideHelpFolderDoNotCount", "-h[~/tracey/]", none, "~/tracey/", false,
                 false, false, false},
        LineCase{"UnclosedFolderHidesTheRestOfTheLine", "-U[/srv/logs trace", "/srv/logs trace/",
                 none, false, false, false, false},
        LineCase{"WordsBetweenAndAfterFoldersCount", "-U[/a] Trace -H[/b] blog", "/a/", "/b/", true,
                 true, false, false},
        LineCase{"PhraseInsideFolderDoesNotCount", "DEBUG -U[/tmp/Open-Sesame1]",
                 "/tmp/Open-Sesame1/", none, false, false, false, false},
        LineCase{"WordInsideFolderDoesNotCountWithPhrase", "Open-Sesame1 -U[/srv/debug]",
                 "/srv/debug/", none, false, false, false, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ParseCommandLineTest, EmptyPassPhraseNeverMatches) {
    // An empty text is found in any text, so a plain search would unlock both switches whenever no
    // phrase is configured. That is the value readPassPhrase gives then.
    const CommandLine result = parseCommandLine("DEBUG DEVELOP", "");
    EXPECT_FALSE(result.debug);
    EXPECT_FALSE(result.develop);
}

class ReadPassPhrase : public testing::Test {
protected:
    test::TempFolder folder;
    PosixFileSystem files;
};

TEST_F(ReadPassPhrase, EnvironmentComesFirst) {
    // Both sources hold a phrase here, so the result shows which one wins.
    test::CoreFixture::writeFile(folder.path() + "passphrase", "from-file\n");
    EXPECT_EQ(readPassPhrase(" from-env ", files, folder.path()), "from-env");
}

TEST_F(ReadPassPhrase, BlankEnvironmentFallsBackToFirstLineOfFile) {
    // The blanks, the carriage return and the second line must all be dropped, or the phrase would
    // not match one typed on the command line.
    test::CoreFixture::writeFile(folder.path() + "passphrase", "  Open-Sesame1 \r\nsecond\r\n");
    EXPECT_EQ(readPassPhrase("  ", files, folder.path()), "Open-Sesame1");
    EXPECT_EQ(readPassPhrase(nullptr, files, folder.path()), "Open-Sesame1");
}

TEST_F(ReadPassPhrase, NothingConfiguredGivesEmpty) {
    EXPECT_EQ(readPassPhrase(nullptr, files, folder.path()), "");
}

} // namespace
} // namespace grocella
