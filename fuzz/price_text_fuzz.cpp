// Feeds arbitrary bytes to the price conversions, checked against exact 128-bit arithmetic:
// - a price formatted as text and read back is the same price, at every width that keeps the
//   price's places;
// - a price read from text is the text's value in stored units, an exact half rounded to even,
//   or 0 when the text is not a number or the price does not fit 16 bits;
// - a price extended by a quantity is the exact product to four places, an exact half of the
//   last one rounded to even, or 0 when it does not fit 64 bits.
//
// Input: 2 bytes of a stored price (little-endian), 1 byte of options (bit 0: prices in
// whole units, bit 1: "," as the decimal separator, bits 2-5: the width, % 14); the rest is
// the text read as a price and as a quantity.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_format.h"
#include "catalogue/price_text.h"

namespace {

using namespace grocella;
using fuzz::check;
using Wide = __int128;

constexpr int kWideDigits = 28; // times a 16-bit price and 10^4, still within 128 bits

Wide power10(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// The magnitude of the number's digits when the oracle can hold it.
std::optional<Wide> magnitudeOf(const DecimalNumber& number) {
    const std::string_view digits = number.digits;
    const auto significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() > kWideDigits)
        return std::nullopt;
    Wide magnitude = 0;
    for (const char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    return magnitude;
}

// value / 10^shift rounded half to even when shift > 0, value * 10^-shift otherwise.
std::optional<Wide> scaled(Wide value, int shift) {
    if (shift <= 0)
        return -shift > 4 ? std::nullopt : std::optional<Wide>(value * power10(-shift));
    if (shift > 38)
        return Wide(0); // the value is far below one half
    const Wide divisor = power10(shift);
    const Wide magnitude = value < 0 ? -value : value;
    Wide quotient = magnitude / divisor;
    const Wide twice = magnitude % divisor * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 == 1))
        ++quotient;
    return value < 0 ? -quotient : quotient;
}

struct Pricing : fuzz::Reporting {
    Pricing(int currDigits, char separator) : context{reporter, currDigits, separator} {}
    PriceContext context;
};

void checkTextRoundTrip(const PriceContext& context, std::int16_t price, int width) {
    // Narrower widths than the point and its places leave the places out.
    if (context.CurrDigits == 2 && width > 0 && width < 3)
        return;
    std::int16_t value = price;
    std::string text;
    Amount unused = 0;
    PRICEPROC(context, PP_TOTEXT, value, text, width, {}, unused);
    value = 0;
    PRICEPROC(context, PP_FROMTEXT, value, text, width, {}, unused);
    check(value == price);
}

void checkFromText(const PriceContext& context, const std::string& text) {
    std::int16_t price = 99;
    std::string input = text;
    Amount unused = 0;
    PRICEPROC(context, PP_FROMTEXT, price, input, 6, {}, unused);
    const std::optional<DecimalNumber> number = readNumber(text, context.decimalSeparator);
    if (!number) {
        check(price == 0);
        return;
    }
    const std::optional<Wide> magnitude = magnitudeOf(*number);
    if (!magnitude)
        return;
    const int places = context.CurrDigits == 2 ? 2 : 0;
    const Wide signedValue = number->negative ? -*magnitude : *magnitude;
    const std::optional<Wide> expected = scaled(signedValue, number->decimals - places);
    if (!expected)
        return;
    check(price == (*expected >= INT16_MIN && *expected <= INT16_MAX ? *expected : 0));
}

void checkExtend(const PriceContext& context, std::int16_t price, const std::string& quantity,
                 int width) {
    std::int16_t value = price;
    std::string text;
    Amount result = -1;
    PRICEPROC(context, PP_EXTEND, value, text, width, quantity, result);
    check(value == price);
    const std::optional<DecimalNumber> number = readNumber(quantity, context.decimalSeparator);
    if (!number) {
        check(result == 0);
        return;
    }
    const std::optional<Wide> magnitude = magnitudeOf(*number);
    if (!magnitude)
        return;
    const int places = context.CurrDigits == 2 ? 2 : 0;
    const Wide product = Wide(price) * (number->negative ? -*magnitude : *magnitude);
    const std::optional<Wide> expected = scaled(product, number->decimals + places - 4);
    if (!expected)
        return;
    check(result == (*expected >= INT64_MIN && *expected <= INT64_MAX ? *expected : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const auto price = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const int currDigits = (data[2] & 1) != 0 ? 0 : 2;
    const char separator = (data[2] & 2) != 0 ? ',' : '.';
    const int width = (data[2] >> 2) % 14;
    const std::string text = fuzz::bytesOf(data + 3, size - 3);

    const Pricing pricing(currDigits, separator);
    checkTextRoundTrip(pricing.context, price, width);
    checkFromText(pricing.context, text);
    checkExtend(pricing.context, price, text, width);
    return 0;
}
