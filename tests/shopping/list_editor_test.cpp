#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_window_fixture.h"

namespace grocella::test {
namespace {

using Sounds = std::vector<std::string>;

class ListEditorTest : public ListWindowFixture, public ::testing::Test {
protected:
    // A list of count entries "1.00 Item1" ... with prices 1.25 and 1.50.
    void listOf(int count) {
        // The names are not those of sample items, and the entries carry their own prices, so the
        // totals follow from the entries alone: 1.25 and 1.50 for each one.
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i)
            lines.push_back(entry("1.00", "Item" + std::to_string(i)));
        list.assign(lines);
        // Replacing the lines does not settle the totals by itself; later checks measure
        // differences from these values.
        totals.recompute();
    }
    // A failed ASSERT in a helper leaves only the helper, and the test itself goes on. The records
    // are cleared last, so that what opening the editor produced does not mix with what the test
    // checks.
    void open(int selected) {
        list.select(selected);
        ASSERT_TRUE(editor.EditList());
        clearRecords();
    }
};

TEST_F(ListEditorTest, LoadsTheSelectedEntryIntoTheFields) {
    settings.PricingOn = true;
    listOf(10);
    list.replace(2, entry("2.5", "Apples", 149, 129, "green ones"));

    open(2);

    EXPECT_EQ(editor.QtyBox, "2.5");
    EXPECT_EQ(editor.DescBox, "Apples");
    EXPECT_EQ(editor.CmtBox, "green ones");
    EXPECT_EQ(editor.MeasBox, "each");
    // Positions shown to the user count from 1, while EditIndex and EditLast count from 0: index 2
    // of 10 entries reads as 3, and the last index is 9.
    EXPECT_EQ(editor.StatusBox, " 3 of 10");
    EXPECT_EQ(editor.lblMktA, "Fresh Foods");
    EXPECT_EQ(editor.lblMktB, "Corner Market");
    EXPECT_EQ(editor.lblAisleA, "4");
    EXPECT_EQ(editor.lblAisleB, "7");
    EXPECT_EQ(editor.lblPriceA, "$3.73"); // 1.49 x 2.5 = 3.725
    // 1.29 x 2.5 is 3.225, and the half cent is rounded up as in the first market.
    EXPECT_EQ(editor.lblPriceB, "$3.23");
    EXPECT_EQ(editor.EditIndex, 2);
    EXPECT_EQ(editor.EditLast, 9);
    EXPECT_EQ(editor.EditCount, 0);
    EXPECT_TRUE(editor.tall());
}

TEST_F(ListEditorTest, OpensOnTheFirstEntryWhenNoneIsSelectedAndRefusesAnEmptyList) {
    EXPECT_FALSE(editor.EditList());
    EXPECT_EQ(lastHint(), "m115");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaExclaim"});

    listOf(2);
    EXPECT_TRUE(editor.EditList());
    EXPECT_EQ(editor.EditIndex, 0);
    EXPECT_FALSE(editor.tall());

    flags.WhatIsMode = true;
    sound.played.clear();
    EXPECT_FALSE(editor.EditList());
    EXPECT_EQ(lastHint(), "m94");
    EXPECT_TRUE(sound.played.empty());
}

// Amounts are held in ten-thousandths, so two more at 1.25 and at 1.50 add 25000 and 30000. The
// shown total is 1.25 for the first entry plus 3.75 for the second.
TEST_F(ListEditorTest, AQuantityChangeMovesBothTotalsByTheDifference) {
    settings.PricingOn = true;
    listOf(2);
    const Amount total1 = list.TotalMkt1;
    const Amount total2 = list.TotalMkt2;
    open(1);

    editor.QtyBox = "3.00";
    // With -1 the entry is stored and no other one is loaded; an index of 0 or more names the
    // entry to show next.
    editor.FormPick(FP_STORE, -1);

    EXPECT_EQ(list.TotalMkt1 - total1, 25000); // 2.50 more at 1.25
    EXPECT_EQ(list.TotalMkt2 - total2, 30000);
    EXPECT_EQ(list.totalText(), "$5.00");
    EXPECT_EQ(list.line(1), entry("3.00", "Item2"));
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(editor.EditCount, 1);
    // The new total is announced before the changed line.
    EXPECT_EQ(listObserver.notices, (std::vector<std::string>{"total $5.00", "changed 1-1"}));
    EXPECT_TRUE(editor.takeQtyBoxFocus());
}

TEST_F(ListEditorTest, ACommentOrDescriptionEditChangesOnlyTheEntry) {
    settings.PricingOn = true;
    listOf(1);
    const Amount total1 = list.TotalMkt1;
    const ItemRec milk = catalogue.Items[1];
    open(0);

    editor.CmtBox = "the organic one, the one in the glass bottle";
    editor.DescBox = "Milk, whole";
    editor.FormPick(FP_STORE, -1);

    // The comment field holds 30 characters, so the longer text is cut in the middle of a word.
    // The prices stay with the entry although its description no longer matches.
    EXPECT_EQ(list.line(0),
              entry("1.00", "Milk, whole", 125, 150, "the organic one, the one in th"));
    EXPECT_EQ(list.TotalMkt1, total1);
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(catalogue.Items[1], milk);
}

TEST_F(ListEditorTest, UnchangedFieldsStoreNothing) {
    listOf(2);
    open(0);

    editor.FormPick(FP_STORE, 1);

    EXPECT_FALSE(list.ListChanged);
    EXPECT_EQ(editor.EditCount, 0);
    EXPECT_EQ(listObserver.notices, std::vector<std::string>{});
    EXPECT_EQ(editor.DescBox, "Item2");
}

// Stepping wraps at both ends. Only the first step finds a changed field, so the count stays at 1
// after all the moves that follow.
TEST_F(ListEditorTest, PageKeysStoreAndStepAroundTheList) {
    listOf(3);
    open(2);

    editor.CmtBox = "x";
    editor.nextEntry(); // from the last entry to the first
    EXPECT_EQ(editor.EditIndex, 0);
    EXPECT_EQ(editor.StatusBox, " 1 of 3");
    EXPECT_EQ(pickField(list.line(2), PickField::Comment), "x" + std::string(29, ' '));

    editor.previousEntry(); // from the first to the last
    EXPECT_EQ(editor.EditIndex, 2);
    editor.previousEntry();
    EXPECT_EQ(editor.EditIndex, 1);
    editor.firstEntry();
    EXPECT_EQ(editor.EditIndex, 0);
    editor.lastEntry();
    EXPECT_EQ(editor.EditIndex, 2);
    editor.nextEntry();
    editor.nextEntry();
    EXPECT_EQ(editor.EditIndex, 1);
    EXPECT_EQ(editor.EditCount, 1);
}

TEST_F(ListEditorTest, OkAndCancelReportTheEntriesStored) {
    listOf(4);
    open(0);
    // Each step stores the entry it leaves, so entries 0 to 2 are changed and the editor stands on
    // entry 3 with an edit that Cancel drops.
    for (int i = 0; i < 3; ++i) {
        editor.CmtBox = "changed";
        editor.nextEntry();
    }
    editor.CmtBox = "on screen at Cancel";
    editor.cancel();

    EXPECT_EQ(lastHint(), "Editing Canceled after 3 changes");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaCancel"});
    EXPECT_EQ(trimTrailingBlanks(pickField(list.line(2), PickField::Comment)), "changed");
    EXPECT_EQ(trimTrailingBlanks(pickField(list.line(3), PickField::Comment)), "");

    // Opening again starts the count at zero, so the three earlier changes are not reported a
    // second time.
    open(0);
    editor.cancel();
    EXPECT_EQ(lastHint(), "Editing Canceled with no entries changed");

    open(3);
    EXPECT_TRUE(editor.ok());
    EXPECT_EQ(lastHint(), "Editing ended with no entries changed");
    open(3);
    editor.DescBox = "Bread";
    EXPECT_TRUE(editor.ok());
    // The entry on screen is stored by ok itself and is included in the count.
    EXPECT_EQ(lastHint(), "Editing ended after 1 changes");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaOk"});
    EXPECT_EQ(list.line(3), entry("1.00", "Bread"));
}

// A valid quantity is only put into two-decimal form. A refused one is replaced in the box and the
// focus is asked back, so the user can type again.
TEST_F(ListEditorTest, LeavingTheQuantityBoxChecksTheQuantity) {
    listOf(1);
    open(0);

    editor.QtyBox = "2.5";
    EXPECT_TRUE(editor.leaveQtyBox());
    EXPECT_EQ(editor.QtyBox, "2.50");
    EXPECT_FALSE(editor.takeQtyBoxFocus());

    editor.QtyBox = "0";
    EXPECT_FALSE(editor.leaveQtyBox());
    EXPECT_EQ(editor.QtyBox, "1.00");
    EXPECT_TRUE(editor.takeQtyBoxFocus());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m472999.99");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaExclaim"});
}

