/*
 * Covers the running totals of both markets and their display as currency. A full recompute starts
 * from the entries, while picks, quantity edits and removals adjust the existing totals by a
 * difference, and do so just when prices are on. Totals count ten-thousandths and are rounded for
 * display, in the style of the regional settings. The text shown belongs to the current market,
 * though both totals are kept up to date.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping_fixture.h"

namespace grocella::test {
namespace {

struct CurrencyRow {
    Amount amount;
    int currDigits;
    const char* expected;
};

TEST(CurrencyTextTest, UsConventions) {
    const Regional us;
    // 123450 is 12.345 and shows as $12.35; with no digits 12.5 shows as $13, so halves go away
    // from zero. An amount that rounds to zero loses its minus sign.
    const std::vector<CurrencyRow> rows = {
        {123400, 2, "$12.34"},
        {123450, 2, "$12.35"},
        {0, 2, "$0.00"},
        {4975, 2, "$0.50"},
        {123456780000, 2, "$12,345,678.00"},
        {-15000, 2, "-$1.50"},
        {125000, 0, "$13"},
        {-1, 2, "$0.00"},
    };
    for (const CurrencyRow& row : rows)
        EXPECT_EQ(currencyText(row.amount, us, row.currDigits), row.expected) << row.amount;
}

TEST(CurrencyTextTest, RegionalSeparatorsAndSymbolPlaces) {
    Regional regional;
    regional.decimalSeparator = ',';
    regional.thousandsSeparator = '.';
    regional.currencySymbol = "EUR";
    // Positions 0 and 1 put the symbol before or after the number; 2 and 3 do the same with a
    // space between.
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "EUR1.234,50"}, {1, "1.234,50EUR"}, {2, "EUR 1.234,50"}, {3, "1.234,50 EUR"}};
    for (const auto& [position, expected] : rows) {
        regional.currencyPosition = position;
        EXPECT_EQ(currencyText(12345000, regional, 2), expected) << position;
    }
}

class TotalsTest : public ShoppingFixture, public ::testing::Test {
protected:
    TotalsTest() { settings.PricingOn = true; }
    // An entry with prices in stored units (hundredths).
    static std::string entry(const std::string& quantity, int price, int price2) {
        return buildPickLine({quantity, "Item", {}, 0, 1, price, 2, price2});
    }
};

TEST_F(TotalsTest, RecomputeSumsEveryEntryByItsOwnQuantityEvenWithPricesOff) {
    settings.PricingOn = false;
    settings.CurMarket = 1;
    // A stale value that the recompute must replace and not add to.
    list.TotalMkt1 = 999;
    list.assign({entry("2.00", 125, 130), entry(".25", 199, 200), entry("", 500, 500)});

    totals.recompute();

    EXPECT_EQ(list.TotalMkt1, 25000 + 4975);
    // Market 2 gives 2.00 x 1.30 = 2.60 and .25 x 2.00 = 0.50; their sum is the $3.10 shown,
    // because CurMarket is 1.
    EXPECT_EQ(list.TotalMkt2, 26000 + 5000);
    EXPECT_EQ(list.totalText(), "$3.10");
    // The empty quantity is reported for both markets and counts 0.
    EXPECT_EQ(hintCount("Error in PRICEPROC-- Type mismatch"), 2);
}

TEST_F(TotalsTest, AQuantityEditAddsTheNewExtensionAndSubtractsTheOld) {
    list.TotalMkt1 = 12500;
    list.TotalMkt2 = 13000;

    // Market 1 goes from 12500 to 12500 + 37500 - 12500 = 37500, without looking at the list's
    // entries.
    totals.changeQuantity(125, 130, "1.00", "3.00");

    EXPECT_EQ(list.TotalMkt1, 37500);
    EXPECT_EQ(list.TotalMkt2, 39000);
    EXPECT_EQ(list.totalText(), "$3.75");
}

TEST_F(TotalsTest, ARemovedEntrySubtractsItsExtensions) {
    list.assign({entry("2.00", 125, 130), entry("1.00", 100, 100)});
    totals.recompute();

    // Takes 25000 and 26000 off the totals of 35000 and 36000. The line itself stays in the list,
    // since this call adjusts only the totals.
    totals.subtractEntry(list.line(0));

    EXPECT_EQ(list.TotalMkt1, 10000);
    EXPECT_EQ(list.TotalMkt2, 10000);
    EXPECT_EQ(list.totalText(), "$1.00");
}

TEST_F(TotalsTest, WithPricesOffPicksEditsAndRemovalsLeaveTheTotalsAlone) {
    settings.PricingOn = false;
    list.TotalMkt1 = 100;
    list.TotalMkt2 = 200;

    totals.addPick(entry("1", 125, 130), "1");
    totals.changeQuantity(125, 130, "1.00", "3.00");
    totals.subtractEntry(entry("1", 125, 130));

    EXPECT_EQ(list.TotalMkt1, 100);
    EXPECT_EQ(list.TotalMkt2, 200);
    // Not even an unchanged total is announced while prices are off.
    EXPECT_TRUE(listObserver.notices.empty());
}

TEST_F(TotalsTest, WholeUnitPricesShowWithoutDecimals) {
    limits.CurrDigits = 0;
    list.assign({entry("2", 125, 130)});

    totals.recompute();

    // Without currency digits a stored 125 means 125 whole units, so 2 x 125 = 250 is kept as
    // 2500000.
    EXPECT_EQ(list.TotalMkt1, 2500000);
    EXPECT_EQ(list.totalText(), "$250");
}

TEST_F(TotalsTest, APriceFieldBeyond16BitsIsReportedAndCountsNothing) {
    std::string line = entry("1", 100, 100);
    // The six digits fit the field but not a 16-bit price, whose limit is 32767. Market 2 is still
    // counted from its own valid price.
    setPickField(line, PickField::Price1, "999999");
    list.assign({line});

    totals.recompute();

    EXPECT_EQ(list.TotalMkt1, 0);
    EXPECT_EQ(list.TotalMkt2, 10000);
    EXPECT_EQ(hintCount("Error in FormPick-- Overflow"), 1);
}

} // namespace
} // namespace grocella::test
