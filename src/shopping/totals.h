#pragma once

#include <cstdint>
#include <string>

#include "catalogue/price_text.h"

namespace grocella {

class Reporter;
class ShoppingList;
struct Regional;
struct Settings;
struct StartupLimits;

// The totals request of the entry routine FormPick.
inline constexpr std::int16_t FP_TOTALS = 12;

// amount in the regional currency format: the symbol placed as the region places it, grouped
// thousands, CurrDigits decimals (none when it is 0), a minus sign in front when negative.
// With the US conventions 12.345 shows as "$12.35".
std::string currencyText(Amount amount, const Regional& regional, int CurrDigits);

// The two running totals of the shopping list, TotalMkt1 and TotalMkt2, and the total
// display. Picks, quantity edits and removals change the totals only while PricingOn is set;
// recompute always runs. Every change ends with the total display.
class Totals {
public:
    Totals(ShoppingList& list, const Settings& settings, const StartupLimits& limits,
           const Regional& regional, Reporter& reporter)
        : m_list(list), m_settings(settings), m_limits(limits), m_regional(regional),
          m_reporter(reporter) {}

    // FormPick(FP_TOTALS): both totals from every entry's prices extended by its quantity.
    void recompute();
    // A new entry picked with quantity: adds its two prices extended by quantity.
    void addPick(const std::string& line, const std::string& quantity);
    // An entry's quantity changed in the editor: for each market adds the price extended by
    // the new quantity and subtracts it extended by the old one.
    void changeQuantity(std::int16_t price1, std::int16_t price2, const std::string& oldQuantity,
                        const std::string& newQuantity);
    // An entry is being removed: subtracts its prices extended by its own quantity.
    void subtractEntry(const std::string& line);

    // Shows the total of the current market in currency format.
    void showTotal();

    // price extended by quantity (PRICEPROC PP_EXTEND); errors reported, counting 0.
    Amount extension(std::int16_t price, const std::string& quantity) const;
    // The stored price of market 0 or 1 in line; a field beyond 16 bits is reported and gives 0.
    std::int16_t linePrice(const std::string& line, int market) const;

private:
    Amount lineExtension(const std::string& line, int market) const;

    ShoppingList& m_list;
    const Settings& m_settings;
    const StartupLimits& m_limits;
    const Regional& m_regional;
    Reporter& m_reporter;
};

} // namespace grocella
