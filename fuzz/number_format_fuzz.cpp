// Feeds arbitrary bytes to the number readers and writers, checked against exact 128-bit
// arithmetic:
// - readNumber + scaledHalfEven give the text's value at the places asked for, rounded half to
//   even, or nothing when it does not fit in 64 bits;
// - leadingSpace then readNumber gives back the value;
// - formatMask with a mask of digit placeholders, grouping and one point shows the value
//   rounded half away from zero to the mask's places;
// - leadingNumber never gives a NaN or an infinity.
//
// Input: 8 bytes of a scaled value (little-endian), 1 byte of its decimals (% 19), 1 byte
// choosing the decimal separator of the text; the rest is both a number text and a mask.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_format.h"

namespace {

using namespace grocella;
using fuzz::check;
using Wide = __int128;

constexpr int kWideDigits = 37; // any number of up to 37 digits fits in 128 bits

Wide power10(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

bool fitsInt64(Wide value) {
    return value >= INT64_MIN && value <= INT64_MAX;
}

// magnitude / divisor rounded to the nearest, a half going up when halfUp or the quotient is
// odd (half to even otherwise).
Wide divideRounded(Wide magnitude, Wide divisor, bool halfAwayFromZero) {
    const Wide quotient = magnitude / divisor;
    const Wide twice = magnitude % divisor * 2;
    if (twice > divisor || (twice == divisor && (halfAwayFromZero || quotient % 2 == 1)))
        return quotient + 1;
    return quotient;
}

void checkReading(std::string_view text, char separator, int places) {
    const std::optional<DecimalNumber> number = readNumber(text, separator);
    if (!number)
        return;
    check(!number->digits.empty() && number->decimals <= int(number->digits.size()));
    const std::optional<std::int64_t> scaled = scaledHalfEven(*number, places);
    const std::string_view digits = number->digits;
    const auto significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    const int shift = places - number->decimals;
    if (int(significant.size()) + std::max(shift, 0) > kWideDigits)
        return; // beyond the oracle; certainly beyond 64 bits when shift >= 0
    Wide magnitude = 0;
    for (const char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    const Wide value =
        shift >= 0 ? magnitude * power10(shift)
                   : (-shift > kWideDigits ? 0 : divideRounded(magnitude, power10(-shift), false));
    const Wide expected = number->negative ? -value : value;
    check(scaled.has_value() == fitsInt64(expected));
    if (scaled)
        check(*scaled == expected);
}

void checkLeadingSpace(std::int64_t scaled, int decimals) {
    const std::string text = leadingSpace(scaled, decimals);
    check(text.front() == (scaled < 0 ? '-' : ' '));
    const std::optional<DecimalNumber> number = readNumber(text, '.');
    check(number.has_value());
    check(scaledHalfEven(*number, decimals) == scaled);
}

void checkMask(std::int64_t scaled, int decimals, std::string_view mask) {
    const std::string text = formatMask(scaled, decimals, mask);
    const bool plainMask = mask.find_first_not_of("0#.,") == std::string_view::npos &&
                           std::count(mask.begin(), mask.end(), '.') <= 1;
    if (!plainMask)
        return;
    // An empty mask shows the plain number, every place of it.
    const auto point = mask.find('.');
    const int places = mask.empty() ? decimals
                       : point == std::string_view::npos
                           ? 0
                           : int(std::count_if(mask.begin() + point, mask.end(),
                                               [](char c) { return c == '0' || c == '#'; }));
    if (places - decimals > 18)
        return; // beyond the oracle's 128 bits
    const Wide magnitude = scaled < 0 ? -Wide(scaled) : Wide(scaled);
    const Wide rounded = places >= decimals
                             ? magnitude * power10(places - decimals)
                             : divideRounded(magnitude, power10(decimals - places), true);
    const Wide expected = scaled < 0 ? -rounded : rounded;

    std::string shown = text;
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    const std::optional<DecimalNumber> number = readNumber(shown, '.');
    if (!number) {
        check(expected == 0); // "#" placeholders show nothing of a zero
        return;
    }
    check(number->decimals <= places);
    if (!fitsInt64(expected))
        return;
    check(scaledHalfEven(*number, places) == static_cast<std::int64_t>(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10)
        return 0;
    std::int64_t scaled = 0;
    std::memcpy(&scaled, data, sizeof scaled); // the fuzzing hosts are little-endian
    const int decimals = data[8] % 19;
    const char separator = (data[9] & 1) != 0 ? ',' : '.';
    const std::string text = fuzz::bytesOf(data + 10, size - 10);

    check(std::isfinite(leadingNumber(text)));
    checkReading(text, separator, decimals);
    checkLeadingSpace(scaled, decimals);
    checkMask(scaled, decimals, text);
    return 0;
}