TEST_F(ListEditorTest, AReturnToTheQuantityIsAskedOnlyByTheStepOrCheckThatMadeIt) {
    listOf(2);
    open(0);
    editor.nextEntry();
    EXPECT_TRUE(editor.takeQtyBoxFocus());
    EXPECT_TRUE(editor.ok());

    // The next opening: leaving the valid quantity for the comment keeps the focus there.
    open(1);
    EXPECT_TRUE(editor.leaveQtyBox());
    EXPECT_FALSE(editor.takeQtyBoxFocus());

    editor.nextEntry();
    editor.cancel();
    open(0);
    EXPECT_TRUE(editor.leaveQtyBox());
    EXPECT_FALSE(editor.takeQtyBoxFocus());
}

// Page keys and OK can come without the box being left, so they run the same check first. At 1000
// the step is given up and entry 0 stays on screen.
TEST_F(ListEditorTest, AStepOrOkChecksAQuantityThatHasNotLeftItsBox) {
    listOf(2);
    open(0);

    editor.QtyBox = "1000";
    editor.nextEntry();
    EXPECT_EQ(editor.EditIndex, 0) << "the step waits for a valid quantity";
    EXPECT_EQ(editor.QtyBox, "1.00");
    EXPECT_EQ(prompts.boxes.size(), 1u);

    editor.QtyBox = "4";
    EXPECT_TRUE(editor.ok());
    EXPECT_EQ(list.line(0), entry("4.00", "Item1"));
}

TEST_F(ListEditorTest, FormPickReportsItsOwnErrorsAndIgnoresUnknownRequests) {
    listOf(1);
    editor.FormPick(FP_LOAD, 5);
    EXPECT_EQ(lastHint(), "Error in FormPick-- Subscript out of range");

    // The hint is still the one from the failed load, which shows that an unknown request is
    // passed over without a message.
    editor.FormPick(99, 0);
    EXPECT_EQ(lastHint(), "Error in FormPick-- Subscript out of range");

    settings.PricingOn = false;
    // A deliberately wrong total shows that the request adds up the entries afresh, with pricing
    // switched off too: 12500 is 1.25.
    list.TotalMkt1 = 7;
    editor.FormPick(FP_TOTALS, 0);
    EXPECT_EQ(list.TotalMkt1, 12500);
}

} // namespace
} // namespace grocella::test
