/*
 * Turns scaled integers into text and text into numbers, working on strings of decimal digits so
 * that no binary rounding enters; leadingNumber alone yields a double. Formatting splits the
 * magnitude into whole and fraction digits, rounds them to the mask's places, lays out each side
 * of the point by itself and puts the sign on last. Exact reading takes two steps: readNumber
 * keeps the digits as typed, then scaledHalfEven rounds them to a number of places and checks the
 * 64-bit range.
 */
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>

namespace grocella {

namespace {

// The digits of a value's magnitude on either side of the point.
struct Digits {
    std::string whole;
    std::string fraction;
};

std::uint64_t magnitudeOf(std::int64_t value) {
    // Unsigned arithmetic so that the most negative value has a magnitude too.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Digits splitDigits(std::int64_t scaled, int decimals) {
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    std::string text = std::to_string(magnitudeOf(scaled));
    // At least one digit must stand before the point for the split: 5 with 2 decimals becomes
    // "005", then "0" and "05".
    if (text.size() <= places)
        text.insert(0, places + 1 - text.size(), '0');
    const std::size_t wholeLength = text.size() - places;
    return {text.substr(0, wholeLength), text.substr(wholeLength)};
}

// Zeros alone become an empty string, as min cuts npos to the length. The callers build on that:
// plainNumber puts one "0" back, and formatMask takes it as a whole part of zero, for which "#"
// shows nothing.
void stripLeadingZeros(std::string& digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    // The carry moves left over the nines: "199" becomes "200", while "99" runs out of digits and
    // grows to "100".
    auto position = digits.rbegin();
    for (; position != digits.rend() && *position == '9'; ++position)
        *position = '0';
    if (position == digits.rend())
        digits.insert(digits.begin(), '1');
    else
        ++*position;
}

// Rounds to places fraction digits, half away from zero.
void roundToPlaces(Digits& digits, std::size_t places) {
    if (digits.fraction.size() <= places) {
        digits.fraction.append(places - digits.fraction.size(), '0');
        return;
    }
    // The first dropped digit settles the matter, since an exact half goes up like anything above
    // it. The sign plays no part here, which is what sends a half away from zero.
    const bool roundUp = digits.fraction[places] >= '5';
    digits.fraction.resize(places);
    if (!roundUp)
        return;
    // Both parts are joined so that a carry can cross the point: 9.996 at 2 places keeps "999",
    // which becomes "1000" and splits into "10" and "00".
    std::string all = digits.whole + digits.fraction;
    increment(all);
    digits.whole = all.substr(0, all.size() - places);
    digits.fraction = all.substr(all.size() - places);
}

bool isPlaceholder(char c) {
    return c == '0' || c == '#';
}

// The integer part: digits fill the placeholders from the right, the leftmost placeholder takes
// all that remain, and from the first "0" on every placeholder shows a digit.
std::string formatWhole(std::string whole, std::string_view mask) {
    const auto placeholders =
        static_cast<std::size_t>(std::count_if(mask.begin(), mask.end(), isPlaceholder));
    const auto firstZero = mask.find('0');
    if (firstZero != std::string_view::npos) {
        // Placeholders before the first "0" may stay empty, the others may not: "#00" has three,
        // one of them before, so two digits must show and 7 becomes "07".
        const auto before = static_cast<std::size_t>(std::count_if(
            mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(firstZero), isPlaceholder));
        const std::size_t shown = placeholders - before;
        if (whole.size() < shown)
            whole.insert(0, shown - whole.size(), '0');
    }
    const bool grouped = mask.find(',') != std::string_view::npos;

    // Built from right to left, because filling and grouping both count from the point, and turned
    // round on return.
    std::string reversed;
    std::size_t unplaced = whole.size();
    std::size_t placed = 0;
    const auto placeDigit = [&] {
        // The comma waits for a further digit, so 123 gets none and 1234 becomes "1,234". Where
        // the commas stand in the mask does not matter.
        if (grouped && placed > 0 && placed % 3 == 0)
            reversed.push_back(',');
        reversed.push_back(whole[--unplaced]);
        ++placed;
    };
    // Without placeholders the digits stand just before the point.
    if (placeholders == 0) {
        while (unplaced > 0)
            placeDigit();
    }
    std::size_t placeholdersLeft = placeholders;
    for (auto c = mask.rbegin(); c != mask.rend(); ++c) {
        if (isPlaceholder(*c)) {
            --placeholdersLeft;
            // A placeholder takes one digit, but the leftmost has none left after it and loops
            // until the digits run out: for 12345 with "###" the right ones take 5 and 4, the
            // leftmost 3, 2 and 1.
            while (unplaced > 0) {
                placeDigit();
                if (placeholdersLeft > 0)
                    break;
            }
        } else if (*c != ',') {
            reversed.push_back(*c);
        }
    }
    return {reversed.rbegin(), reversed.rend()};
}

// The fraction: one digit per placeholder, where trailing zeros under "#" are left out.
std::string formatFraction(const std::string& fraction, std::string_view mask) {
    std::string kinds;
    std::copy_if(mask.begin(), mask.end(), std::back_inserter(kinds), isPlaceholder);
    std::size_t shown = kinds.size();
    // Indexing fraction by placeholder needs one digit for each, which roundToPlaces has seen to.
    // The walk stops at a "0" placeholder or a non-zero digit: "50" under "0#" shows "5", and "00"
    // shows "0".
    while (shown > 0 && kinds[shown - 1] == '#' && fraction[shown - 1] == '0')
        --shown;

    std::string text;
    std::size_t next = 0;
    for (const char c : mask) {
        if (!isPlaceholder(c))
            text.push_back(c);
        else if (next < shown)
            text.push_back(fraction[next++]);
    }
    return text;
}

std::string plainNumber(std::int64_t scaled, int decimals) {
    Digits digits = splitDigits(scaled, decimals);
    stripLeadingZeros(digits.whole);
    if (digits.whole.empty())
        digits.whole = "0";
    // For zeros alone find_last_not_of gives npos, and npos + 1 is 0, so the whole fraction goes
    // and no point is written.
    digits.fraction.erase(digits.fraction.find_last_not_of('0') + 1);
    std::string text = digits.whole;
    if (!digits.fraction.empty())
        text += "." + digits.fraction;
    return scaled < 0 ? "-" + text : text;
}

} // namespace

std::string leadingSpace(std::int64_t number) {
    return leadingSpace(number, 0);
}

std::string leadingSpace(std::int64_t scaled, int decimals) {
    const std::string text = plainNumber(scaled, decimals);
    return scaled < 0 ? text : " " + text;
}

std::string formatMask(std::int64_t scaled, int decimals, std::string_view mask) {
    if (mask.empty())
        return plainNumber(scaled, decimals);
    const auto point = mask.find('.');
    const std::string_view wholeMask = mask.substr(0, point);
    // The first point splits the mask; a later one is copied as ordinary text of the fraction.
    const std::string_view fractionMask =
        point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);

