/*
 * Reads the typed text as a number once, then lets the branch for the given kind check its range
 * and format it. A branch that refuses the value sets the message and puts a default in its place
 * before formatting, so formatted is written from an accepted number in either case. Prices and
 * quantities are compared as integers scaled by One, which keeps the limits exact.
 */
#include "catalogue/validate.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/number_format.h"
#include "report/reporter.h"

namespace grocella {

namespace {

// Prices and quantities are compared at this many decimals: more than anyone types, few
// enough that every value up to the limits fits.
constexpr int ValuePlaces = 9;
// Must stay 10 to the power of ValuePlaces: the limits and defaults are built from One, the values
// from ValuePlaces.
constexpr std::int64_t One = 1'000'000'000; // 1 at ValuePlaces

// Replaces every point, so it is applied to the formatted numbers alone and not to the message
// texts around them.
std::string localized(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

} // namespace

bool Validate(const ValidateContext& context, std::string_view kind, const std::string& text,
              std::string& formatted, std::string& message) {
    Reporter& reporter = context.reporter;
    const char separator = context.decimalSeparator;
    // Text that cannot be read becomes 0, which the aisle and quantity checks refuse and the price
    // check accepts.
    const DecimalNumber value = readNumber(text, separator).value_or(DecimalNumber{false, "0", 0});
    bool valid = true;
    message = " ";

    if (kind == "aisle") {
        // A number too large to convert is out of range like any other.
        std::optional<std::int64_t> n = scaledHalfEven(value, 0);
        if (!n || *n < 1 || *n > 999) {
            message = "Aisle Number must be between 1 and 999";
            n = 10;
            valid = false;
        }
        formatted = formatMask(*n, 0, "##0");
    } else if (kind == "price") {
        const bool hundredths = context.CurrDigits == 2;
        const int limitDecimals = hundredths ? 2 : 0;
        // In hundredths the limit is 32767 * 10,000,000 = 327,670,000,000, which is 327.67 at nine
        // places.
        const std::int64_t limit = hundredths ? 32767 * (One / 100) : 32767 * One;
        std::optional<std::int64_t> price = scaledHalfEven(value, ValuePlaces);
        if (!price || *price < 0 || *price > limit) {
            message = reporter.MsgText(471) + localized(formatMask(0, 0, ".00"), separator) +
                      reporter.MsgText(204) +
                      localized(formatMask(32767, limitDecimals, "#####.##"), separator);
            price = One;
            valid = false;
        }
        formatted =
            localized(formatMask(*price, ValuePlaces, context.CurrDigits == 0 ? "####0" : "##0.00"),
                      separator);
    } else if (kind == "qty") {
        std::optional<std::int64_t> quantity = scaledHalfEven(value, ValuePlaces);
        // The test for a missing value must come first, because the others dereference it. The
        // upper limit is 99999 hundredths, or 999.99.
        if (!quantity || *quantity <= 0 || *quantity > 99999 * (One / 100) ||
            formatMask(*quantity, ValuePlaces, context.AmtFormat).empty()) {
            message = reporter.MsgText(472) +
                      localized(formatMask(99999, 2, context.AmtFormat), separator);
            quantity = One;
            valid = false;
        }
        formatted = localized(formatMask(*quantity, ValuePlaces, context.AmtFormat), separator);
    } else {
        // formatted keeps whatever the caller had in it for an unknown kind.
        reporter.DevMessage("Development Error, case in Validate is " + std::string(kind), 0);
    }
    return valid;
}

} // namespace grocella
