/*
 * Checks that the exact words --version and --help are answered with a text to print, and that
 * other command lines give no text, which leaves them to the program.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/information_request.h"
#include "app/version.h"

namespace grocella {
namespace {

std::optional<std::string> requestFor(std::vector<const char*> arguments) {
    // The program's name takes the first place, as in main. No null pointer follows the last
    // argument, so the count alone marks the end.
    arguments.insert(arguments.begin(), "grocella");
    return informationRequest(static_cast<int>(arguments.size()), arguments.data());
}

TEST(InformationRequest, VersionAndHelpAnywhereOnTheLine) {
    EXPECT_EQ(requestFor({"--version"}), "Grocella " + std::string(kProgramVersion) + "\n");
    const auto help = requestFor({"-U[/tmp/lists]", "--help", "LOG"});
    ASSERT_TRUE(help);
    for (const char* option : {"-U[folder]", "-H[folder]", "LOG", "TRACE", "DEBUG", "DEVELOP"})
        EXPECT_NE(help->find(option), std::string::npos) << option;
    // With both words on the line, the help text is given.
    EXPECT_EQ(requestFor({"--help", "--version"}), help);
}

TEST(InformationRequest, OtherLinesAreLeftToTheProgram) {
    EXPECT_EQ(requestFor({}), std::nullopt);
    EXPECT_EQ(requestFor({"LOG", "TRACE"}), std::nullopt);
    // Only the exact words: a folder or a longer word that holds them does not count.
    EXPECT_EQ(requestFor({"-U[--help]"}), std::nullopt);
    EXPECT_EQ(requestFor({"--versions"}), std::nullopt);
    EXPECT_EQ(requestFor({"--HELP"}), std::nullopt);
}

} // namespace
} // namespace grocella
