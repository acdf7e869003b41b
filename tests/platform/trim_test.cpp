#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/fixed_text.h"
#include "platform/trim.h"

namespace grocella::test {
namespace {

// The length a search back over the blanks finds.
std::size_t searchedLength(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

TEST(TrimTest, TheLengthWithoutTrailingBlanksIsWhereTheLastNonBlankEnds) {
    // Every length up to seventy, with the text ending at every place, a
    // blank inside it, and bytes that are neither blanks nor ASCII.
    for (std::size_t size = 0; size <= 70; ++size) {
        for (std::size_t end = 0; end <= size; ++end) {
            std::string text(size, ' ');
            for (std::size_t i = 0; i < end; ++i)
                text[i] = i % 3 == 1 ? ' ' : static_cast<char>(i % 2 ? 'x' : '\xE9');
            EXPECT_EQ(lengthWithoutTrailingBlanks(text), searchedLength(text))
                << "size " << size << ", text up to " << end;
        }
    }
    EXPECT_EQ(trimTrailingBlanks("  Milk  \t  "), "  Milk  \t");
    EXPECT_EQ(trimBlanks("   "), "");
}

TEST(TrimTest, AFieldKeepsItsWidthAndTrimsItsPadding) {
    FixedText<30> field("Organic Whole Milk, One Gallon Jug"); // cut to the width
    EXPECT_EQ(field.raw(), "Organic Whole Milk, One Gallon");
    field = "Eggs";
    EXPECT_EQ(field.raw(), "Eggs" + std::string(26, ' '));
    EXPECT_EQ(field.trimmed(), "Eggs");
    field = std::string(30, ' ');
    EXPECT_TRUE(field.isBlank());
    EXPECT_EQ(field.trimmed(), "");
}

} // namespace
} // namespace grocella::test
