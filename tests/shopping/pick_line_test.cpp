/*
 * Pins down the fixed-width text form of a shopping list entry: building it, reading a field as
 * text or as a number, and overwriting one field in place. Fields are found by character position,
 * so a change to one width shifts everything behind it. Lines from the builder come first, then
 * lines altered or shortened by hand, which must still be readable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping/pick_line.h"

namespace grocella::test {
namespace {

TEST(PickLineTest, FieldsSitAtTheirPlacesWithBlanksAt7And38) {
    const std::string line =
        buildPickLine({"  1.25 ", "Cheddar cheese", "sharp", 3, 7, 349, 12, 32767});

    // The widths are 6+1+30+1+30+2+3+6+3+6 = 88. The two blanks are the 7th and 38th characters
    // counted from 1, so they sit at indexes 6 and 37.
    EXPECT_EQ(line, std::string("1.25  ") + " " + "Cheddar cheese" + std::string(16, ' ') + " " +
                        "sharp" + std::string(25, ' ') + "03" + "007" + "000349" + "012" +
                        "032767");
    EXPECT_EQ(line.size(), PickLineLength);
}

TEST(PickLineTest, LongTextsAndNumbersAreCutToTheirFields) {
    const std::string line =
        buildPickLine({"1234567", std::string(35, 'd'), std::string(35, 'c'), 123, 1, 0, 1, 0});

    EXPECT_EQ(pickField(line, PickField::Quantity), "123456");
    EXPECT_EQ(pickField(line, PickField::Description), std::string(30, 'd'));
    EXPECT_EQ(pickField(line, PickField::Comment), std::string(30, 'c'));
    EXPECT_EQ(pickField(line, PickField::Unit), "12"); // a unit above 99 does not fit
    EXPECT_EQ(line.size(), PickLineLength);
}

TEST(PickLineTest, NumericFieldsAreReadByTheirLeadingNumber) {
    const std::string line = buildPickLine({"2", "Milk", "", 1, 1, 249, 12, 239});
    EXPECT_EQ(pickNumber(line, PickField::Unit), 1);
    EXPECT_EQ(pickNumber(line, PickField::aisle(0)), 1);
    EXPECT_EQ(pickNumber(line, PickField::price(0)), 249);
    EXPECT_EQ(pickNumber(line, PickField::aisle(1)), 12);
    EXPECT_EQ(pickNumber(line, PickField::price(1)), 239);

    std::string foreign = line;
    setPickField(foreign, PickField::Aisle1, " 12");
    setPickField(foreign, PickField::Price1, "12.5ab");
    setPickField(foreign, PickField::Price2, "13.5");
    EXPECT_EQ(pickNumber(foreign, PickField::Aisle1), 12);
    EXPECT_EQ(pickNumber(foreign, PickField::Price1), 12); // an exact half goes to the even one
    EXPECT_EQ(pickNumber(foreign, PickField::Price2), 14);
}

TEST(PickLineTest, AShortLineReadsWhatItHoldsAndIsLengthenedWhenWritten) {
    std::string line = "3      Soap";
    EXPECT_EQ(pickField(line, PickField::Description), "Soap");
    EXPECT_EQ(pickField(line, PickField::Comment), "");
    EXPECT_EQ(pickNumber(line, PickField::Price1), 0);

    setPickField(line, PickField::Comment, "bar");
    // The 11 characters are first padded to 38, where the comment starts. The line then ends with
    // that field at 68 instead of growing to the full 88.
    EXPECT_EQ(line, "3      Soap" + std::string(27, ' ') + "bar" + std::string(27, ' '));
}

} // namespace
} // namespace grocella::test
