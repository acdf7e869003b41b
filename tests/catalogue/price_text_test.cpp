/*
 * Checks PRICEPROC, which, depending on the request, formats a stored price as text, reads a price
 * back from text, or multiplies a price by a quantity. Price, text and result are passed by
 * reference, so the tests fill them with odd values such as 99 or 777 beforehand to show which
 * ones a request writes and which it leaves alone. Bad input doesn't throw: it sets results to
 * zero and reports on the hint line.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/price_text.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

class PriceTextTest : public ::testing::Test {
protected:
    // currDigits says how a stored price is read: with 2, the integer 125 means 1.25; with 0 it
    // means 125.
    PriceContext context(int currDigits, char separator = '.') {
        return PriceContext{core.reporter, currDigits, separator};
    }
    // The last report on the hint line; empty when nothing was reported.
    std::string reported() const { return core.reporter.MsgHistory().front(); }

    CoreFixture core;
};

struct ToTextRow {
    int currDigits;
    std::int16_t price;
    int width;
    const char* expected;
};

// The mask is 13 characters long, so width 20 gives the same as 13, while width 2 keeps just two
// whole digits and 1.25 becomes "01". A minus sign comes on top of the width: -125 at width 6 has
// seven characters. One currency digit brings no decimal point.
TEST_F(PriceTextTest, ToTextUsesTheLastWidthCharactersOfTheMask) {
    const std::vector<ToTextRow> rows = {
        {2, 125, 6, "001.25"},
        {0, 125, 6, "000125"},
        {2, 0, 6, "000.00"},
        {2, 32767, 6, "327.67"},
        {2, -125, 6, "-001.25"},
        {2, 5, 4, "0.05"},
        {2, 125, 13, "0000000001.25"},
        {2, 125, 20, "0000000001.25"},
        {2, 125, 2, "01"},
        {1, 32767, 6, "032767"},
        {0, 7, 3, "007"},
    };
    for (const ToTextRow& row : rows) {
        std::int16_t price = row.price;
        std::string text = "unchanged";
        Amount result = 99;

        PRICEPROC(context(row.currDigits), PP_TOTEXT, price, text, row.width, "", result);

        EXPECT_EQ(text, row.expected) << row.price << " width " << row.width;
        EXPECT_EQ(price, row.price);
        EXPECT_EQ(result, 99);
    }
    EXPECT_EQ(reported(), "");
}

TEST_F(PriceTextTest, TextRoundTripsThroughTheRegionalSeparator) {
    std::int16_t price = 125;
    std::string text;
    Amount result = 0;

    PRICEPROC(context(2, ','), PP_TOTEXT, price, text, 6, "", result);
    EXPECT_EQ(text, "001,25");

    // Cleared so that the 125 below can only have come from the text.
    price = 0;
    PRICEPROC(context(2, ','), PP_FROMTEXT, price, text, 6, "", result);
    EXPECT_EQ(price, 125);
}

struct FromTextRow {
    int currDigits;
    const char* text;
    // On failure this is 0, not the value the price had before the call.
    std::int16_t expected;
    const char* error; // hint-line report; empty for none
};

TEST_F(PriceTextTest, FromTextRoundsHalvesToEvenAndReportsFailures) {
    const std::vector<FromTextRow> rows = {
        {2, "1.25", 125, ""},
        {2, " 001.25 ", 125, ""},
        {2, "0.125", 12, ""},
        {2, "0.375", 38, ""},
        {2, "0.1251", 13, ""},
        {2, "327.67", 32767, ""},
        {2, "-327.68", -32768, ""},
        {2, "-0.125", -12, ""},
        {0, "125", 125, ""},
        {0, "2.5", 2, ""},
        {0, "3.5", 4, ""},
        {0, "32767", 32767, ""},
        {2, "400", 0, "Error in PRICEPROC-- Overflow"},
        {2, "327.68", 0, "Error in PRICEPROC-- Overflow"},
        {2, "-327.69", 0, "Error in PRICEPROC-- Overflow"},
        {0, "32768", 0, "Error in PRICEPROC-- Overflow"},
        {2, "99999999999999999999999", 0, "Error in PRICEPROC-- Overflow"},
        {2, "abc", 0, "Error in PRICEPROC-- Type mismatch"},
        {2, "", 0, "Error in PRICEPROC-- Type mismatch"},
        {2, "1,25", 0, "Error in PRICEPROC-- Type mismatch"},
        {2, "$1.25", 0, "Error in PRICEPROC-- Type mismatch"},
    };
    for (const FromTextRow& row : rows) {
        // A new reporter per row keeps an earlier row's error from being taken for this one's.
        CoreFixture fresh;
        std::int16_t price = 777;
        std::string text = row.text;
        Amount result = 99;

        PRICEPROC(PriceContext{fresh.reporter, row.currDigits, '.'}, PP_FROMTEXT, price, text, 6,
                  "", result);

        EXPECT_EQ(price, row.expected) << '"' << row.text << '"';
        EXPECT_EQ(fresh.reporter.MsgHistory().front(), row.error) << '"' << row.text << '"';
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(result, 99);
    }
}

struct ExtendRow {
    int currDigits;
    std::int16_t price;
    const char* quantity;
    // In ten-thousandths of the currency unit, whatever currDigits is: 4975 stands for 0.4975.
    Amount expected;
    // The amount rounded to the currency's digits, so it can show less than the result holds.
    const char* text;
    const char* error; // hint-line report; empty for none
};

// 1.99 times .25 is exactly 0.4975, kept as 4975 and shown as 0.50. The text rounds a half
// differently from the amount: 62.5 is shown as 63, although the amount's own halves go to even.
// An amount wider than the mask isn't cut, as 327666.72 shows.
TEST_F(PriceTextTest, ExtendMultipliesExactlyToFourDecimals) {
    const std::vector<ExtendRow> rows = {
        {2, 199, ".25", 4975, "000.50", ""},
        {2, 199, "  .25 ", 4975, "000.50", ""},
        {2, 125, "2.00", 25000, "002.50", ""},
        {0, 125, "2.00", 2500000, "000250", ""},
        {0, 125, "0.5", 625000, "000063", ""},
        {2, 32767, "999.99", 3276667233, "327666.72", ""},
        {2, -125, "3", -37500, "-003.75", ""},
        {2, 125, "-3", -37500, "-003.75", ""},
        {2, -32768, "1", -3276800, "-327.68", ""},
        // Digits past the fourth decimal: an exact half goes to even.
        {2, 1, "0.005", 0, "000.00", ""},
        {2, 1, "0.015", 2, "000.00", ""},
        {2, 1, "0.0051", 1, "000.00", ""},
        {2, 0, "5", 0, "000.00", ""},
        {2, 199, "", 0, "000.00", "Error in PRICEPROC-- Type mismatch"},
        {2, 199, "      ", 0, "000.00", "Error in PRICEPROC-- Type mismatch"},
        {2, 199, "two", 0, "000.00", "Error in PRICEPROC-- Type mismatch"},
        {0, 199, "two", 0, "000000", "Error in PRICEPROC-- Type mismatch"},
        {2, 32767, "99999999999999999", 0, "000.00", "Error in PRICEPROC-- Overflow"},
    };
    for (const ExtendRow& row : rows) {
        CoreFixture fresh;
        std::int16_t price = row.price;
        std::string text;
        Amount result = 99;

        PRICEPROC(PriceContext{fresh.reporter, row.currDigits, '.'}, PP_EXTEND, price, text, 6,
                  row.quantity, result);

        EXPECT_EQ(result, row.expected) << row.price << " x \"" << row.quantity << '"';
        EXPECT_EQ(text, row.text) << row.price << " x \"" << row.quantity << '"';
        // A failed multiplication still writes a zero text in the usual format, so the report is
        // what tells it from a true zero such as price 0 times 5.
        EXPECT_EQ(fresh.reporter.MsgHistory().front(), row.error) << '"' << row.quantity << '"';
        EXPECT_EQ(price, row.price);
    }
}

// A request number outside the known ones returns without touching its arguments and without a
// report, unlike bad text.
TEST_F(PriceTextTest, UnknownRequestChangesNothing) {
    for (const int request : {-1, 3, 99}) {
        std::int16_t price = 125;
        std::string text = "abc";
        Amount result = 42;

        PRICEPROC(context(2), request, price, text, 6, "2", result);

        EXPECT_EQ(price, 125);
        EXPECT_EQ(text, "abc");
        EXPECT_EQ(result, 42);
    }
    EXPECT_EQ(reported(), "");
}

} // namespace
} // namespace grocella::test
