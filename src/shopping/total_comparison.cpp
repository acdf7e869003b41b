/*
 * Words the comparison of the two markets from the totals kept in the list; it computes no prices
 * itself, so the answer is only as current as those totals.
 */
#include "shopping/total_comparison.h"

#include "catalogue/catalogue.h"
#include "settings/settings.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

std::string totalComparison(const ShoppingList& list, const Catalogue& catalogue,
                            const Settings& settings, const Regional& regional, int CurrDigits) {
    if (!settings.PricingOn)
        return "Prices are off: no totals are kept for this list.";
    const auto money = [&](Amount amount) { return currencyText(amount, regional, CurrDigits); };
    const std::string& name1 = catalogue.MarketNames[0];
    const std::string& name2 = catalogue.MarketNames[1];
    std::string text =
        name1 + ": " + money(list.TotalMkt1) + "   " + name2 + ": " + money(list.TotalMkt2) + "\n";
    // Amounts are integers, so equality is exact and needs no tolerance.
    if (list.TotalMkt1 == list.TotalMkt2)
        return text + "This list costs the same in both markets.";
    const bool firstCheaper = list.TotalMkt1 < list.TotalMkt2;
    // The smaller total is taken from the larger, so the saving is positive: 12500 against 13000
    // gives 500, or 0.05 of the currency unit.
    const Amount saving =
        firstCheaper ? list.TotalMkt2 - list.TotalMkt1 : list.TotalMkt1 - list.TotalMkt2;
    return text + (firstCheaper ? name1 : name2) + " is cheaper for this list by " + money(saving) +
           ".";
}

} // namespace grocella
