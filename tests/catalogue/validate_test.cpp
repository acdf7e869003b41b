/*
 * Runs Validate over aisle numbers, prices and quantities, each given as typed text, and checks
 * three results together: the verdict, the text to show in the box and the message. The context
 * carries the currency digits, the amount format and the decimal separator, so the same entry can
 * pass in one setting and fail in another. A refused entry is replaced by a valid default, 10 for
 * an aisle and 1 for a price or quantity.
 */
#include <gtest/gtest.h>

#include "catalogue/validate.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// One call and its outcome. A valid entry gives a message of one blank, not an empty one.
struct Check {
    const char* kind;
    const char* text;
    int CurrDigits;
    const char* AmtFormat;
    bool valid;
    std::string formatted;
    std::string message;
};

class ValidateTest : public ::testing::Test, public CoreFixture {};

// The highest price is 32767 of the smallest currency unit: 327.67 with two digits, 32767 with
// none. A price may be 0, a quantity may not. A quantity is also refused when its format leaves
// nothing of it: 0.4 under "###" fails, while 0.001 under "###.0" passes as ".0". The limit in the
// message uses that format too, so 999.99 reads 1000 under "###".
TEST_F(ValidateTest, FormatsValidEntriesAndReplacesInvalidOnes) {
    const std::string aisle = "Aisle Number must be between 1 and 999";
    const Check checks[] = {
        {"aisle", "0", 2, "###.00", false, "10", aisle},
        {"aisle", "1", 2, "###.00", true, "1", " "},
        {"aisle", " 999 ", 2, "###.00", true, "999", " "},
        {"aisle", "1000", 2, "###.00", false, "10", aisle},
        {"aisle", "-4", 2, "###.00", false, "10", aisle},
        {"aisle", "aisle 7", 2, "###.00", false, "10", aisle}, // not a number counts as 0
        {"aisle", "12.5", 2, "###.00", true, "12", " "},       // an exact half goes to even
        {"aisle", "13.5", 2, "###.00", true, "14", " "},
        {"aisle", "99999999999999999999999", 2, "###.00", false, "10", aisle},
        {"price", "327.67", 2, "###.00", true, "327.67", " "},
        {"price", "327.68", 2, "###.00", false, "1.00", "m471.00m204327.67"},
        {"price", "-0.01", 2, "###.00", false, "1.00", "m471.00m204327.67"},
        {"price", "2.5", 2, "###.00", true, "2.50", " "},
        {"price", "003.99", 2, "###.00", true, "3.99", " "},
        {"price", "", 2, "###.00", true, "0.00", " "},
        {"price", "32767", 0, "###.00", true, "32767", " "},
        {"price", "32768", 0, "###.00", false, "1", "m471.00m20432767."},
        {"price", "12.6", 0, "###.00", true, "13", " "},
        {"qty", "999.99", 2, "###.00", true, "999.99", " "},
        {"qty", "1000", 2, "###.00", false, "1.00", "m472999.99"},
        {"qty", "0", 2, "###.00", false, "1.00", "m472999.99"},
        {"qty", ".25", 2, "###.00", true, ".25", " "},
        {"qty", "2.5", 2, "###.00", true, "2.50", " "},
        {"qty", "0.001", 2, "###", false, "1", "m4721000"}, // formatted to nothing
        {"qty", "0.4", 2, "###", false, "1", "m4721000"},
        {"qty", "2.6", 2, "###", true, "3", " "},
        {"qty", "0.001", 2, "###.0", true, ".0", " "},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(std::string(check.kind) + " '" + check.text + "'");
        const ValidateContext context{reporter, check.CurrDigits, check.AmtFormat, '.'};
        // A starting value that no case expects shows up any path that fails to write the result.
        std::string formatted = "untouched";
        std::string message;
        EXPECT_EQ(Validate(context, check.kind, check.text, formatted, message), check.valid);
        EXPECT_EQ(formatted, check.formatted);
        EXPECT_EQ(message, check.message);
    }
}

TEST_F(ValidateTest, ReadsAndWritesTheRegionalDecimalSeparator) {
    // The format keeps its point whatever the separator is; the comma applies to the typed text,
    // the result and the limits in the message.
    const ValidateContext context{reporter, 2, "###.00", ','};
    std::string formatted;
    std::string message;
    EXPECT_TRUE(Validate(context, "price", "2,5", formatted, message));
    EXPECT_EQ(formatted, "2,50");
    EXPECT_FALSE(Validate(context, "price", "400", formatted, message));
    EXPECT_EQ(message, "m471,00m204327,67");
    EXPECT_TRUE(Validate(context, "qty", "1,25", formatted, message));
    EXPECT_EQ(formatted, "1,25");
}

TEST_F(ValidateTest, AnUnknownKindIsValidAndToldToTheDeveloperOnly) {
    const ValidateContext context{reporter};
    std::string formatted = "kept";
    std::string message;
    // An unknown kind passes and leaves the entry as it was, so a wrong kind is noticed only with
    // tracing on, as below.
    EXPECT_TRUE(Validate(context, "weight", "5", formatted, message));
    EXPECT_EQ(formatted, "kept");
    EXPECT_TRUE(prompts.boxes.empty());

    flags.TraceLevel1 = true;
    EXPECT_TRUE(Validate(context, "weight", "5", formatted, message));
    // The first call showed no box, so this one comes from the traced call.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Development Error, case in Validate is weight");
    EXPECT_EQ(prompts.boxes[0].flags, 0);
}

} // namespace
} // namespace grocella::test
