#pragma once

#include <string>

namespace grocella {

class ShoppingList;
struct Catalogue;
struct Regional;
struct Settings;

// The tooltip of the total labels: both markets' totals side by side and which market is the
// cheaper one for this list; while prices are off, that they are off (the totals are stale).
std::string totalComparison(const ShoppingList& list, const Catalogue& catalogue,
                            const Settings& settings, const Regional& regional, int CurrDigits);

} // namespace grocella
