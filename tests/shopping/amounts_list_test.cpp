/*
 * Drives the list of quantities the way a window would and checks its entries, the chosen quantity
 * in list.CurAmount, the labels and the tip that compares the markets. A mouse press or key event
 * comes first and tells the list how to take the selection change that follows: as a choice or as
 * mere browsing. Entry 0 opens an input box for a new quantity, with answers scripted through
 * prompts. Totals are not kept up by the list itself, so tests call totals.recompute() after
 * assigning lines.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_window_fixture.h"

namespace grocella::test {
namespace {

using Sounds = std::vector<std::string>;
using Texts = std::vector<std::string>;

class AmountsListTest : public ListWindowFixture, public ::testing::Test {
protected:
    // Fills the list before each test, so the tests start with 14 entries and "1.00" chosen.
    AmountsListTest() { amounts.fill(); }
    void refill(const std::string& format) {
        limits.AmtFormat = format;
        amounts.fill();
    }
    // A click on entry 0 with the answers typed into the input box (nullopt: Cancel).
    void askWith(std::vector<std::optional<std::string>> answers) {
        // One answer is used for each box. The last has to be an acceptable quantity or nullopt,
        // since entry 0 goes on asking until it gets one of these.
        prompts.inputs.assign(answers.begin(), answers.end());
        amounts.mousePressed();
        amounts.selectionChanged(0);
    }
    Texts promptsShown() const {
        Texts texts;
        for (const auto& box : prompts.inputBoxes)
            texts.push_back(box.request.prompt);
        return texts;
    }
};

TEST_F(AmountsListTest, TheQuantityListFollowsTheQuantityFormat) {
    const Texts whole = {"m202", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    Texts tenths = {"m202", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"};
    Texts hundredths = {"m202", "1.00", "2.00", "3.00", "4.00", "5.00",
                        "6.00", "7.00", "8.00", "9.00", "10.00"};
    tenths.push_back(".5");
    // Fractions follow the ten whole quantities, so ".25" is entry 11 and ".75" entry 13.
    hundredths.insert(hundredths.end(), {".25", ".50", ".75"});
    const std::vector<std::pair<std::string, Texts>> rows = {
        {"###.00", hundredths}, {"###.0", tenths}, {"###", whole}};
    for (const auto& [format, expected] : rows) {
        // Emptied so that the check below proves that filling the list sets the quantity from
        // entry 1.
        list.CurAmount.clear();
        refill(format);
        EXPECT_EQ(amounts.entries(), expected) << format;
        EXPECT_EQ(amounts.selected(), 1);
        EXPECT_EQ(list.CurAmount, expected[1]);
    }
}

TEST_F(AmountsListTest, AClickOrEnterChoosesTheQuantityAndArrowKeysOnlyBrowse) {
    amounts.keyPressed(false);
    amounts.selectionChanged(3);
    EXPECT_EQ(list.CurAmount, "1.00");
    EXPECT_TRUE(sound.played.empty());

    // Enter takes the entry reached by browsing, with no further selection change.
    amounts.keyPressed(true);
    EXPECT_EQ(list.CurAmount, "3.00");
    EXPECT_EQ(amounts.amountText(), "3.00");

    amounts.mousePressed();
    amounts.selectionChanged(12);
    EXPECT_EQ(list.CurAmount, ".50");
    EXPECT_EQ(sound.played, (Sounds{"wave:GrocellaOk", "wave:GrocellaOk"}));

    // In this mode a click shows a hint and chooses nothing.
    flags.WhatIsMode = true;
    amounts.mousePressed();
    amounts.selectionChanged(2);
    EXPECT_EQ(lastHint(), "m210");
    EXPECT_EQ(list.CurAmount, ".50");
}

TEST_F(AmountsListTest, EntryZeroAsksUntilAValidNewQuantityOrCancel) {
    askWith({"1000", "0", "abc", "999.99"});

    // The first box asks with m235; after a refusal the text is m472 followed by the limit, 999.99
    // in this format.
    EXPECT_EQ(promptsShown(), (Texts{"m235", "m472999.99", "m472999.99", "m472999.99"}));
    EXPECT_EQ(prompts.inputBoxes[1].offered, "1000") << "the refused answer is offered again";
    EXPECT_EQ(amounts.entries().back(), "999.99");
    EXPECT_EQ(amounts.selected(), 14);
    EXPECT_EQ(list.CurAmount, "999.99");
    EXPECT_EQ(sound.played.back(), "wave:GrocellaOk");
}

TEST_F(AmountsListTest, AQuantityAlreadyListedIsAskedForAgain) {
    // Quantities are compared after formatting: "2" is the listed "2.00" and " .250 " is ".25".
    askWith({"2", " .250 ", "1.5"});

    EXPECT_EQ(promptsShown(), (Texts{"m235", "m216", "m216"}));
    EXPECT_EQ(amounts.entries().size(), 15u);
    EXPECT_EQ(amounts.entries()[14], "1.50");
    EXPECT_EQ(list.CurAmount, "1.50");
}

TEST_F(AmountsListTest, CancelLeavesTheListAndTheQuantity) {
    askWith({"0", std::nullopt});

    EXPECT_EQ(amounts.entries().size(), 14u);
    EXPECT_EQ(list.CurAmount, "1.00");
}

TEST_F(AmountsListTest, WholeQuantitiesRefuseWhatRoundsAwayAndRoundTheRest) {
    refill("###");
    // 0.4 rounds to 0 and is refused, 2.6 rounds to 3, which is already listed, and 11.2 is
    // accepted as 11.
    askWith({"0.4", "2.6", "11.2"});

    EXPECT_EQ(promptsShown(), (Texts{"m235", "m4721000", "m216"}));
    EXPECT_EQ(list.CurAmount, "11");
}

TEST_F(AmountsListTest, ThePickButtonsPickTheSelectedItemWithTheQuantity) {
    amounts.mousePressed();
    amounts.selectionChanged(2);
    catalogue.itemsView.selected = 1;
    amounts.pickClicked(0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.line(0), entryOf(1, "2.00"));

    // The Yes answers the question about the repeated item, and "organic" is the comment that
    // button 1 asks for.
    prompts.answers = {MsgAnswer::Yes}; // the same item again
    prompts.inputs = {"organic"};
    amounts.pickClicked(1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list.CommentMode);
}

TEST_F(AmountsListTest, TheLabelsShowQuantityTotalAndMarket) {
    EXPECT_EQ(amounts.amountText(), "1.00");
    EXPECT_FALSE(amounts.totalShown());
    EXPECT_EQ(amounts.marketName(), "Fresh Foods");
    settings.CurMarket = 1;
    settings.PricingOn = true;
    // Prices are in cents, one for each market: 2 x 150 in market 1 gives the $3.00 below.
    list.assign({entry("2.00", "Milk", 125, 150)});
    totals.recompute();
    EXPECT_FALSE(amounts.totalShown()) << "the button bar's cost label shows it";
    settings.layout.ButtonBarShown = false;
    EXPECT_TRUE(amounts.totalShown());
    EXPECT_EQ(amounts.totalText(), "$3.00");
    EXPECT_EQ(amounts.marketName(), "Corner Market");
}

TEST_F(AmountsListTest, TheTotalTipComparesTheMarkets) {
    EXPECT_EQ(amounts.totalTip(), "Prices are off: no totals are kept for this list.");

    settings.PricingOn = true;
    // 2 x 1.25 + 3.00 = 5.50 against 2 x 1.50 + 2.00 = 5.00, a difference of 0.50.
    list.assign({entry("2.00", "Milk", 125, 150), entry("1.00", "Bread", 300, 200)});
    totals.recompute();
    EXPECT_EQ(amounts.totalTip(), "Fresh Foods: $5.50   Corner Market: $5.00\n"
                                  "Corner Market is cheaper for this list by $0.50.");

    list.assign({entry("1.00", "Milk", 125, 100)});
    totals.recompute();
    EXPECT_EQ(amounts.totalTip(), "Fresh Foods: $1.25   Corner Market: $1.00\n"
                                  "Corner Market is cheaper for this list by $0.25.");

    list.assign({entry("1.00", "Milk", 100, 125)});
    totals.recompute();
    EXPECT_EQ(amounts.totalTip().substr(amounts.totalTip().find('\n') + 1),
              "Fresh Foods is cheaper for this list by $0.25.");

    // An empty list has totals of zero and counts as a tie, unlike the case with prices off.
    list.assign({});
    totals.recompute();
    EXPECT_EQ(amounts.totalTip(), "Fresh Foods: $0.00   Corner Market: $0.00\n"
                                  "This list costs the same in both markets.");
}

} // namespace
} // namespace grocella::test
