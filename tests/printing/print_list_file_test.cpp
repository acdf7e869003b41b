/*
 * Compares whole print files, byte for byte, with text put together by hand. Each case pairs a
 * function that prepares the fixture with the expected file, and one parameterised test arranges,
 * prints to file and compares. The small builders below supply the recurring lines, so a case
 * spells out only its quantity lines and totals. A change to the file layout therefore shows up in
 * many cases at once.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"

namespace grocella::test {
namespace {

// The lines of a print file, written by hand from the file layout: left margin 5, stops at
// 9, 17 (right), 20, 39 (right) and 41.
std::string heading(int page, const std::string& market = "Corner Shop") {
    // The heading takes three lines: title, market and a line of one space. The date is fixed
    // text, so it has to agree with the fixture's clock.
    return row({{5, "SHOPPING LIST Tuesday, December 22, 2026     Page  " + std::to_string(page) +
                        " "}}) +
           row({{5, " "}, {15, market}}) + " \r\n";
}
std::string aisleLine(const std::string& aisle) {
    return row({{5, "Aisle " + aisle}});
}
std::string descLine(const std::string& desc) {
    // A description fills 30 characters, columns 9 to 38. A longer one would make the unsigned
    // subtraction wrap around, so names in the cases must stay within 30.
    return row({{9, desc + std::string(30 - desc.size(), ' ')}});
}
// Even a blank line holds one space. The cases below copy this string while they are built, so it
// must be defined before them.
const std::string Blank = " \r\n";
std::string closing(int count) {
    // The count starts at column 10: column 8 is padding and column 9 the text's own leading
    // space.
    return row({{5, "***"}, {9, " " + std::to_string(count) + " Items ***"}});
}

struct GoldenCase {
    const char* name;
    // The cases are built before a fixture exists, so each carries its setup as a function that
    // runs on the test's own object.
    std::function<void(PrintFixture&)> arrange;
    std::string expected;
};

struct PrintFileGoldenTest : PrintFixture, ::testing::TestWithParam<GoldenCase> {};

TEST_P(PrintFileGoldenTest, WritesTheExpectedFile) {
    GetParam().arrange(*this);
    // Read before printing, because the run works on this same list and may change the flag.
    const bool sorted = list.ListSorted;
    print(PRINT_TO_FILE);
    EXPECT_EQ(hinted("m407"), !sorted); // an unsorted list is sorted first, with a notice
    EXPECT_EQ(printFile(), GetParam().expected);
    EXPECT_EQ(lastHint(), "m396m420SHOPPING.SMF");
}

const GoldenCase Cases[] = {
    {"OneAisle",
     [](PrintFixture& f) {
         // Quantities end just before the stop at 17, so "2" stands at column 16 and "10" would
         // start at 15. Without a comment the line is padded to 40, right up to the comment stop
         // at 41.
         f.setList({PrintFixture::entry("2", "Peas", "", 1, 3, 89),
                    PrintFixture::entry("1", "Tomato soup", "", 1, 3, 125)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") + row({{16, "2"}, {20, "Cans"}}, 40) +
         descLine("Tomato soup") + row({{16, "1"}, {20, "Can"}}, 40) + Blank + closing(2)},
    // The first aisle's skip comes right under the heading and writes nothing.
    {"TwoAislesWithComments",
     [](PrintFixture& f) {
         // The aisle change costs a blank line, and one more follows the last entry. A comment at
         // 41 takes the place of the padding.
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89),
                    PrintFixture::entry("10", "Tomato soup", "", 1, 3, 125),
                    PrintFixture::entry("1", "Apples", "", 3, 7, 199)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") +
         row({{16, "2"}, {20, "Cans"}, {41, "small ones"}}) + descLine("Tomato soup") +
         row({{15, "10"}, {20, "Cans"}}, 40) + Blank + aisleLine("007") + descLine("Apples") +
         row({{16, "1"}, {20, "Pound"}}, 40) + Blank + closing(3)},
    {"PricesOn",
     [](PrintFixture& f) {
         // 2 * 89 = 178 and 1.5 * 1000 = 1500 cents, 1678 in total. Prices end at column 38, so
         // $1.78 starts at 34 and $15.00 at 33.
         f.settings.PricingOn = true;
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89),
                    PrintFixture::entry("1.5", "Cheddar", "", 3, 3, 1000)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") +
         row({{16, "2"}, {20, "Cans"}, {34, "$1.78"}, {41, "small ones"}}) + descLine("Cheddar") +
         row({{14, "1.5"}, {20, "Pound"}, {33, "$15.00"}}, 40) + Blank + closing(2) +
         row({{33, "$16.78"}})},
    // The comment gets its own line ending at column 38; the quantity line ends there too.
    {"CommentAlone",
     [](PrintFixture& f) {
         // "small ones" has ten characters and so covers columns 29 to 38. An entry without a
         // comment gets no extra line.
         f.settings.CommentAlone = true;
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89),
                    PrintFixture::entry("1", "Tomato soup", "", 1, 3, 125)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") + row({{29, "small ones"}}) +
         row({{16, "2"}, {20, "Cans"}}, 38) + descLine("Tomato soup") +
         row({{16, "1"}, {20, "Can"}}, 38) + Blank + closing(2)},
    {"CommentAloneWithPrices",
     [](PrintFixture& f) {
         // The price already ends at column 38, so the quantity line needs no padding.
         f.settings.CommentAlone = true;
         f.settings.PricingOn = true;
         f.setList({PrintFixture::entry("2", "Peas", "small ones", 1, 3, 89)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") + row({{29, "small ones"}}) +
         row({{16, "2"}, {20, "Cans"}, {34, "$1.78"}}) + Blank + closing(1) + row({{34, "$1.78"}})},
    // (s) and (es) endings: dropped for 1 or less, spelled out for more; a unit that starts
    // with a parenthesis stays as it is.
    {"UnitEndings",
     [](PrintFixture& f) {
         // The 0.5 matters: a fraction below one takes the singular, "Box", just as 1 does.
         f.setList({PrintFixture::entry("3", "Beans", "", 1, 3, 0),
                    PrintFixture::entry("2", "Crackers", "", 2, 3, 0),
                    PrintFixture::entry("0.5", "Cereal", "", 2, 3, 0),
                    PrintFixture::entry("2", "Lemons", "", 4, 3, 0)});
     },
     heading(1) + aisleLine("003") + descLine("Beans") + row({{16, "3"}, {20, "Cans"}}, 40) +
         descLine("Crackers") + row({{16, "2"}, {20, "Boxes"}}, 40) + descLine("Cereal") +
         row({{14, "0.5"}, {20, "Box"}}, 40) + descLine("Lemons") +
         row({{16, "2"}, {20, "(each)"}}, 40) + Blank + closing(4)},
    {"ShowUnitPrice",
     [](PrintFixture& f) {
         // For three cans the unit's name gives way to the price of one, while the single can
         // keeps its name. The total is 3 * 125 + 89 = 464 cents.
         f.settings.ShowUnitPrice = true;
         f.settings.PricingOn = true;
         f.setList({PrintFixture::entry("3", "Beans", "", 1, 3, 125),
                    PrintFixture::entry("1", "Peas", "", 1, 3, 89)});
     },
     heading(1) + aisleLine("003") + descLine("Beans") +
         row({{16, "3"}, {20, "x $1.25"}, {34, "$3.75"}}, 40) + descLine("Peas") +
         row({{16, "1"}, {20, "Can"}, {34, "$0.89"}}, 40) + Blank + closing(2) +
         row({{34, "$4.64"}})},
    // The second market's aisles order the list (it is sorted first) and give the prices.
    {"SecondMarketSortsFirst",
     [](PrintFixture& f) {
         // Markets count from zero, so 1 is the second. Its aisles 12 and 4 reverse the order that
         // aisles 1 and 9 would give, and its prices add up to 150 + 80 = 230 cents.
         f.settings.CurMarket = 1;
         f.settings.PricingOn = true;
         f.setList({PrintFixture::entry("1", "Apples", "", 3, 1, 100, 12, 150),
                    PrintFixture::entry("1", "Peas", "", 1, 9, 100, 4, 80)},
                   false);
     },
     heading(1, "Hypermart") + aisleLine("004") + descLine("Peas") +
         row({{16, "1"}, {20, "Can"}, {34, "$0.80"}}, 40) + Blank + aisleLine("012") +
         descLine("Apples") + row({{16, "1"}, {20, "Pound"}, {34, "$1.50"}}, 40) + Blank +
         closing(2) + row({{34, "$2.30"}})},
    // Ten lines a page: the fourth entry starts the second page, after a line of one space.
    {"PageBreak",
     [](PrintFixture& f) {
         // 66 - 30 - 26 leaves ten lines. The heading takes three, the aisle one and three entries
         // two each, which fills the page exactly. The aisle line is not repeated on the second
         // page.
         f.settings.PrtTop = 30;
         f.settings.PrtBottom = 26;
         std::vector<std::string> lines;
         for (const char* desc : {"Peas", "Beans", "Corn", "Soup"})
             lines.push_back(PrintFixture::entry("1", desc, "", 3, 3, 0));
         f.setList(lines);
     },
     heading(1) + aisleLine("003") + descLine("Peas") + row({{16, "1"}, {20, "Pound"}}, 40) +
         descLine("Beans") + row({{16, "1"}, {20, "Pound"}}, 40) + descLine("Corn") +
         row({{16, "1"}, {20, "Pound"}}, 40) + Blank + heading(2) + descLine("Soup") +
         row({{16, "1"}, {20, "Pound"}}, 40) + Blank + closing(4)},
    // Eight of ten lines used: the next aisle's heading and first entry move to a new page.
    {"KeepMovesAnAisleHeading",
     [](PrintFixture& f) {
         // Heading, aisle line and two entries use 3 + 1 + 4 = 8 lines. The two that remain cannot
         // hold an aisle line with a two-line entry, so both move on together and the aisle's name
         // is never left alone at the foot of a page.
         f.settings.PrtTop = 30;
         f.settings.PrtBottom = 26;
         f.setList({PrintFixture::entry("1", "Peas", "", 3, 3, 0),
                    PrintFixture::entry("1", "Beans", "", 3, 3, 0),
                    PrintFixture::entry("1", "Apples", "", 3, 7, 0)});
     },
     heading(1) + aisleLine("003") + descLine("Peas") + row({{16, "1"}, {20, "Pound"}}, 40) +
         descLine("Beans") + row({{16, "1"}, {20, "Pound"}}, 40) + Blank + heading(2) +
         aisleLine("007") + descLine("Apples") + row({{16, "1"}, {20, "Pound"}}, 40) + Blank +
         closing(3)},
};

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Lists, PrintFileGoldenTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace grocella::test
