/*
 * Tables of inputs and expected results for decimal numbers kept as a 64-bit integer plus a count
 * of decimals. One direction turns such an integer into text, by a mask or with a blank in the
 * place of the sign. The other takes two steps: readNumber turns text into a DecimalNumber or
 * nothing, and scaledHalfEven turns that into an integer or nothing. The directions round
 * differently, masks taking halves away from zero and scaling taking them to the even neighbour,
 * so expected values can't be moved from one table to the other.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/number_format.h"

namespace grocella {
namespace {

// Int64Min has no positive counterpart in 64 bits, so code that turns the sign before it takes the
// digits would overflow on it.
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// The number meant is scaled / 10^decimals: 1250 with 3 decimals is 1.25.
struct MaskRow {
    std::int64_t scaled;
    int decimals;
    const char* mask;
    const char* expected;
};

TEST(NumberFormatTest, FormatMaskFollowsThePlaceholders) {
    const std::vector<MaskRow> rows = {
        // "#" leaves out leading zeros, "0" keeps them.
        {0, 0, "###", ""},
        {0, 0, "##0", "0"},
        {25, 2, "###.00", ".25"},
        {0, 2, ".00", ".00"},
        {5, 0, "000", "005"},
        {42, 0, "00000", "00042"},
        {5, 0, "00#", "005"},
        {125, 2, "000.00", "001.25"},
        {125, 0, "000000", "000125"},
        {250, 2, "###.00", "2.50"},
        {1000, 2, "###.0", "10.0"},
        // Digits beyond the placeholders are kept.
        {12345, 0, "###", "12345"},
        {1234, 0, "00#", "1234"},
        {123, 2, ".00", "1.23"},
        // Literals are copied where they stand.
        {5, 0, " ####0", " 5"},
        {123456, 0, " ####0", " 123456"},
        // "#" after the point drops trailing zeros; the point itself stays.
        {1250, 3, "#.##", "1.25"},
        {1200, 3, "#.##", "1.2"},
        {32767, 0, "#####.##", "32767."},
        {32767, 2, "#####.##", "327.67"},
        // Grouping.
        {12345678, 2, "###,###.## MB", "123,456.78 MB"},
        {1234567890, 0, "###,###.## MB", "1,234,567,890. MB"},
        {999, 0, "###,###", "999"},
        {1000, 0, "###,###", "1,000"},
        // Half away from zero, carried through all digits.
        {4975, 4, "000.00", "000.50"},
        {125, 3, "0.00", "0.13"},
        {-125, 3, "0.00", "-0.13"},
        {5, 1, "###", "1"},
        {25, 1, "###", "3"},
        {26, 1, "###", "3"},
        {4, 1, "###", ""},
        {9995, 3, "0.00", "10.00"},
        {999, 1, "##0", "100"},
        {99999, 3, "###.00", "100.00"},
        // Signs.
        {-125, 2, "000.00", "-001.25"},
        {-1, 3, "0.00", "0.00"},
        {Int64Min, 0, "0", "-9223372036854775808"},
        {Int64Max, 4, "0.0000", "922337203685477.5807"},
        // An empty mask gives the plain number.
        {975, 2, "", "9.75"},
        {-300, 2, "", "-3"},
    };
    for (const MaskRow& row : rows) {
        EXPECT_EQ(formatMask(row.scaled, row.decimals, row.mask), row.expected)
            << row.scaled << " / 10^" << row.decimals << " with \"" << row.mask << '"';
    }
}

TEST(NumberFormatTest, LeadingSpaceMarksNonNegativeNumbers) {
    EXPECT_EQ(leadingSpace(5), " 5");
    EXPECT_EQ(leadingSpace(0), " 0");
    EXPECT_EQ(leadingSpace(-1), "-1");
    EXPECT_EQ(leadingSpace(Int64Min), "-9223372036854775808");

    // With a count of decimals, trailing zeros go and the point goes with them: 300 / 10^2 reads "
    // 3". A zero ahead of the point stays, as in -0.5.
    EXPECT_EQ(leadingSpace(975, 2), " 9.75");
    EXPECT_EQ(leadingSpace(300, 2), " 3");
    EXPECT_EQ(leadingSpace(-5, 1), "-0.5");
    EXPECT_EQ(leadingSpace(0, 4), " 0");
    EXPECT_EQ(leadingSpace(-12345, 4), "-1.2345");
}

// The places matter just for rows that expect a value; text that isn't a number is refused before
// scaling.
struct ReadRow {
    const char* text;
    char separator;
    int places;
    std::optional<std::int64_t> expected; // nothing: not a number
};

// Blanks and tabs may surround the number but not split it, so "- 5" and "1 2" fail. One digit on
// either side of the separator is enough: "-.5" at one place is -5 and "2." at two places is 200.
// Grouping is refused.
TEST(NumberFormatTest, ReadNumberAcceptsOnlyPlainDecimals) {
    const std::vector<ReadRow> rows = {
        {"1.25", '.', 2, 125},
        {"  1.25\t", '.', 2, 125},
        {"-.5", '.', 1, -5},
        {"+3", '.', 0, 3},
        {"2.", '.', 2, 200},
        {"007", '.', 0, 7},
        {"-0", '.', 0, 0},
        {"1,25", ',', 2, 125},
        {"", '.', 0, std::nullopt},
        {"      ", '.', 0, std::nullopt},
        {".", '.', 0, std::nullopt},
        {"-", '.', 0, std::nullopt},
        {"1.2.3", '.', 0, std::nullopt},
        {"1,25", '.', 0, std::nullopt},
        {"1.25", ',', 0, std::nullopt},
        {"1,000", '.', 0, std::nullopt},
        {"12a", '.', 0, std::nullopt},
        {"- 5", '.', 0, std::nullopt},
        {"1 2", '.', 0, std::nullopt},
        {"1e3", '.', 0, std::nullopt},
        {"$1", '.', 0, std::nullopt},
        {"--1", '.', 0, std::nullopt},
    };
    for (const ReadRow& row : rows) {
        const std::optional<DecimalNumber> number = readNumber(row.text, row.separator);
        ASSERT_EQ(number.has_value(), row.expected.has_value()) << '"' << row.text << '"';
        if (number) {
            EXPECT_EQ(scaledHalfEven(*number, row.places), row.expected) << '"' << row.text << '"';
        }
    }
}

struct ScaleRow {
    const char* text;
    int places;
    std::optional<std::int64_t> expected; // nothing: does not fit
};

// At two places 0.125 is 12.5 and goes to 12, 0.375 is 37.5 and goes to 38, while 0.1251 is past
// the half and goes to 13. The limit applies after rounding: 9223372036854775807.5 would go to the
// even ...808, which doesn't fit. Nor does 1 at 19 places, which is 10^19.
TEST(NumberFormatTest, ScaledHalfEvenRoundsExactHalvesToEven) {
    const std::vector<ScaleRow> rows = {
        {"0.125", 2, 12},
        {"0.375", 2, 38},
        {"0.1251", 2, 13},
        {"0.1249999999999999999999", 2, 12},
        {"2.5", 0, 2},
        {"3.5", 0, 4},
        {"-2.5", 0, -2},
        {"-3.5", 0, -4},
        {"0.5", 0, 0},
        {"0.005", 0, 0},
        {"0.0000000000000000000000006", 2, 0},
        {"9.5", 0, 10},
        {"1.5", 3, 1500},
        {"000000000000000000000000001", 0, 1},
        {"9223372036854775807", 0, Int64Max},
        {"9223372036854775808", 0, std::nullopt},
        {"9223372036854775807.5", 0, std::nullopt},
        {"-9223372036854775808", 0, Int64Min},
        {"-9223372036854775809", 0, std::nullopt},
        {"1", 19, std::nullopt},
    };
    for (const ScaleRow& row : rows) {
        const std::optional<DecimalNumber> number = readNumber(row.text, '.');
        // Reading has to succeed even for numbers beyond 64 bits; that they don't fit comes out in
        // the scaling step.
        ASSERT_TRUE(number) << row.text;
        EXPECT_EQ(scaledHalfEven(*number, row.places), row.expected)
            << row.text << " at " << row.places << " places";
    }
}

} // namespace
} // namespace grocella
