/*
 * Checks the copying of a shopping list to the clipboard, as plain text and as an HTML table,
 * mainly by holding it against the print file of the same list. The fixture lends the list, the
 * settings and the recorded hints and sounds, and a fake clipboard keeps the last pair of texts
 * and counts the calls. The plain text has to match the print file below the heading, so a change
 * to the printed layout has to reach the copy as well.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "print_fixture.h"
#include "printing/copy_list.h"

namespace grocella::test {
namespace {

class FakeClipboard final : public Clipboard {
public:
    void putText(const std::string& text, const std::string& table) override {
        plain = text;
        html = table;
        ++puts;
    }
    std::string plain;
    std::string html;
    int puts = 0;
};

// The three heading lines of a print file or of the copied list.
std::string withoutHeading(const std::string& text) {
    // The position moves just past each line end in turn, so the text must hold at least three of
    // them.
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line)
        at = text.find("\r\n", at) + 2;
    return text.substr(at);
}

struct CopyListTest : PrintFixture, ::testing::Test {
    void copy() { CopyList(context, clipboard); }
    bool played(const std::string& event) const {
        return std::count(sound.played.begin(), sound.played.end(), "wave:Grocella" + event) > 0;
    }
    FakeClipboard clipboard;
};

struct SameAsFileCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and reach the
    // settings and the list through their argument.
    void (*arrange)(PrintFixture&);
};

struct CopySameAsFileTest : CopyListTest, ::testing::WithParamInterface<SameAsFileCase> {};

// Below the heading the copied text is the print file of the same list, byte for byte.
TEST_P(CopySameAsFileTest, CopiesWhatThePrintFileHolds) {
    GetParam().arrange(*this);
    print(PRINT_TO_FILE);
    const std::string file = printFile();
    ASSERT_FALSE(file.empty());
    copy();
    ASSERT_EQ(clipboard.puts, 1);
    EXPECT_EQ(withoutHeading(clipboard.plain), withoutHeading(file));
    const std::string market = settings.CurMarket == 1 ? "Hypermart" : "Corner Shop";
    // A left margin of 0 still starts the text at column 1, which the third case below relies on.
    const int left = std::max<int>(settings.PrtLeft, 1);
    // With the bodies already found equal, the copy's length less the body's length is the length
    // of its heading. That heading is spelled out here instead of being compared with the file's,
    // because the copy has no page number.
    EXPECT_EQ(clipboard.plain.substr(0, clipboard.plain.size() - withoutHeading(file).size()),
              row({{left, "SHOPPING LIST Tuesday, December 22, 2026"}}) +
                  row({{left, " "}, {15, market}}) + " \r\n");
    EXPECT_EQ(lastHint(), "m683");
    EXPECT_TRUE(played("Ok"));
}

const SameAsFileCase SameAsFileCases[] = {
    {"PricesAndComments",
     [](PrintFixture& f) {
         f.settings.PricingOn = true;
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89),
                    PrintFixture::entry("1.5", "Cheddar", "", 3, 3, 1000),
                    PrintFixture::entry("1", "Apples", "red", 3, 7, 199)});
     }},
    {"CommentAloneWithoutPrices",
     [](PrintFixture& f) {
         f.settings.CommentAlone = true;
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89),
                    PrintFixture::entry("1", "Tomato soup", "", 1, 4, 125)});
     }},
    {"SecondMarketWithUnitPrices",
     [](PrintFixture& f) {
         f.settings.CurMarket = 1;
         f.settings.PricingOn = true;
         f.settings.ShowUnitPrice = true;
         f.settings.PrtLeft = 0;
         f.setList({PrintFixture::entry("3", "Apples", "", 3, 1, 100, 12, 150),
                    PrintFixture::entry("1", "Peas", "", 1, 9, 100, 4, 80)});
     }},
};

INSTANTIATE_TEST_SUITE_P(Lists, CopySameAsFileTest, ::testing::ValuesIn(SameAsFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The print file breaks its pages every few lines here; the copy is one heading and every
// entry, with no page break and no second heading.
TEST_F(CopyListTest, ALongListIsCopiedWithoutPages) {
    // Of a page of 66 lines these margins leave ten, too few for seven entries of two lines.
    settings.PrtTop = 30;
    settings.PrtBottom = 26;
    std::vector<std::string> lines;
    for (const char* desc : {"Peas", "Beans", "Corn", "Soup", "Rice", "Tea", "Milk"})
        lines.push_back(PrintFixture::entry("1", desc, "", 3, 3, 0));
    setList(lines);
    copy();
    const std::string& text = clipboard.plain;
    EXPECT_EQ(text.find("SHOPPING LIST"), text.rfind("SHOPPING LIST"));
    EXPECT_EQ(text.find("Page"), std::string::npos);
    for (const char* desc : {"Peas", "Beans", "Corn", "Soup", "Rice", "Tea", "Milk"})
        EXPECT_NE(text.find(desc), std::string::npos) << desc;
    EXPECT_NE(text.find(" 7 Items ***"), std::string::npos);
    // Three heading lines, one aisle line because all the entries are in aisle 3, two lines for
    // each entry, then a blank line and the total: 20 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 1 + 2 * 7 + 2);
}

TEST_F(CopyListTest, AnUnsortedListIsSortedFirst) {
    // The false marks the list as not yet sorted. Aisle 7 stands before aisle 3, so only a sort
    // can bring the peas in front of the apples.
    setList({entry("1", "Apples", "", 3, 7, 199), entry("2", "Peas", "", 1, 3, 89)}, false);
    copy();
    EXPECT_TRUE(hinted("m682"));
    EXPECT_TRUE(list.ListSorted);
    EXPECT_LT(clipboard.plain.find("Peas"), clipboard.plain.find("Apples"));
}

// Copying uses neither the printer nor the progress window and leaves the print file alone;
// a print run after it writes the same file as one without it.
TEST_F(CopyListTest, LeavesPrintingAsItWas) {
    setList({entry("2", "Peas", "", 1, 3, 89), entry("1", "Apples", "", 3, 7, 199)});
    print(PRINT_TO_FILE);
    const std::string before = printFile();
    copy();
    // The one opening and closing belong to the print run above; copying adds none.
    EXPECT_EQ(progress.opened, 1);
    EXPECT_EQ(progress.closed, 1);
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_EQ(printFile(), before);
    // The file is removed so that the second run has to make it again; otherwise the old file
    // could pass for a new one.
    std::filesystem::remove(folder.path() + "SHOPPING.SMF");
    print(PRINT_TO_FILE);
    EXPECT_EQ(printFile(), before);
}

TEST_F(CopyListTest, TheTableHasARowPerLineAndACellPerField) {
    settings.PricingOn = true;
    // The name holds the characters that HTML reserves, which must arrive as entities in the
    // heading.
    catalogue.MarketNames = {"Bread & Co <East>", "Hypermart"};
    setList({entry("2", "Peas", "small ones", 1, 3, 89)});
    copy();
    // The rows span six columns, wide cells making up for fields that are absent: 1 + 5 for the
    // description, and 4 + 2 for the total line. The amount is 2 x 0.89 = 1.78.
    EXPECT_EQ(clipboard.html,
              "<html><body><p><b>SHOPPING LIST Tuesday, December 22, 2026</b><br>"
              "Bread &amp; Co &lt;East&gt;</p><table>\r\n"
              "<tr><td colspan=\"6\">Aisle 003</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td colspan=\"5\">Peas</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td>&nbsp;</td><td>2</td><td>Cans</td><td>$1.78</td>"
              "<td>small ones</td></tr>\r\n"
              "<tr><td colspan=\"6\">&nbsp;</td></tr>\r\n"
              "<tr><td>***</td><td>1 Items ***</td><td>&nbsp;</td><td>&nbsp;</td>"
              "<td colspan=\"2\">$1.78</td></tr>\r\n"
              "</table></body></html>\r\n");
}

TEST_F(CopyListTest, AnEmptyListCopiesNothing) {
    // No list has been set here. The clipboard must not be touched, so that what the user copied
    // earlier survives.
    copy();
    EXPECT_EQ(clipboard.puts, 0);
    EXPECT_EQ(lastHint(), "m681");
    EXPECT_TRUE(played("Exclaim"));
}

} // namespace
} // namespace grocella::test
