/*
 * Converts prices between stored integers and text and multiplies them by quantities, working on
 * decimal digits. PRICEPROC picks the conversion: outgoing text is formatted with a zero mask and
 * given the regional separator, incoming text is read as a decimal number and scaled. A bad text
 * or a value out of range is reported through the context and yields 0, so the caller carries on
 * with a number.
 */
#include "catalogue/price_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/number_format.h"
#include "report/reporter.h"

namespace grocella {

namespace {

constexpr int TypeMismatch = 13;
constexpr int Overflow = 6;
// The places of an Amount.
constexpr int AmountDecimals = 4;

void report(const PriceContext& context, int number, const char* message) {
    context.reporter.ErrorRoutine("PRICEPROC", RunError{number, message});
}

// The places of a stored price: hundredths or whole units.
int storedDecimals(const PriceContext& context) {
    return context.CurrDigits == 2 ? 2 : 0;
}

// Cut from the right end, so that the decimals survive a small width: 6 gives "000.00" and 4 gives
// "0.00". Widths outside 0 to 13 are clamped.
std::string priceMask(const PriceContext& context, int width) {
    const std::string_view base = context.CurrDigits == 2 ? "0000000000.00" : "0000000000000";
    const auto length = static_cast<std::size_t>(std::clamp(width, 0, int(base.size())));
    return std::string(base.substr(base.size() - length));
}

std::string priceText(const PriceContext& context, std::int64_t scaled, int decimals, int width) {
    std::string text = formatMask(scaled, decimals, priceMask(context, width));
    std::replace(text.begin(), text.end(), '.', context.decimalSeparator);
    return text;
}

std::int16_t priceFromText(const PriceContext& context, const std::string& text) {
    const std::optional<DecimalNumber> number = readNumber(text, context.decimalSeparator);
    if (!number) {
        report(context, TypeMismatch, "Type mismatch");
        return 0;
    }
    // With CurrDigits 2, 1.25 gives 125 and 1.125 gives 112. The int16 range makes 327.67 the
    // largest price; 327.68 is an overflow.
    const std::optional<std::int64_t> price = scaledHalfEven(*number, storedDecimals(context));
    if (!price || *price < std::numeric_limits<std::int16_t>::min() ||
        *price > std::numeric_limits<std::int16_t>::max()) {
        report(context, Overflow, "Overflow");
        return 0;
    }
    return static_cast<std::int16_t>(*price);
}

// The exact product of a decimal number and an integer.
DecimalNumber times(DecimalNumber number, int factor) {
    if (factor < 0) {
        number.negative = !number.negative;
        factor = -factor;
    }
    // Long multiplication from the last digit, collecting the product backwards. For 25 × 199, 995
    // writes 5 and carries 99; 398 + 99 = 497 writes 7 and carries 49; the carry adds 9 and 4.
    // Reversed, this reads 4975.
    std::string product;
    int carry = 0;
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        const int value = (*digit - '0') * factor + carry;
        product.push_back(static_cast<char>('0' + value % 10));
        carry = value / 10;
    }
    for (; carry > 0; carry /= 10)
        product.push_back(static_cast<char>('0' + carry % 10));
    number.digits.assign(product.rbegin(), product.rend());
    return number;
}

// The price extended by the quantity. The stored price times the decimal quantity is exact, so
// 1.99 × .25 is 0.4975 and no binary fraction creeps into the totals.
Amount extendPrice(const PriceContext& context, std::int16_t price, const std::string& quantity) {
    const std::optional<DecimalNumber> number = readNumber(quantity, context.decimalSeparator);
    if (!number) {
        report(context, TypeMismatch, "Type mismatch");
        return 0;
    }
    // The stored price already carries its own decimals, so the scaling adds the rest of the four:
    // 199 × .25 is 49.75, and two more places make it 4975. A whole-unit price of 3 gives 7500.
    const std::optional<std::int64_t> amount =
        scaledHalfEven(times(*number, price), AmountDecimals - storedDecimals(context));
    if (!amount) {
        report(context, Overflow, "Overflow");
        return 0;
    }
    return *amount;
}

} // namespace

void PRICEPROC(const PriceContext& context, int request, std::int16_t& price, std::string& text,
               int width, const std::string& quantity, Amount& result) {
    switch (request) {
    case PP_TOTEXT:
        text = priceText(context, price, storedDecimals(context), width);
        break;
    case PP_FROMTEXT:
        price = priceFromText(context, text);
        break;
    case PP_EXTEND:
        result = extendPrice(context, price, quantity);
        // After a reported error result is 0, and text shows that zero.
        text = priceText(context, result, AmountDecimals, width);
        break;
    default:
        break;
    }
}

} // namespace grocella
