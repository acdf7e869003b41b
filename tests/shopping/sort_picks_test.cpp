/*
 * Checks how SortPicks orders the shopping list: by aisle at the current market, then by
 * description regardless of letter case, then by comment and quantity. A case fills the list,
 * sorts it and compares the lines, usually through sortAndExpect, and several also look at the
 * notices, flags, sound and hint that the sort leaves behind. Lines of unusual length must keep
 * their text, and in what-is mode the list must stay as it was.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shopping_fixture.h"

namespace grocella::test {
namespace {

// An entry with the fields that order the list.
std::string entry(const std::string& quantity, const std::string& description, int aislea,
                  int aisleb, const std::string& comment = {}) {
    // Unit and prices are the same throughout, so that they cannot influence the order.
    return buildPickLine({quantity, description, comment, 1, aislea, 100, aisleb, 110});
}

class SortPicksTest : public ShoppingFixture, public ::testing::Test {
protected:
    void sortAndExpect(const std::vector<std::string>& before,
                       const std::vector<std::string>& after) {
        list.assign(before);
        // Filling the list may send notices of its own; only those of the sort are to remain.
        listObserver.notices.clear();
        picking.SortPicks();
        EXPECT_EQ(list.lines(), after);
    }
};

TEST_F(SortPicksTest, EntriesInTheWrongAisleOrderAreSwapped) {
    // By market 2's aisles, 9 and 12, these two would already be in order, so the swap shows that
    // market 1's aisles, 7 and 1, decide.
    const std::string bread = entry("1", "Bread", 7, 9);
    const std::string milk = entry("2", "Milk", 1, 12);

    sortAndExpect({bread, milk}, {milk, bread});

    EXPECT_EQ(listObserver.notices, std::vector<std::string>{"changed 0-1"});
    EXPECT_TRUE(list.ListChanged);
    EXPECT_TRUE(list.ListSorted);
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaOk"});
    EXPECT_EQ(lastHint(), "m118Fresh Foods");
}

TEST_F(SortPicksTest, Market2OrdersByItsOwnAisles) {
    settings.CurMarket = 1;
    const std::string milk = entry("1", "Milk", 1, 12);
    const std::string apples = entry("1", "Apples", 3, 2);
    const std::string bread = entry("1", "Bread", 7, 9);

    // Market 2's aisles are 2, 9 and 12 in the expected order. By market 1's aisles, 1, 3 and 7,
    // the list would not move at all.
    sortAndExpect({milk, apples, bread}, {apples, bread, milk});

    EXPECT_EQ(lastHint(), "m118Corner Market");
}

TEST_F(SortPicksTest, WithinAnAisleDescriptionsOrderRegardlessOfLetterCase) {
    const std::string lower = entry("1", "apples", 3, 3);
    const std::string bananas = entry("1", "Bananas", 3, 3);
    const std::string upper = entry("1", "APPLES", 3, 3);
    const std::string cherries = entry("1", "cherries", 2, 3);

    list.assign({bananas, lower, upper, cherries});
    picking.SortPicks();

    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.line(0), cherries);
    // In plain character order "Bananas" would come before "apples", because capitals precede
    // small letters; last place shows that case is ignored.
    EXPECT_EQ(list.line(3), bananas);
    // The two spellings sort next to each other.
    EXPECT_THAT((std::vector{list.line(1), list.line(2)}),
                ::testing::UnorderedElementsAre(lower, upper));
}

TEST_F(SortPicksTest, EqualAislesAndDescriptionsOrderByCommentThenQuantity) {
    const std::string noComment2 = entry("2", "Milk", 1, 1);
    const std::string noComment1 = entry("1", "Milk", 1, 1);
    const std::string skim = entry("1", "Milk", 1, 1, "skim");

    // The skim entry has the smaller quantity and still comes last, so the comment outranks the
    // quantity.
    sortAndExpect({skim, noComment2, noComment1}, {noComment1, noComment2, skim});
}

TEST_F(SortPicksTest, AnEmptyOrOneEntryListIsOnlyMarkedSorted) {
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{}, std::vector<std::string>{entry("1", "Milk", 1, 1)}}) {
        sortAndExpect(lines, lines);
        EXPECT_TRUE(listObserver.notices.empty());
        EXPECT_FALSE(list.ListChanged);
        EXPECT_TRUE(list.ListSorted);
        EXPECT_EQ(lastHint(), "m118Fresh Foods");
    }
}

TEST_F(SortPicksTest, LinesOfAnotherLengthMoveByTheirPiecesAndKeepTheirText) {
    const std::string note = "hand-written note";
    const std::string shortLine = "3     Soap";
    const std::string longLine = entry("2.00", "Tea", 5, 5) + "XY";
    const std::string normal = entry("1", "Milk", 1, 1);

    // Lines too short to hold an aisle sort before every aisle number, and among themselves by
    // their last 81 characters (here the whole of each).
    sortAndExpect({normal, longLine, note, shortLine}, {shortLine, note, normal, longLine});
}

TEST_F(SortPicksTest, An88CharacterEntryComesBackWholeWhateverItsSeventhCharacter) {
    // A foreign file's quantity may run into the blank between quantity and description.
    std::string runOn = entry("12.500", "Flour", 9, 9);
    // "12.500" fills all six places of the quantity, so index 6 is the blank after it. The sort
    // must bring the "k" back rather than put a blank there.
    runOn[6] = 'k';
    const std::string milk = entry("1", "Milk", 1, 1);

    sortAndExpect({runOn, milk}, {milk, runOn});
}

TEST_F(SortPicksTest, InWhatIsModeOnlyTheDescriptionIsShown) {
    flags.WhatIsMode = true;
    // Aisles 7 and 1 are out of order on purpose: unchanged lines prove that nothing was sorted.
    const std::vector<std::string> lines = {entry("1", "Bread", 7, 9), entry("1", "Milk", 1, 1)};

    sortAndExpect(lines, lines);

    EXPECT_FALSE(list.ListSorted);
    EXPECT_EQ(lastHint(), "m98");
}

} // namespace
} // namespace grocella::test
