#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/price_text.h"

namespace grocella {

class ShoppingList;
class Totals;

// What one entry costs at each market and where it is bought.
struct EntryComparison {
    std::array<Amount, 2> cost{}; // price extended by quantity; 0 where it is not sold
    std::array<bool, 2> sold{};   // a price of 0 means the market does not sell it
    int cheaper = 0;              // the market it is bought at (0 or 1)
};

// The shopping list at both markets: each single market's total, and the total when each entry
// is bought where it is cheaper. An entry sold at one market only is bought there; an entry
// with the same cost at both, or sold at neither, is bought at the current market.
struct MarketComparison {
    std::vector<EntryComparison> entries; // in the list's order
    std::array<Amount, 2> total{};        // everything the market sells
    std::array<int, 2> notSold{};         // entries the market does not sell
    std::array<Amount, 2> splitTotal{};   // the entries bought at each market
    Amount bestTotal = 0;                 // both parts together
    // The cheaper of the markets that sell every entry a market sells (-1 when neither does),
    // and what buying each entry where it is cheaper saves against it.
    int cheaperSingle = -1;
    Amount saving = 0;
};

MarketComparison compareMarkets(const ShoppingList& list, const Totals& totals, int currentMarket);

// The entries of list bought at market, in that market's aisle order.
std::vector<std::string> entriesBoughtAt(const ShoppingList& list,
                                         const MarketComparison& comparison, int market);

} // namespace grocella
