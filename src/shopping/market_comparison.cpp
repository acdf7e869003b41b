/*
 * Compares the cost of a shopping list at two markets, both as single-market totals and with the
 * entries split between them. compareMarkets prices the lines in list order, adds up both kinds of
 * total, then picks the better single market and the saving against it. entriesBoughtAt reads that
 * result by position, so the list must keep the same lines in the same order between the two
 * calls.
 */
#include "shopping/market_comparison.h"

#include "shopping/aisle_order.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

EntryComparison compareEntry(const std::string& line, const Totals& totals, int currentMarket) {
    EntryComparison entry;
    const std::string quantity = pickField(line, PickField::Quantity);
    for (int market = 0; market < 2; ++market) {
        const std::int16_t price = totals.linePrice(line, market);
        entry.sold[market] = price != 0;
        entry.cost[market] = entry.sold[market] ? totals.extension(price, quantity) : 0;
    }
    const int other = 1 - currentMarket;
    // The comparison is strict, so a tie stays at the current market: with market 0 current, costs
    // of 250 and 250 give 0, and 250 against 240 gives 1. An entry sold at neither also falls to
    // the current market, at cost 0.
    const bool otherCheaper = entry.sold[other] && (!entry.sold[currentMarket] ||
                                                    entry.cost[other] < entry.cost[currentMarket]);
    entry.cheaper = otherCheaper ? other : currentMarket;
    return entry;
}

} // namespace

MarketComparison compareMarkets(const ShoppingList& list, const Totals& totals, int currentMarket) {
    MarketComparison comparison;
    comparison.entries.reserve(static_cast<std::size_t>(list.size()));
    bool soldSomewhere = false;
    for (const std::string& line : list.lines()) {
        const EntryComparison entry = compareEntry(line, totals, currentMarket);
        for (int market = 0; market < 2; ++market) {
            comparison.total[market] += entry.cost[market];
            // An entry neither market sells counts against neither.
            if (!entry.sold[market] && entry.sold[1 - market])
                ++comparison.notSold[market];
        }
        soldSomewhere = soldSomewhere || entry.sold[0] || entry.sold[1];
        comparison.splitTotal[entry.cheaper] += entry.cost[entry.cheaper];
        comparison.entries.push_back(entry);
    }
    // With market 0 current, costs of 300/250 and 400/500 give totals of 700 and 750, but a split
    // of 400 + 250 = 650, so the saving is 50.
    comparison.bestTotal = comparison.splitTotal[0] + comparison.splitTotal[1];
    const int other = 1 - currentMarket;
    const bool currentComplete = comparison.notSold[currentMarket] == 0;
    const bool otherComplete = comparison.notSold[other] == 0;
    // An empty list, or one with nothing sold, leaves both notSold counts at 0; without this test
    // the current market would pass as complete.
    if (!soldSomewhere)
        comparison.cheaperSingle = -1;
    else if (otherComplete &&
             (!currentComplete || comparison.total[other] < comparison.total[currentMarket]))
        comparison.cheaperSingle = other;
    else if (currentComplete)
        comparison.cheaperSingle = currentMarket;
    // When each market lacks something the other sells, cheaperSingle is still -1, which must not
    // be used as an index; saving then stays 0.
    if (comparison.cheaperSingle >= 0)
        comparison.saving = comparison.total[comparison.cheaperSingle] - comparison.bestTotal;
    return comparison;
}

std::vector<std::string> entriesBoughtAt(const ShoppingList& list,
                                         const MarketComparison& comparison, int market) {
    std::vector<std::string> bought;
    for (std::size_t k = 0; k < comparison.entries.size(); ++k)
        if (comparison.entries[k].cheaper == market)
            bought.push_back(list.lines()[k]);
    return inAisleOrder(bought, market);
}

} // namespace grocella
