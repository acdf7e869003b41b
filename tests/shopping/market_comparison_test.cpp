#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping/market_comparison.h"
#include "shopping_fixture.h"

namespace grocella::test {
namespace {

// Amounts are in 1/10000 of the currency: a price of 125 stored units is $1.25 = 12500.
constexpr Amount dollars(double value) {
    return static_cast<Amount>(value * 10000 + 0.5);
}

class MarketComparisonTest : public ShoppingFixture, public ::testing::Test {
protected:
    MarketComparisonTest() { settings.PricingOn = true; }
    // An entry with its aisles and prices in stored units (hundredths) at the two markets.
    static std::string entry(const std::string& description, const std::string& quantity,
                             int aisle1, int price1, int aisle2, int price2) {
        return buildPickLine({quantity, description, {}, 0, aisle1, price1, aisle2, price2});
    }
    MarketComparison compare(int currentMarket = 0) {
        return compareMarkets(list, totals, currentMarket);
    }
    static std::vector<std::string> descriptions(const std::vector<std::string>& lines) {
        std::vector<std::string> names;
        for (const std::string& line : lines)
            names.push_back(pickField(line, PickField::Description).substr(0, 6));
        return names;
    }
};

// Milk 2 x 1.25 / 2 x 1.40, bread 2.50 / 2.10, eggs 3.00 / 3.00:
// market 1 = 2.50 + 2.50 + 3.00 = 8.00, market 2 = 2.80 + 2.10 + 3.00 = 7.90;
// split = milk 2.50 at 1, bread 2.10 at 2, eggs (tie) at the current market: 7.60.
TEST_F(MarketComparisonTest, EachEntryGoesWhereItCostsLessAndTiesStayAtTheCurrentMarket) {
    list.assign({entry("Milk  ", "2", 3, 125, 7, 140), entry("Bread ", "1", 1, 250, 2, 210),
                 entry("Eggs  ", "1", 2, 300, 5, 300)});
    for (int current : {0, 1}) {
        const MarketComparison c = compare(current);
        EXPECT_EQ(c.total[0], dollars(8.00));
        EXPECT_EQ(c.total[1], dollars(7.90));
        EXPECT_EQ(c.entries[0].cheaper, 0);
        EXPECT_EQ(c.entries[1].cheaper, 1);
        EXPECT_EQ(c.entries[2].cheaper, current) << "a tie";
        EXPECT_EQ(c.bestTotal, dollars(7.60));
        EXPECT_EQ(c.cheaperSingle, 1);
        EXPECT_EQ(c.saving, dollars(0.30));
        EXPECT_EQ(c.splitTotal[current], dollars(current == 0 ? 5.50 : 5.10));
    }
}

// A price of 0 is "not sold there": soap is bought at market 2 although 0 is less, and
// market 1 cannot be the single market: it lacks soap. Market 2 sells both.
// market 2 = 1.10 + 4.00 = 5.10, split = tea 1.00 at 1 + soap 4.00 at 2 = 5.00.
TEST_F(MarketComparisonTest, AnEntryNotSoldAtAMarketIsBoughtAtTheOtherAndRulesThatMarketOut) {
    list.assign({entry("Tea   ", "1", 1, 100, 1, 110), entry("Soap  ", "1", 4, 0, 9, 400)});
    const MarketComparison c = compare();
    EXPECT_EQ(c.entries[1].cheaper, 1);
    EXPECT_FALSE(c.entries[1].sold[0]);
    EXPECT_EQ(c.notSold[0], 1);
    EXPECT_EQ(c.notSold[1], 0);
    EXPECT_EQ(c.total[0], dollars(1.00));
    EXPECT_EQ(c.cheaperSingle, 1) << "market 1 is cheaper only because it lacks soap";
    EXPECT_EQ(c.bestTotal, dollars(5.00));
    EXPECT_EQ(c.saving, dollars(0.10));
}

TEST_F(MarketComparisonTest, WhenEachMarketLacksAnEntryNoSingleMarketIsComparedWith) {
    list.assign({entry("Tea   ", "1", 1, 100, 1, 0), entry("Soap  ", "1", 4, 0, 9, 400)});
    const MarketComparison c = compare();
    EXPECT_EQ(c.cheaperSingle, -1);
    EXPECT_EQ(c.saving, 0);
    EXPECT_EQ(c.bestTotal, dollars(5.00));
    EXPECT_EQ(c.splitTotal[0], dollars(1.00));
    EXPECT_EQ(c.splitTotal[1], dollars(4.00));
}

// Market 2 has no prices at all: everything is bought at market 1 and nothing is saved.
TEST_F(MarketComparisonTest, AMarketWithNoPricesLeavesEverythingAtTheOtherAndSavesNothing) {
    list.assign({entry("Tea   ", "3", 1, 100, 1, 0), entry("Soap  ", "1", 4, 250, 9, 0)});
    for (int current : {0, 1}) {
        const MarketComparison c = compare(current);
        EXPECT_EQ(c.entries[0].cheaper, 0);
        EXPECT_EQ(c.entries[1].cheaper, 0);
        EXPECT_EQ(c.notSold[1], 2);
        EXPECT_EQ(c.cheaperSingle, 0);
        EXPECT_EQ(c.bestTotal, dollars(5.50));
        EXPECT_EQ(c.saving, 0);
        EXPECT_TRUE(entriesBoughtAt(list, c, 1).empty());
    }
}

// An entry sold at neither market counts against neither; it goes with the current market's
// part so that the split list still holds every entry.
TEST_F(MarketComparisonTest, AnEntrySoldNowhereStaysWithTheCurrentMarketAndCountsForNothing) {
    list.assign({entry("Stamps", "1", 0, 0, 0, 0), entry("Tea   ", "1", 1, 100, 1, 120)});
    const MarketComparison c = compare(1);
    EXPECT_EQ(c.entries[0].cheaper, 1);
    EXPECT_EQ(c.notSold[0], 0);
    EXPECT_EQ(c.notSold[1], 0);
    EXPECT_EQ(c.cheaperSingle, 0);
    EXPECT_EQ(c.saving, 0);
    EXPECT_EQ(entriesBoughtAt(list, c, 1).size(), 1U);

    list.assign({entry("Stamps", "1", 0, 0, 0, 0)});
    EXPECT_EQ(compare().cheaperSingle, -1);
}

TEST_F(MarketComparisonTest, EqualTotalsKeepTheCurrentMarketAsTheSingleOne) {
    list.assign({entry("Tea   ", "1", 1, 100, 1, 120), entry("Jam   ", "1", 1, 220, 1, 200)});
    EXPECT_EQ(compare(0).cheaperSingle, 0);
    EXPECT_EQ(compare(1).cheaperSingle, 1);
    EXPECT_EQ(compare(1).saving, dollars(0.20));
}

TEST_F(MarketComparisonTest, EachPartComesInItsOwnMarketsAisleOrder) {
    list.assign({entry("Apples", "1", 9, 100, 1, 200), entry("Butter", "1", 2, 300, 8, 100),
                 entry("Cheese", "1", 5, 100, 3, 200), entry("Dates ", "1", 1, 300, 4, 100)});
    const MarketComparison c = compare();
    EXPECT_EQ(descriptions(entriesBoughtAt(list, c, 0)),
              (std::vector<std::string>{"Cheese", "Apples"}));
    EXPECT_EQ(descriptions(entriesBoughtAt(list, c, 1)),
              (std::vector<std::string>{"Dates ", "Butter"}));
    EXPECT_TRUE(compareMarkets(ShoppingList{}, totals, 0).entries.empty());
}

} // namespace
} // namespace grocella::test
