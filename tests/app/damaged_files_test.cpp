#include <deque>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "platform/profile_file.h"
#include "shopping/list_file_format.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"

namespace grocella::test {
namespace {

// What start-up and exit leave of a damaged file.
enum class Outcome {
    Kept,      // byte for byte
    SameLines, // a list that reads whole, written back with every one of its lines
    Rewritten, // a settings file written as usual, or replaced at the user's word: no damage left
};

struct DamagedFile {
    const char* name;   // in tests/data/damaged/
    const char* target; // the file of the data folder it stands for
    int message;        // the number of the message that says what happened; 0: text alone
    const char* text;   // what follows the message (or the whole text), at its start; nothing
                        // at all: no message box
    Outcome outcome;
    std::deque<int> answers = {}; // the user's answers; none: each box's default
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

const char* const Catalogue = "dbase";
const char* const List = "SHOPPING.SML";
const char* const Settings = "grocella.ini";
const char* const NotAList = "Input Is Not a Shopping List File";

const DamagedFile kCorpus[] = {
    {"dbase-cut-in-header", Catalogue, 607, " 0", Outcome::Kept},
    {"dbase-cut-in-record", Catalogue, 607, " 4", Outcome::Kept},
    {"dbase-padded-records", Catalogue, 307, " 901", Outcome::Kept},
    {"dbase-count-zero", Catalogue, 308, "", Outcome::Kept},
    {"dbase-too-many-units", Catalogue, 307, " 902", Outcome::Kept},
    {"dbase-unknown-kind", Catalogue, 307, " 901", Outcome::Kept},
    {"dbase-binary-junk", Catalogue, 307, " 901", Outcome::Kept},
    {"dbase-huge-line", Catalogue, 307, " 901", Outcome::Kept},
    {"dbase-lf-only", Catalogue, 307, " 901", Outcome::Kept},
    {"dbase-mixed-line-ends", Catalogue, 307, " 901", Outcome::Kept},
    {"list-cut-in-tag.sml", List, 0, NotAList, Outcome::Kept},
    {"list-cut-in-header.sml", List, 608, "", Outcome::Kept},
    {"list-cut-in-entry.sml", List, 608, "", Outcome::Kept},
    {"list-zero-padded.sml", List, 608, "", Outcome::Kept},
    {"list-binary-junk.sml", List, 608, "", Outcome::Kept},
    {"list-wrong-kind.sml", List, 0, NotAList, Outcome::Kept},
    {"list-huge-line.sml", List, 0, "Fetched SL ", Outcome::SameLines},
    {"list-padded-lines.sml", List, 0, "Fetched SL ", Outcome::SameLines},
    {"list-lf-only.sml", List, 0, "Fetched SL ", Outcome::SameLines},
    {"list-mixed-line-ends.sml", List, 0, "Fetched SL ", Outcome::SameLines},
    {"settings-cut-in-line.ini", Settings, 608, "", Outcome::Kept},
    {"settings-cut-in-line.ini",
     Settings,
     608,
     "",
     Outcome::Rewritten,
     {MsgAnswer::Ok, MsgAnswer::Yes}},
    {"settings-zero-padded.ini", Settings, 608, "", Outcome::Kept},
    {"settings-binary-junk.ini", Settings, 608, "", Outcome::Kept},
    {"settings-huge-line.ini", Settings, 608, "", Outcome::Kept},
    {"settings-wrong-kinds.ini", Settings, 0, "Error in GETINI-- Overflow", Outcome::Rewritten},
    {"settings-lf-only.ini", Settings, 0, "", Outcome::Rewritten},
    {"settings-mixed-line-ends.ini", Settings, 0, "", Outcome::Rewritten},
};

std::vector<std::string> linesAfterTheHeader(const std::string& bytes) {
    std::vector<std::string> lines = splitLines(bytes);
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

// The core started and ended as the program does, over a data folder holding one damaged file
// and whole files for the rest.
class DamagedFilesTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    DamagedFilesTest() {
        std::filesystem::copy_file(std::string(GROCELLA_DATA_DIR) + "messages.txt",
                                   programFolder.path() + "messages.txt");
    }
    // Whether a box or the hint line showed a text that starts with expected.
    bool shown(const std::string& expected) const {
        for (const auto& box : edges.prompts.boxes)
            if (box.text.rfind(expected, 0) == 0)
                return true;
        for (const std::string& line : app.reporter.MsgHistory())
            if (line.rfind(expected, 0) == 0)
                return true;
        return false;
    }

    TempFolder programFolder;
    TempFolder dataFolder;
    CoreFixture edges;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    ScriptedFileDialogs dialogs;
    Application app{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
};

TEST_P(DamagedFilesTest, StartAndExitSayWhatHappenedAndKeepTheFileUnlessTheUserReplacesIt) {
    const DamagedFile& c = GetParam();
    const std::string damaged =
        CoreFixture::readFile(std::string(GROCELLA_TEST_DATA_DIR) + "damaged/" + c.name);
    ASSERT_FALSE(damaged.empty()) << c.name;
    const std::string path = dataFolder.path() + c.target;
    if (std::string(c.target) != Catalogue)
        CoreFixture::writeFile(dataFolder.path() + Catalogue, sampleDatabase());
    CoreFixture::writeFile(path, damaged);
    edges.prompts.answers = c.answers;

    app.start(programFolder.path(), "-U[" + dataFolder.path() + "]", "");
    const std::string expected = (c.message != 0 ? app.reporter.MsgText(c.message) : "") + c.text;
    if (expected.empty())
        EXPECT_TRUE(edges.prompts.boxes.empty()) << "a file that reads whole needs no word";
    else
        EXPECT_TRUE(shown(expected)) << expected;
    EXPECT_EQ(catalogueProblem(app.catalogue), "");
    EXPECT_TRUE(app.exit());

    const std::string after = CoreFixture::readFile(path);
    switch (c.outcome) {
    case Outcome::Kept:
        EXPECT_EQ(after, damaged);
        break;
    case Outcome::SameLines:
        EXPECT_EQ(linesAfterTheHeader(after), linesAfterTheHeader(damaged));
        EXPECT_EQ(after.substr(0, 5), "SLHDR");
        break;
    case Outcome::Rewritten:
        EXPECT_NE(after, damaged);
        EXPECT_FALSE(ProfileDocument(after).damaged());
        EXPECT_NE(after.find("[control]"), std::string::npos);
        break;
    }
    EXPECT_TRUE(edges.prompts.answers.empty()) << "every answer was asked for";
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedFilesTest, ::testing::ValuesIn(kCorpus),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name + (info.param.answers.empty() ? "" : "Replaced");
                         });

} // namespace
} // namespace grocella::test
