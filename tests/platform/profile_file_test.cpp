/*
 * Checks ini files both as text in memory and as files on disk. A ProfileDocument is built from a
 * file's bytes, looks values up by section and key, and gives the text back through bytes() with
 * just the changed lines different, which is why many checks compare whole texts byte for byte.
 * The PrivateProfile calls do the same for a path, through a file system passed in, so that a test
 * can make a save fail. Tests that touch the disk work in a temporary folder of their own.
 */
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_errors.h"
#include "platform/number_format.h"
#include "platform/profile_file.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// The oddities are what the tests look for: two pricing keys, two control sections, a key inside a
// comment, a line without "=", and blanks around names and values. A change here also changes the
// full text expected in WritesKeepEveryOtherLineAsItWas.
const std::string kSample = "; settings of my own\r\n"
                            "[Control]\r\n"
                            "  MktName1 =  Corner Shop  \r\n"
                            "pricing=-1\r\n"
                            "empty=\r\n"
                            "; mktname2=commented out\r\n"
                            "no equals sign here\r\n"
                            "pricing=7\r\n"
                            "\r\n"
                            "[ printer ]\r\n"
                            "fontsize= 9.75 \r\n"
                            "[control]\r\n"
                            "mktname2=second section of the same name\r\n";

TEST(ProfileDocumentTest, ReadsValuesWithoutRegardToCaseOrBlanks) {
    const ProfileDocument file(kSample);
    EXPECT_EQ(file.getString("control", "mktname1", "x"), "Corner Shop");
    EXPECT_EQ(file.getString("CONTROL", "MKTNAME1", "x"), "Corner Shop");
    EXPECT_EQ(file.getString("printer", "FontSize", "x"), "9.75");
    // The first of two equal keys or sections counts; comments and other lines are no keys.
    EXPECT_EQ(file.getInt("control", "pricing", 0), -1);
    // The second [control] does hold mktname2, but the search ends with the first section of that
    // name, so the default comes back.
    EXPECT_EQ(file.getString("control", "mktname2", "none"), "none");
    EXPECT_EQ(file.getString("control", "no equals sign here", "none"), "none");
    // A key that is present with nothing after "=" is empty, not the default.
    EXPECT_EQ(file.getString("control", "empty", "default"), "");
    // A missing key gives the default without trailing blanks: blanks alone give nothing.
    EXPECT_EQ(file.getString("control", "slwords", "  "), "");
    // A default loses its trailing blank but keeps the leading one, unlike a value from the file,
    // which loses both.
    EXPECT_EQ(file.getString("control", "slwords", " a b "), " a b");
    EXPECT_EQ(file.getString("nowhere", "mktname1", "Acme Mkt"), "Acme Mkt");
}

// The size counts a closing zero as the Windows call does, so a size of 4 leaves three characters
// and the standard size leaves 254. A size of 0 gives empty text. Defaults are cut in the same way
// as values from the file.
TEST(ProfileDocumentTest, TextValuesAreCutToTheBuffer) {
    const std::string longValue(300, 'v');
    const ProfileDocument file("[s]\nk=" + longValue + "\n");
    EXPECT_EQ(file.getString("s", "k", ""), std::string(254, 'v'));
    EXPECT_EQ(file.getString("s", "missing", longValue), std::string(254, 'v'));
    EXPECT_EQ(file.getString("s", "k", "", 4), "vvv");
    EXPECT_EQ(file.getString("s", "k", "", 0), "");

    TempFolder folder;
    PosixFileSystem files;
    CoreFixture::writeFile(folder.path() + "a.ini", "[s]\r\nk=" + longValue + "\r\n");
    std::string returned;
    // The result is the number of characters returned without the closing zero, so it equals the
    // length of the text.
    EXPECT_EQ(GetPrivateProfileString(files, "S", "K", "", returned, kProfileBufferSize,
                                      folder.path() + "a.ini"),
              254);
    EXPECT_EQ(returned, std::string(254, 'v'));
}

