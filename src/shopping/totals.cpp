/*
 * Turns stored prices and quantity texts into extended amounts, keeps the two market totals in the
 * shopping list in step with its entries, and formats the current one for display. The edit
 * methods apply only the difference an edit makes, while recompute() starts again from zero. Edits
 * made while PricingOn is off are not caught up later by the edit methods; only recompute() brings
 * them in.
 */
#include "shopping/totals.h"

#include <algorithm>
#include <limits>

#include "platform/number_format.h"
#include "report/reporter.h"
#include "platform/regional.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

constexpr int AmountDecimals = 4;
constexpr int Overflow = 6;

} // namespace

std::string currencyText(Amount amount, const Regional& regional, int CurrDigits) {
    const int digits = std::clamp(CurrDigits, 0, AmountDecimals);
    std::string mask = "#,##0";
    // The point is added only with decimals to follow it: 2 digits give "#,##0.00", 0 digits give
    // "#,##0".
    if (digits > 0)
        mask += "." + std::string(static_cast<std::size_t>(digits), '0');
    std::string number = formatMask(amount, AmountDecimals, mask);
    // The sign is taken off here and put back at the end, so that it stands before a leading
    // symbol: "-$5.00", not "$-5.00".
    const bool negative = !number.empty() && number.front() == '-';
    if (negative)
        number.erase(0, 1);
    // Both separators are exchanged in one pass. With a decimal comma and a thousands point,
    // "1,234.50" becomes "1.234,50"; two passes in a row would turn characters already replaced
    // back again.
    for (char& c : number) {
        if (c == '.')
            c = regional.decimalSeparator;
        else if (c == ',')
            c = regional.thousandsSeparator;
    }
    const std::string& symbol = regional.currencySymbol;
    std::string text;
    switch (regional.currencyPosition) {
    case 1:
        text = number + symbol;
        break;
    case 2:
        text = symbol + " " + number;
        break;
    case 3:
        text = number + " " + symbol;
        break;
    default:
        text = symbol + number;
        break;
    }
    return negative ? "-" + text : text;
}

Amount Totals::extension(std::int16_t price, const std::string& quantity) const {
    const PriceContext pricing{m_reporter, m_limits.CurrDigits, m_regional.decimalSeparator};
    std::string text;
    // Starts at 0, so a call that fails without setting it adds nothing to a total.
    Amount result = 0;
    PRICEPROC(pricing, PP_EXTEND, price, text, 6, quantity, result);
    return result;
}

std::int16_t Totals::linePrice(const std::string& line, int market) const {
    const int price = pickNumber(line, PickField::price(market));
    // Checked before the cast, which would otherwise change the value: 32768 does not fit in 16
    // bits, so it is reported and counts as 0.
    if (price < std::numeric_limits<std::int16_t>::min() ||
        price > std::numeric_limits<std::int16_t>::max()) {
        m_reporter.ErrorRoutine("FormPick", RunError{Overflow, "Overflow"});
        return 0;
    }
    return static_cast<std::int16_t>(price);
}

Amount Totals::lineExtension(const std::string& line, int market) const {
    return extension(linePrice(line, market), pickField(line, PickField::Quantity));
}

void Totals::recompute() {
    m_list.TotalMkt1 = 0;
    m_list.TotalMkt2 = 0;
    for (const std::string& line : m_list.lines()) {
        m_list.TotalMkt1 += lineExtension(line, 0);
        m_list.TotalMkt2 += lineExtension(line, 1);
    }
    showTotal();
}

void Totals::addPick(const std::string& line, const std::string& quantity) {
    if (!m_settings.PricingOn)
        return;
    m_list.TotalMkt1 += extension(linePrice(line, 0), quantity);
    m_list.TotalMkt2 += extension(linePrice(line, 1), quantity);
    showTotal();
}

void Totals::changeQuantity(std::int16_t price1, std::int16_t price2,
                            const std::string& oldQuantity, const std::string& newQuantity) {
    if (!m_settings.PricingOn)
        return;
    // Quantities are texts, so each is extended separately: 5.00 for the old one and 7.50 for the
    // new one raise the total by 2.50.
    m_list.TotalMkt1 += extension(price1, newQuantity) - extension(price1, oldQuantity);
    m_list.TotalMkt2 += extension(price2, newQuantity) - extension(price2, oldQuantity);
    showTotal();
}

void Totals::subtractEntry(const std::string& line) {
    if (!m_settings.PricingOn)
        return;
    m_list.TotalMkt1 -= lineExtension(line, 0);
    m_list.TotalMkt2 -= lineExtension(line, 1);
    showTotal();
}

void Totals::showTotal() {
    // Markets count from 0 but the totals from 1, so market 1 shows TotalMkt2.
    const Amount total = m_settings.CurMarket == 1 ? m_list.TotalMkt2 : m_list.TotalMkt1;
    m_list.showTotal(currencyText(total, m_regional, m_limits.CurrDigits));
}

} // namespace grocella
