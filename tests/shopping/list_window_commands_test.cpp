/*
 * Drives the shopping-list window's logic without a real window: each test calls the handlers a
 * mouse or keyboard event would reach, then reads the list, hint line, sounds and shown command.
 * The tests start from the same three priced entries with the records emptied. A selection made
 * with lineChosen comes first, since the commands and mouse handlers act on it. The handlers' bool
 * result is true where the editor opens and false where the work is finished on the spot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_window_fixture.h"

namespace grocella::test {
namespace {

using Sounds = std::vector<std::string>;

class ListWindowTest : public ListWindowFixture, public ::testing::Test {
protected:
    ListWindowTest() {
        list.assign({entry("2.00", "Milk", 125, 150, "skimmed"), entry(".25", "Cheese", 800, 760),
                     entry("1.00", "Bread", 279, 299)});
        settings.PricingOn = true;
        totals.recompute();
        // Emptied last, so that sounds and notices caused by filling the list and totalling it are
        // not counted against a test.
        clearRecords();
    }
    // The user picks entry from the command list with the mouse.
    bool choose(int entry) {
        // Entering the list comes before the choice; an arrow key between these two calls turns
        // the choice into mere browsing.
        window.commandListEntered();
        return window.commandChosen(entry);
    }
};

TEST_F(ListWindowTest, TheCommandListOffersTheThreeCommandsUnderItsTitle) {
    EXPECT_EQ(window.commandEntries(), (std::vector<std::string>{"m246", "m304", "m305", "m306"}));
    EXPECT_EQ(window.shownCommand(), PickCommand::Title);
}

TEST_F(ListWindowTest, RemoveTakesTheSelectedEntryAndItsPricesOut) {
    window.lineChosen(0);

    EXPECT_FALSE(choose(PickCommand::Remove));

    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.line(0), entry(".25", "Cheese", 800, 760));
    // Two entries remain, so index 1 is Bread: the selection goes to the end of the list, not to
    // the entry that moved into the gap.
    EXPECT_EQ(list.view().selected, 1) << "the last entry";
    // Totals count cents times hundredths of a unit: 800 x 25 = 20000 and 279 x 100 = 27900,
    // together 47900, which is shown as $4.79.
    EXPECT_EQ(list.TotalMkt1, 20000 + 27900); // 8.00 x .25 + 2.79
    EXPECT_EQ(list.totalText(), "$4.79");
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaOk"});
    EXPECT_EQ(lastHint(), "m2342.00   Milk...");
    EXPECT_EQ(window.shownCommand(), PickCommand::Title);
}

TEST_F(ListWindowTest, RemoveWithoutASelectionOrOfTheOnlyEntry) {
    EXPECT_FALSE(choose(PickCommand::Remove));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(lastHint(), "m244");
    EXPECT_EQ(sound.played, Sounds{"wave:GrocellaExclaim"});

    list.assign({entry("1.00", "Bread")});
    window.lineChosen(0);
    choose(PickCommand::Remove);
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.view().selected, -1);
}

TEST_F(ListWindowTest, CommandsRunOnlyAsTheUsersChoice) {
    window.lineChosen(1);
    window.commandListEntered();
    window.commandListKey(false); // an arrow key browses
    EXPECT_FALSE(window.commandChosen(PickCommand::Remove));
    EXPECT_EQ(window.shownCommand(), PickCommand::Remove);
    EXPECT_EQ(list.size(), 3);

    // The result is false because removing opens no editor. Cheese goes, Milk and Bread stay, and
    // the selection ends on Bread, which the Edit step below relies on.
    EXPECT_FALSE(window.commandListKey(true)); // Enter runs what is shown
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(window.shownCommand(), PickCommand::Title);

    EXPECT_TRUE(choose(PickCommand::Edit));
    EXPECT_EQ(editor.DescBox, "Bread") << "the editor opens on the selection";
    EXPECT_EQ(window.shownCommand(), PickCommand::Title);

    EXPECT_FALSE(choose(PickCommand::Sort));
    EXPECT_EQ(lastHint(), "m118Fresh Foods");
    EXPECT_TRUE(list.ListSorted);
    EXPECT_FALSE(choose(PickCommand::Title));
}

TEST_F(ListWindowTest, InWhatIsModeTheCommandsAndAClickDescribeThemselves) {
    flags.WhatIsMode = true;
    window.lineChosen(0);
    const std::vector<std::pair<int, std::string>> rows = {
        {PickCommand::Remove, "m227"}, {PickCommand::Edit, "m94"}, {PickCommand::Sort, "m98"}};
    for (const auto& [command, description] : rows) {
        EXPECT_FALSE(choose(command));
        EXPECT_EQ(lastHint(), description);
        EXPECT_EQ(window.shownCommand(), PickCommand::Title);
    }
    window.clicked();
    EXPECT_EQ(lastHint(), "m211");
    EXPECT_FALSE(window.doubleClicked());
    window.mousePressed();
    EXPECT_EQ(hintLine.caption, "  m94");
    EXPECT_EQ(list.size(), 3);
    // No sound and an unchanged size show that Remove was only described, although an entry was
    // selected.
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ListWindowTest, HoldingTheMouseOnTheListShowsTheEntryOnTheHintLine) {
    // Gives the hint line a known text, so that releasing the button has something to restore.
    reporter.HINT("before");
    window.lineChosen(0);
    window.mousePressed();
    // The parts run together: m206 is followed by the aisle padded to three digits (004), m208 by
    // quantity times price, 2 x 1.25 = $2.50.
    EXPECT_EQ(hintLine.caption, "  2.00 each Milk skimmedm206004m208$2.50");
    window.mouseReleased();
    EXPECT_EQ(hintLine.caption, "  before");
    EXPECT_EQ(lastHint(), "before") << "the details stay out of the history";

    settings.PricingOn = false;
    settings.CurMarket = 1;
    window.lineChosen(1);
    window.mousePressed();
    // With the second market current the aisle is 7 instead of 4, and with pricing off the m208
    // part is left out altogether.
    EXPECT_EQ(hintLine.caption, "  .25 each Cheesem206007");
    window.mouseReleased();
}

TEST_F(ListWindowTest, ADoubleClickOpensTheEditor) {
    window.lineChosen(2);
    EXPECT_TRUE(window.doubleClicked());
    EXPECT_EQ(editor.StatusBox, " 3 of 3");
}

} // namespace
} // namespace grocella::test