// A sign and the digits right after it count, and reading stops at the first other character:
// "3.9" gives 3 and "- 4" gives 0. Numbers beyond int stop at its ends instead of wrapping round.
// Text without a number gives 0, not the default.
TEST(ProfileDocumentTest, IntegersComeFromTheLeadingNumber) {
    struct Row {
        const char* value; // nullptr: key missing
        int expected;
    };
    const std::vector<Row> rows = {{"-1", -1},
                                   {" 5", 5},
                                   {"+7", 7},
                                   {"12 pt", 12},
                                   {"3.9", 3},
                                   {"abc", 0},
                                   {"", 0},
                                   {"- 4", 0},
                                   {"99999999999", std::numeric_limits<int>::max()},
                                   {"-99999999999", std::numeric_limits<int>::min()},
                                   {nullptr, 42}};
    for (const Row& row : rows) {
        // A null value leaves the key out, which is what brings the default 42; an empty value
        // still writes "k=" and must give 0.
        const std::string bytes = row.value ? std::string("[s]\nk=") + row.value + "\n" : "[s]\n";
        EXPECT_EQ(ProfileDocument(bytes).getInt("s", "k", 42), row.expected)
            << (row.value ? row.value : "missing");
    }
}

// An exponent counts when digits follow it: "2E-2" is 0.02, but "1e" and "7e+" end before the
// letter and give 1 and 7. A number too large becomes the largest finite double, not infinity, and
// one too small becomes 0.
TEST(ProfileDocumentTest, LeadingNumberStopsAtTheFirstCharacterOutsideTheNumber) {
    struct Row {
        const char* text;
        double expected;
    };
    const std::vector<Row> rows = {{" 9.75", 9.75}, {"-1", -1},
                                   {"12", 12},      {"  3000 twips", 3000},
                                   {".5", 0.5},     {"-.25x", -0.25},
                                   {"3.5.6", 3.5},  {"1e3", 1000},
                                   {"2E-2", 0.02},  {"1e", 1},
                                   {"7e+", 7},      {"", 0},
                                   {"abc", 0},      {".", 0},
                                   {"- 5", 0},      {"1e999", std::numeric_limits<double>::max()},
                                   {"1e-999", 0}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(leadingNumber(row.text), row.expected) << row.text;
}

// A write replaces what follows "=" and leaves the name as the file spells it, so "  MktName1 =
// Corner Shop  " turns into "  MktName1 =Acme Mkt". The new marketnum goes into the first
// [control], and a section not found is added at the end after an empty line.
TEST(ProfileDocumentTest, WritesKeepEveryOtherLineAsItWas) {
    ProfileDocument file(kSample);
    file.setString("CONTROL", "mktname1", "Acme Mkt");
    // The leading blank goes into the file as given, though getString would drop it on reading.
    file.setString("control", "marketnum", " 1");
    file.setString("printer", "fontbold", "-1");
    file.setString("Recent Files", "RecentFile1", "/home/me/week.sml");
    EXPECT_EQ(file.bytes(), "; settings of my own\r\n"
                            "[Control]\r\n"
                            "  MktName1 =Acme Mkt\r\n"
                            "pricing=-1\r\n"
                            "empty=\r\n"
                            "; mktname2=commented out\r\n"
                            "no equals sign here\r\n"
                            "pricing=7\r\n"
                            "marketnum= 1\r\n"
                            "\r\n"
                            "[ printer ]\r\n"
                            "fontsize= 9.75 \r\n"
                            "fontbold=-1\r\n"
                            "[control]\r\n"
                            "mktname2=second section of the same name\r\n"
                            "\r\n"
                            "[Recent Files]\r\n"
                            "RecentFile1=/home/me/week.sml\r\n");
    EXPECT_EQ(ProfileDocument(kSample).bytes(), kSample);
}

// y goes right under x=1 and not just ahead of [b], or the empty line and the comment about b
// would end up inside section a. A section without keys takes its first one directly under its
// heading.
TEST(ProfileDocumentTest, NewKeysGoAfterTheLastKeyOfTheirSection) {
    ProfileDocument file("[a]\r\nx=1\r\n\r\n; about b\r\n[b]\r\n[c]\r\n");
    file.setString("a", "y", "2");
    file.setString("b", "z", "3");
    EXPECT_EQ(file.bytes(), "[a]\r\nx=1\r\ny=2\r\n\r\n; about b\r\n[b]\r\nz=3\r\n[c]\r\n");
}

TEST(ProfileDocumentTest, KeepsTheLineBreaksOfItsFile) {
    // A file with bare line feeds stays so; a new one gets CR LF; a last line without a break
    // keeps none until a line is added after it.
    ProfileDocument lineFeeds("[a]\nx=1\n");
    // The empty line that sets off a new section uses the file's own kind of break. A document
    // that was empty gets no such line ahead of its first section.
    lineFeeds.setString("b", "y", "2");
    EXPECT_EQ(lineFeeds.bytes(), "[a]\nx=1\n\n[b]\ny=2\n");

    ProfileDocument fresh;
    fresh.setString("a", "x", "1");
    EXPECT_EQ(fresh.bytes(), "[a]\r\nx=1\r\n");

    ProfileDocument open("[a]\r\nx=1");
    EXPECT_EQ(open.bytes(), "[a]\r\nx=1");
    open.setString("a", "x", "2");
    EXPECT_EQ(open.bytes(), "[a]\r\nx=2");
    // Adding y must first close the open line x=2, or both keys would run together on one line.
    open.setString("a", "y", "3");
    EXPECT_EQ(open.bytes(), "[a]\r\nx=2\r\ny=3\r\n");
}

// Carriage returns and line feeds in a value become one blank apiece, so "\r\n" leaves two.
// Written as they are, they would open an [init] section with a key of its own, and the lookup at
// the end would find DEBUG.
TEST(ProfileDocumentTest, AValueCannotAddLinesOfItsOwn) {
    ProfileDocument file;
    file.setString("Recent Files", "RecentFile1", "/tmp/a\r\n[init]\nswitches=DEBUG");
    EXPECT_EQ(file.bytes(), "[Recent Files]\r\nRecentFile1=/tmp/a  [init] switches=DEBUG\r\n");
    EXPECT_EQ(file.getString("init", "switches", "none"), "none");
}

// A carriage return that isn't part of a line break counts as a blank. At the end of a value or a
// name it is trimmed away, and inside a value it reads as a blank: "Cor\rner" gives "Cor ner".
TEST(ProfileDocumentTest, AStrayCarriageReturnReadsAsTheValueIsWrittenBack) {
    struct Case {
        std::string bytes;
        std::string value;
    };
    const Case cases[] = {{"[c]\r\nname=Corner\r\r\n", "Corner"},
                          {"[c]\nname=Corner\r\r\n", "Corner"},
                          {"[c]\r\nname=Corner\r", "Corner"},
                          {"[c]\r\nname=Corner \r \r\n", "Corner"},
                          {"[c]\r\nname\r=Corner\r\n", "Corner"},
                          {"[c]\r\nname=Cor\rner\r\n", "Cor ner"}};
    for (const Case& c : cases) {
        const ProfileDocument read(c.bytes);
        EXPECT_EQ(read.getString("c", "name", "none"), c.value) << c.bytes;

        // Writing back what was read settles the file at once.
        ProfileDocument once(c.bytes);
        once.setString("c", "name", once.getString("c", "name", ""));
        // The saved bytes are parsed afresh, so this checks what a later reader of the file would
        // get and not what the first document still holds in memory.
        ProfileDocument twice(once.bytes());
        EXPECT_EQ(twice.getString("c", "name", "none"), c.value) << c.bytes;
        twice.setString("c", "name", twice.getString("c", "name", ""));
        EXPECT_EQ(twice.bytes(), once.bytes()) << c.bytes;
    }
}

// Comments, empty lines, empty values, a line with nothing ahead of "=" and a last line without a
// break pass as editing by hand. Damage is a line that is none of these, such as plain text or a
// heading cut short, or one with control characters in it. A stray carriage return at a line's end
// is no damage.
TEST(ProfileDocumentTest, DamageIsToldFromEditingByHand) {
    struct Case {
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"; notes\r\n[control]\r\nname=x\r\n\r\nempty=\r\n=no key\r\n", false},
        {"[control]\nname=x\r\r\nlast=open", false},
        {"[control]\r\nname=x\r\n[cont", true},              // cut inside a line
        {"[control]\r\nname=x\r\n" + std::string(40, '\0'), true}, // zero bytes of a crash
        {"[control]\r\nname=\x01\x02\r\n", true},
        {"[control]\r\njust some text\r\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileDocument(c.bytes).damaged(), c.damaged) << c.bytes;

    ProfileDocument file("; mine\r\n[control]\r\nname=x\r\nstray text\r\nother=\x7f\r\nlast=1\r\n");
    // Two lines go: the one without "=" and the key whose value holds a control character. The
    // keys and the comment around them stay in their order.
    file.dropDamagedLines();
    EXPECT_FALSE(file.damaged());
    EXPECT_EQ(file.bytes(), "; mine\r\n[control]\r\nname=x\r\nlast=1\r\n");
}

TEST(ProfileFileTest, SingleCallsReadAndWriteTheFile) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string path = folder.path() + "grocella.ini";
    std::string returned = "old";
    // A missing file reads like an empty one: the default replaces the old text in returned, its
    // length 8 is the result, and no file is made.
    EXPECT_EQ(GetPrivateProfileString(files, "control", "mktname1", "Acme Mkt", returned,
                                      kProfileBufferSize, path),
              8);
    EXPECT_EQ(returned, "Acme Mkt");
    EXPECT_EQ(GetPrivateProfileInt(files, "control", "pricing", 5, path), 5);
    EXPECT_FALSE(std::filesystem::exists(path));

    // Here 0 means success and other values are error codes, the reverse of the Windows function
    // of the same name. The first write creates the file, and the second adds to what the first
    // one left.
    EXPECT_EQ(WritePrivateProfileString(files, "control", "pricing", "-1", path), 0);
    EXPECT_EQ(WritePrivateProfileString(files, "control", "marketnum", " 1", path), 0);
    EXPECT_EQ(CoreFixture::readFile(path), "[control]\r\npricing=-1\r\nmarketnum= 1\r\n");
    EXPECT_EQ(GetPrivateProfileInt(files, "Control", "Pricing", 0, path), -1);
    EXPECT_EQ(GetPrivateProfileInt(files, "control", "marketnum", 0, path), 1);
}

// The new text takes the old file's place by a rename, so a failure up to that point must leave
// the old bytes untouched.
TEST(ProfileFileTest, AFailedWriteLeavesTheOldFile) {
    TempFolder folder;
    FaultyFileSystem files;
    const std::string path = folder.path() + "grocella.ini";
    const std::string old = "; mine\r\n[control]\r\npricing=0\r\n";
    CoreFixture::writeFile(path, old);
    files.failAtSaveStep(4, FileErr::PermissionDenied); // the rename
    EXPECT_EQ(WritePrivateProfileString(files, "control", "pricing", "-1", path),
              FileErr::PermissionDenied);
    EXPECT_EQ(CoreFixture::readFile(path), old);
    // The one entry left is the ini file itself; a temporary file left behind by the failed save
    // would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);

    // A file that cannot be read is not replaced by one holding only the new value.
    const std::string folderPath = folder.path() + "folder.ini";
    // A folder of that name exists but can't be read as a file. If the write took this for a
    // missing file, it would start from empty text.
    std::filesystem::create_directory(folderPath);
    EXPECT_NE(WritePrivateProfileString(files, "control", "pricing", "-1", folderPath), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

} // namespace
} // namespace grocella::test
