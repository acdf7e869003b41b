/*
 * Drives the find command over the sample catalogue, with the input box, the sounds and the hints
 * recorded by the shared fixture. A typical test queues the text the box will return, sets the
 * selected line the search starts from, and runs a first search followed by next searches. A next
 * search asks nothing: it relies on the text and the wrap mark kept in the shopping list and on
 * the selection left by the search before it, so the order of calls within a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping_fixture.h"

namespace grocella::test {
namespace {

class FindItemTest : public ShoppingFixture, public ::testing::Test {
protected:
    void findFirst(const std::string& text, int selected) {
        catalogue.itemsView.selected = selected;
        prompts.inputs.push_back(text);
        picking.FindItem(FIND_FIRST);
    }
    int selected() const { return catalogue.itemsView.selected; }
};

TEST_F(FindItemTest, FindFirstAsksAndSelectsTheFirstHitAtTheTop) {
    findFirst("nan", -1);

    ASSERT_EQ(prompts.inputBoxes.size(), 1u);
    EXPECT_EQ(prompts.inputBoxes[0].request.prompt, "m102");
    EXPECT_EQ(prompts.inputBoxes[0].request.caption, "m109");
    EXPECT_EQ(selected(), 6);
    EXPECT_EQ(catalogue.itemsView.top, 6);
    EXPECT_EQ(itemsObserver.selections, std::vector<int>{6});
    EXPECT_EQ(itemsObserver.tops, std::vector<int>{6});
    EXPECT_EQ(list.FindText, "nan");
    EXPECT_EQ(lastHint(), "m112Bananasm84");
    EXPECT_EQ(sound.played, (std::vector<std::string>{"wave:GrocellaQuestion", "wave:GrocellaOk"}));
}

TEST_F(FindItemTest, FindNextMovesOnAndTypeHeaderLinesCanBeHits) {
    findFirst("BA", -1);
    EXPECT_EQ(selected(), 6); // Bananas

    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(selected(), 7); // ***BAKERY***
    EXPECT_EQ(lastHint(), "m112***BAKERY***m84");

    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(selected(), 9); // Bagels

    sound.played.clear();
    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(selected(), 9);
    EXPECT_EQ(lastHint(), "m90BA'");
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaExclaim"});
    EXPECT_EQ(prompts.inputBoxes.size(), 1u);
}

TEST_F(FindItemTest, TheSelectedLineItselfIsFoundFirstAndTheNextSearchMovesPastIt) {
    findFirst("milk", 1);
    EXPECT_EQ(selected(), 1);

    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(lastHint(), "m90milk'");
}

TEST_F(FindItemTest, ASearchWrapsOnceAndThenStopsBeforeItsStart) {
    catalogue.Items[3].description = "Buttermilk";

    findFirst("butter", 5); // nothing from 5 on: continues from the top
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(list.FindWrapped);

    picking.FindItem(FIND_NEXT); // lines 3 and 4 are left
    EXPECT_EQ(selected(), 3);

    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(lastHint(), "m90butter'");
}

TEST_F(FindItemTest, NoHitAnywhereReportsTheFirstSearchsMessage) {
    findFirst("caviar", 3);

    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(lastHint(), "m89caviar'");
    EXPECT_TRUE(itemsObserver.selections.empty());
}

TEST_F(FindItemTest, ACancelledSearchKeepsTheLastTextWhichIsOfferedNextTime) {
    findFirst("bread", -1);
    sound.played.clear();
    prompts.inputs.push_back(std::nullopt);

    picking.FindItem(FIND_FIRST);

    EXPECT_EQ(prompts.inputBoxes.back().offered, "bread");
    EXPECT_EQ(list.FindText, "bread");
    EXPECT_EQ(lastHint(), "m110");
    EXPECT_EQ(sound.played,
              (std::vector<std::string>{"wave:GrocellaQuestion", "wave:GrocellaCancel"}));
}

TEST_F(FindItemTest, TheAccessWordInAnyCaseOpensTheDeveloperMenusWithoutSearching) {
    int opened = 0;
    picking.developerMenusOpened = [&opened] { ++opened; };
    for (const char* word : {"brixolanduk", "BrixoLandUK"}) {
        // Clearing the flags for each spelling makes the second word set both modes by itself.
        flags = {};
        findFirst(word, 2);

        EXPECT_TRUE(flags.DevelopMode);
        EXPECT_TRUE(flags.DebugMode);
        ASSERT_FALSE(prompts.boxes.empty());
        // The date serial of 22 Dec 2026 14:05:09 is 46378.58690972, grouped in fours.
        EXPECT_EQ(prompts.boxes.back().text, "m926378.5869 0972");
        EXPECT_EQ(prompts.boxes.back().flags, MsgFlags::Ok);
        EXPECT_EQ(selected(), 2);
        EXPECT_TRUE(list.FindText.empty());
    }
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(itemsObserver.selections.empty());
}

TEST_F(FindItemTest, TheInstallationsOwnAccessWordReplacesTheDefault) {
    picking.setAccessWord("OpenSesame");

    // Once another word is set, the default one is ordinary search text and ends as a failed
    // search.
    findFirst("BRIXOLANDUK", -1);
    EXPECT_FALSE(flags.DevelopMode);
    EXPECT_EQ(lastHint(), "m89BRIXOLANDUK'");

    findFirst("opensesame", -1);
    EXPECT_TRUE(flags.DevelopMode);
}

TEST_F(FindItemTest, InWhatIsModeOnlyTheDescriptionIsShown) {
    flags.WhatIsMode = true;

    picking.FindItem(FIND_FIRST);
    EXPECT_EQ(lastHint(), "m231");
    picking.FindItem(FIND_NEXT);
    EXPECT_EQ(lastHint(), "m93");
    EXPECT_TRUE(prompts.inputBoxes.empty());
}

} // namespace
} // namespace grocella::test
