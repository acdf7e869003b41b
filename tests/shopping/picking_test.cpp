/*
 * Drives a pick from the selected catalogue line to the new list entry, and checks what the user
 * sees and hears on the way. A pick can stop early: in what-is mode, on a line that is no item, at
 * a declined duplicate question or at a cancelled comment. When it goes through, the entry is
 * appended and selected, and with prices on the totals of both markets grow. Scripted answers and
 * inputs stand in for the dialogs, so they must be set before the pick that uses them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping_fixture.h"

namespace grocella::test {
namespace {

using Sounds = std::vector<std::string>;

class PickItemTest : public ShoppingFixture, public ::testing::Test {
protected:
    PickItemTest() { list.CurAmount = "1.00"; }
    // Writes the selection straight into the items view, without going through a selection call,
    // then picks. This also lets a test set an index that belongs to no line.
    void pickAt(int i, int mode = PICK_PLAIN) {
        catalogue.itemsView.selected = i;
        picking.PickItem(mode);
    }
};

TEST_F(PickItemTest, BuildsTheEntryFromTheSelectedItemAndAppendsItSelected) {
    // An entry is already present, so the new one has to land at index 1. The sorted mark is set
    // because the pick must clear it: an appended entry may break the order.
    list.append(entryOf(5, "1.00"));
    list.ListSorted = true;
    list.CurAmount = " 2.5 ";
    listObserver.notices.clear();

    pickAt(1);

    ASSERT_EQ(list.size(), 2);
    const std::string milk = "Milk" + std::string(26, ' ');
    EXPECT_EQ(list.line(1),
              "2.5    " + milk + std::string(31, ' ') + "01" + "001" + "000249" + "012" + "000239");
    EXPECT_EQ(list.line(1).size(), PickLineLength);
    EXPECT_EQ(list.view().selected, 1);
    EXPECT_EQ(listObserver.notices, (std::vector<std::string>{"inserted 1", "selected 1"}));
    EXPECT_TRUE(list.ListChanged);
    EXPECT_FALSE(list.ListSorted);
    EXPECT_FALSE(list.CommentMode);
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaPick"});
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(list.TotalMkt1, 0); // prices are off
}

TEST_F(PickItemTest, NothingSelectedOrALineThatIsNoItemIsRefused) {
    const std::vector<std::pair<int, std::string>> rows = {
        {-1, "m111"}, {0, "m82"}, {4, "m82"}, {10, "m82"}};
    for (const auto& [selected, message] : rows) {
        sound.played.clear();
        pickAt(selected);
        EXPECT_EQ(list.size(), 0) << selected;
        EXPECT_EQ(lastHint(), message) << selected;
        EXPECT_EQ(sound.played, Sounds{"wave:GrocellaExclaim"}) << selected;
        EXPECT_FALSE(list.ListChanged);
    }
}

TEST_F(PickItemTest, ASelectionOutsideTheCatalogueIsReportedAsTheProceduresError) {
    // The index equals the item count, one past the last line, so it takes the error report and
    // not the polite refusal given for headings.
    pickAt(static_cast<int>(catalogue.Items.size()));

    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(lastHint(), "Error in PICK/CMNT-- Subscript out of range");
}

TEST_F(PickItemTest, InWhatIsModeOnlyTheDescriptionIsShown) {
    flags.WhatIsMode = true;
    const std::vector<std::pair<int, std::string>> rows = {
        {PICK_PLAIN, "m96"}, {PICK_COMMENT, "m95"}, {PICK_REMEMBERED, "m95"}};
    for (const auto& [mode, message] : rows) {
        pickAt(1, mode);
        EXPECT_EQ(lastHint(), message);
    }
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(prompts.inputBoxes.empty());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PickItemTest, APickOfAnItemAlreadyListedAsksWithNoAsTheDefault) {
    pickAt(2);
    // The first pick's sounds are dropped so that the check below sees just the question and the
    // refusal.
    sound.played.clear();
    prompts.answers = {MsgAnswer::No};

    pickAt(2);

    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m370Butter'\r\nm371");
    // With the second button as default, pressing Enter answers No and the list stays as it is.
    EXPECT_EQ(prompts.boxes[0].flags, MsgFlags::YesNo + MsgFlags::DefaultButton2);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(lastHint(), "m338");
    EXPECT_EQ(sound.played, (Sounds{"wave:GrocellaChoose", "wave:GrocellaCancel"}));

    prompts.answers = {MsgAnswer::Yes};
    list.CurAmount = "3.00";
    pickAt(2);

    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.line(1), entryOf(2, "3.00"));
}

TEST_F(PickItemTest, TheSameDescriptionInAnotherMarket1AisleIsNoDuplicate) {
    pickAt(1);
    // The duplicate check includes the market 1 aisle: Milk in aisle 1 is listed, so Milk in aisle
    // 2 goes in without a question.
    catalogue.Items[1].aislea = 2;

    pickAt(1);

    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(list.size(), 2);
}

TEST_F(PickItemTest, ACommentPickAsksAndIsRememberedUntilAPlainPick) {
    prompts.inputs = {"fresh", "ripe"};

    pickAt(5, PICK_COMMENT);

    ASSERT_EQ(prompts.inputBoxes.size(), 1u);
    EXPECT_EQ(prompts.inputBoxes[0].request.prompt, "m119Apples");
    EXPECT_EQ(prompts.inputBoxes[0].request.caption, "m101");
    EXPECT_EQ(prompts.inputBoxes[0].offered, " ");
    EXPECT_EQ(pickField(list.line(0), PickField::Comment), "fresh" + std::string(25, ' '));
    EXPECT_TRUE(list.CommentMode);

    pickAt(6, PICK_REMEMBERED); // a double click asks while the choice holds
    EXPECT_EQ(prompts.inputBoxes.size(), 2u);
    EXPECT_EQ(pickField(list.line(1), PickField::Comment).substr(0, 4), "ripe");

    pickAt(8, PICK_PLAIN);
    EXPECT_FALSE(list.CommentMode);
    // Same mode as the pick that asked for "ripe", but the plain pick in between has cleared the
    // choice, so the number of input boxes stays at 2.
    pickAt(9, PICK_REMEMBERED);
    EXPECT_EQ(prompts.inputBoxes.size(), 2u);
    EXPECT_EQ(list.size(), 4);
}

TEST_F(PickItemTest, ACancelledOrBlankCommentAddsNothing) {
    // The missing value is a cancelled box and the blanks are a confirmed but empty one; both must
    // end the same way.
    prompts.inputs = {std::nullopt, "    "};
    for (int attempt = 0; attempt < 2; ++attempt) {
        sound.played.clear();
        pickAt(1, PICK_COMMENT);
        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(lastHint(), "m117");
        EXPECT_EQ(sound.played, (Sounds{"wave:GrocellaQuestion", "wave:GrocellaCancel"}));
    }
    EXPECT_FALSE(list.ListChanged);
    EXPECT_TRUE(list.CommentMode); // the choice is remembered even so
}

TEST_F(PickItemTest, ACommentOf35CharactersKeepsItsFirst30) {
    const std::string comment = "abcdefghijklmnopqrstuvwxyz0123456789";
    prompts.inputs = {comment.substr(0, 35)};

    pickAt(1, PICK_COMMENT);

    // The 30 characters kept are the 26 letters and "0123".
    EXPECT_EQ(pickField(list.line(0), PickField::Comment), comment.substr(0, 30));
    EXPECT_EQ(list.line(0).size(), PickLineLength);
}

TEST_F(PickItemTest, WithPricesOnBothExtensionsAreAddedAndTheTotalShown) {
    settings.PricingOn = true;
    list.CurAmount = "2.00";

    pickAt(1); // Milk: 2.49 and 2.39

    // Totals count ten-thousandths: 2.00 x 2.49 = 4.98 gives 49800. The text shows market 1, the
    // current one.
    EXPECT_EQ(list.TotalMkt1, 49800);
    EXPECT_EQ(list.TotalMkt2, 47800);
    EXPECT_EQ(list.totalText(), "$4.98");
    EXPECT_EQ(listObserver.notices.back(), "total $4.98");
}

TEST_F(PickItemTest, AnEmptyQuantityWithPricesOnIsReportedTwiceAndCountsNothing) {
    settings.PricingOn = true;
    list.CurAmount = "";

    pickAt(1);

    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(pickField(list.line(0), PickField::Quantity), "      ");
    // One report comes from each market's extension. The entry itself is still added, with a blank
    // quantity field.
    EXPECT_EQ(hintCount("Error in PRICEPROC-- Type mismatch"), 2);
    EXPECT_EQ(list.TotalMkt1, 0);
    EXPECT_EQ(list.TotalMkt2, 0);
    EXPECT_EQ(list.totalText(), "$0.00");
}

TEST_F(PickItemTest, TraceLevel1ShowsTheFirst30CharactersOfTheNewEntry) {
    flags.TraceLevel1 = true;
    list.CurAmount = "12";
    catalogue.Items[2].description = "Butter, unsalted, organic farm";

    pickAt(2);

    // The quantity field and its blank take 7 of the 30 characters, which leaves 23 for the
    // description, so it breaks off after "organ".
    EXPECT_EQ(lastHint(), "Picked '12     Butter, unsalted, organ'");
}

} // namespace
} // namespace grocella::test