    Digits digits = splitDigits(scaled, decimals);
    roundToPlaces(digits, static_cast<std::size_t>(std::count_if(
                              fractionMask.begin(), fractionMask.end(), isPlaceholder)));
    stripLeadingZeros(digits.whole);
    // Judged after rounding, so that -0.004 with "0.00" shows "0.00" without a minus sign.
    const bool isZero =
        digits.whole.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;

    std::string text = formatWhole(digits.whole, wholeMask);
    if (point != std::string_view::npos)
        text += "." + formatFraction(digits.fraction, fractionMask);
    return scaled < 0 && !isZero ? "-" + text : text;
}

std::optional<DecimalNumber> readNumber(std::string_view text, char decimalSeparator) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    DecimalNumber number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool afterSeparator = false;
    for (const char c : text) {
        // The separator may also come first or last: ".5" and "5." are numbers. A blank after the
        // sign is not accepted.
        if (c >= '0' && c <= '9') {
            number.digits.push_back(c);
            if (afterSeparator)
                ++number.decimals;
        } else if (c == decimalSeparator && !afterSeparator) {
            afterSeparator = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator gets this far without a digit.
    if (number.digits.empty())
        return std::nullopt;
    return number;
}

std::optional<std::int64_t> scaledHalfEven(const DecimalNumber& number, int places) {
    std::string kept = number.digits;
    std::string dropped;
    // A positive shift appends zeros (1.5 at 2 places is "150"); a negative one moves that many
    // digits from the end of kept to dropped.
    const int shift = places - number.decimals;
    if (shift >= 0) {
        kept.append(static_cast<std::size_t>(shift), '0');
    } else {
        const auto dropCount = static_cast<std::size_t>(-shift);
        if (dropCount >= kept.size()) {
            // The zeros in front keep the first dropped digit the one right after the last kept
            // place: 7 at -2 places drops "07" and gives 0, where a bare "7" would round up to 1.
            dropped = std::string(dropCount - kept.size(), '0') + kept;
            kept.clear();
        } else {
            dropped = kept.substr(kept.size() - dropCount);
            kept.resize(kept.size() - dropCount);
        }
    }

    bool roundUp = false;
    if (!dropped.empty()) {
        // A 5 followed by nothing but zeros is the exact half, and then the last kept digit
        // decides: at 0 places 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3. With no digit kept the
        // value so far is 0, which is even.
        const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string::npos;
        const bool keptIsOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        roundUp = dropped.front() > '5' || (dropped.front() == '5' && (beyondHalf || keptIsOdd));
    }

    // The negative side of the range reaches one further than the positive.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) +
        (number.negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : kept) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before the multiplication: it passes exactly when magnitude * 10 + digit stays
        // within limit, so the product cannot wrap around.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (roundUp) {
        if (magnitude == limit)
            return std::nullopt;
        ++magnitude;
    }
    // Two's-complement wrap-around gives the negative value, the most negative one included.
    return static_cast<std::int64_t>(number.negative ? 0 - magnitude : magnitude);
}

double leadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);

    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::size_t end = 0;
    bool digits = false;
    while (isDigit(end)) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (isDigit(end)) {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // The exponent counts only when a digit follows: "2e3x" reads as 2000, while "2e" and "2e+"
    // read as 2.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        if (isDigit(exponent)) {
            end = exponent;
            while (isDigit(end))
                ++end;
        }
    }
    double value = 0;
    // from_chars takes no leading plus, so the sign had to come off first. It leaves value
    // unchanged when the number is out of range.
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold gives 0, too large the largest number.
        const auto number = text.substr(0, end);
        const bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        value = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

} // namespace grocella
