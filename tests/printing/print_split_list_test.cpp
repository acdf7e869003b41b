/*
 * Checks a shopping list printed as one part per market, where an entry goes to the market that
 * sells it cheaper. The fixture switches pricing on and loads three unsorted entries; a test then
 * prints them to the file, the printer or the preview and compares the text, the recorded calls or
 * the last hint. Splitting must leave the list itself in its old order.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/print_split_list.h"

namespace grocella::test {
namespace {

struct PrintSplitListTest : PrintFixture, ::testing::Test {
    PrintSplitListTest() {
        settings.PricingOn = true;
        // Peas are cheaper at the Hypermart, cheddar at the Corner Shop, and the Hypermart
        // sells no apples.
        setList({entry("2", "Peas", "", 1, 3, 89, 5, 80),
                 entry("1.5", "Cheddar", "", 3, 3, 1000, 2, 1100),
                 entry("1", "Apples", "", 3, 7, 199, 4, 0)},
                false);
    }
    void printSplit(std::int16_t mode) { PrintSplitList(context, mode); }
};

// The lines of the print file, as the whole list's golden cases write them: left margin 5,
// stops at 9, 17 (right), 20, 39 (right) and 41.
std::string descLine(const std::string& desc) {
    // desc may hold at most 30 characters, as the unsigned subtraction would wrap for a longer
    // one. "Peas" gets 26 blanks after it.
    return row({{9, desc + std::string(30 - desc.size(), ' ')}});
}
const std::string Blank = " \r\n";

TEST_F(PrintSplitListTest, PrintsEachMarketsPartInItsAisleOrderWithItsHeadingAndTotal) {
    printSplit(PRINT_TO_FILE);
    // Cheddar at 1.5 x $10.00 = $15.00 and Apples at $1.99 give the Corner Shop $16.99; Peas at 2
    // x $0.80 give the Hypermart $1.60. The last line adds both parts: $18.59 for 3 items.
    const std::string expected =
        row({{5, "SHOPPING LIST Tuesday, December 22, 2026     Page  1 "}}) +
        row({{5, " "}, {15, "Corner Shop + Hypermart"}}) + Blank +
        row({{5, "*** m675Corner Shop ***"}}) + Blank + row({{5, "Aisle 003"}}) +
        descLine("Cheddar") + row({{14, "1.5"}, {20, "Pound"}, {33, "$15.00"}}, 40) + Blank +
        row({{5, "Aisle 007"}}) + descLine("Apples") +
        row({{16, "1"}, {20, "Pound"}, {34, "$1.99"}}, 40) + Blank +
        row({{5, "***"}, {9, " 2 Items ***"}}) + row({{33, "$16.99"}}) + Blank +
        row({{5, "*** m675Hypermart ***"}}) + Blank + row({{5, "Aisle 005"}}) + descLine("Peas") +
        row({{16, "2"}, {20, "Cans"}, {34, "$1.60"}}, 40) + Blank +
        row({{5, "***"}, {9, " 1 Items ***"}}) + row({{34, "$1.60"}}) + Blank +
        row({{5, "***"}, {9, " 3 Items ***"}}) + row({{33, "$18.59"}});
    EXPECT_EQ(printFile(), expected);
    EXPECT_EQ(lastHint(), "m676m420SHOPPING.SMF");
    EXPECT_FALSE(list.ListSorted) << "the list itself is not sorted";
    EXPECT_EQ(pickField(list.line(0), PickField::Description).substr(0, 4), "Peas");
    EXPECT_TRUE(engine.PrintMarket.empty()) << "the next whole list shows the current market";
}

TEST_F(PrintSplitListTest, AMarketThatGetsNoEntryHasNoPart) {
    // The Hypermart price of 0 means not sold there, so the single entry goes to the Corner Shop.
    setList({entry("1", "Apples", "", 3, 7, 199, 4, 0)});
    printSplit(PRINT_TO_FILE);
    EXPECT_NE(printFile().find("m675Corner Shop"), std::string::npos);
    EXPECT_EQ(printFile().find("m675Hypermart"), std::string::npos);
}

TEST_F(PrintSplitListTest, GoesToThePrinterAndThePreview) {
    printSplit(PRINT_PRINTER);
    ASSERT_FALSE(printer.lines.empty());
    EXPECT_EQ(printer.lines.back(), "<end>");
    EXPECT_EQ(lastHint(), "m676m406");
    // With PreviewOn set, the same mode goes to the preview instead of the printer.
    engine.PreviewOn = true;
    printSplit(PRINT_PRINTER);
    EXPECT_EQ(preview.calls.back(), "end");
}

TEST_F(PrintSplitListTest, ACancelledRunStopsInThePartItIsIn) {
    progress.cancelAt = 1;
    printSplit(PRINT_TO_FILE);
    EXPECT_EQ(lastHint(), "m676m408");
    EXPECT_EQ(sound.played.back(), "wave:GrocellaCancel");
}

} // namespace
} // namespace grocella::test
