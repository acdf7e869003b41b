/*
 * Exercises the items window's commands and mouse handling over the sample catalogue, with
 * scripted dialogs and recorded hints, sounds and cursor notices. A test selects a line, runs a
 * command or a sequence of press, release and click, and then checks the catalogue lines and the
 * last hint. Cut and Copy only set a mark; a later release of the mouse or Enter on a line
 * performs the paste, so much of the checking is about when that mark survives, is refused or is
 * dropped. What Is mode and single-list mode are switched through the shared flags and the
 * catalogue.
 */
#include <gtest/gtest.h>

#include "shopping/catalogue_windows_fixture.h"

namespace grocella::test {
namespace {

using Cmd = ItemsWindowCommands::Command;
const std::string kExclaim = "wave:GrocellaExclaim";

class ItemsWindowCommandsTest : public ::testing::Test, public CatalogueWindowsFixture {};

TEST_F(ItemsWindowCommandsTest, TheCommandListHoldsTheTitleAndTheSixCommands) {
    EXPECT_EQ(items.commandTexts(),
              (std::vector<std::string>{"m237", "m214", "m219", "m233", "m109", "m238", "COPY"}));
}

// A key press other than Enter makes the next change count as browsing: changed then hands back
// the same index and runs nothing. A change without such a key before it, or Enter, runs the entry
// and returns 0, which puts the highlight back on the title.
TEST_F(ItemsWindowCommandsTest, ArrowKeysBrowseTheCommandsAndEnterOrTheMouseRunsThem) {
    items.listSelected(1);
    CommandList& commands = items.commands();
    commands.focused();
    EXPECT_EQ(commands.keyPressed(false, 0), 0);
    EXPECT_EQ(commands.changed(Cmd::Add), Cmd::Add) << "an arrow key only moves the highlight";
    EXPECT_TRUE(dialogs.itemFields.empty());

    EXPECT_EQ(commands.keyPressed(false, Cmd::Add), Cmd::Add);
    EXPECT_EQ(commands.changed(Cmd::Change), Cmd::Change);
    EXPECT_EQ(commands.keyPressed(true, Cmd::Change), 0) << "Enter runs the highlighted entry";
    ASSERT_EQ(dialogs.itemFields.size(), 1u);
    EXPECT_EQ(dialogs.itemFields[0].caption, "m163");

    // After browsing, a mouse choice counts (the ignored change armed the flag again).
    commands.keyPressed(false, 0);
    EXPECT_EQ(commands.changed(Cmd::Add), Cmd::Add);
    EXPECT_EQ(commands.changed(Cmd::Add), 0);
    ASSERT_EQ(dialogs.itemFields.size(), 2u);
    EXPECT_EQ(dialogs.itemFields[1].caption, "m142");

    EXPECT_EQ(commands.changed(Cmd::Title), Cmd::Title) << "the title line runs nothing";
    EXPECT_EQ(dialogs.itemFields.size(), 2u);
}

TEST_F(ItemsWindowCommandsTest, CutThenPasteMovesTheItemAfterTheChosenLine) {
    items.listSelected(1);
    items.runCommand(Cmd::Cut);
    EXPECT_TRUE(items.markPending());
    EXPECT_EQ(lastHint(), "m166Milk'");

    // Releasing the mouse on the marked item itself is refused, and the mark stays.
    clickItem(1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m248");
    EXPECT_EQ(prompts.boxes[0].flags, 0);
    EXPECT_EQ(sound.played.back(), kExclaim);
    EXPECT_TRUE(items.markPending());

    // On a type header line the item goes first into that type.
    clickItem(4);
    EXPECT_FALSE(items.markPending());
    EXPECT_EQ(itemLines(0, 6), "***DAIRY***,Butter,Eggs,***PRODUCE***,Milk,Apples,Bananas");
    EXPECT_EQ(lastHint(), "m185Milkm131Produce'");
    // An empty text means the catalogue's own structure is still consistent after the move.
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

TEST_F(ItemsWindowCommandsTest, CopyPastesOntoItselfAndEnterPastesToo) {
    items.listSelected(2);
    items.runCommand(Cmd::Copy);
    EXPECT_EQ(lastHint(), "m165Butter'");
    items.listEnter();
    EXPECT_FALSE(items.markPending());
    EXPECT_EQ(itemLines(1, 4), "Milk,Butter,Butter,Eggs");
}

// While a mark is pending the next command is used up by cancelling it, even when that command is
// another Cut.
TEST_F(ItemsWindowCommandsTest, AnyOtherCommandOnlyCancelsThePendingMark) {
    items.listSelected(1);
    items.runCommand(Cmd::Cut);
    const SavedState before = saved();
    for (const int k : {Cmd::Cut, Cmd::Delete}) {
        items.runCommand(k);
        EXPECT_EQ(lastHint(), "m245") << k;
        EXPECT_FALSE(items.markPending()) << k;
        EXPECT_EQ(changedSince(before), "") << k;
        // The cancel left no mark, so the next pass needs a new one to cancel.
        items.runCommand(Cmd::Cut);
    }
    EXPECT_TRUE(prompts.boxes.empty()) << "the delete asked nothing";
}

TEST_F(ItemsWindowCommandsTest, AMarkOnALineWithoutATypeFails) {
    for (const int line : {0, 10}) {
        items.listSelected(line);
        items.runCommand(Cmd::Copy);
        EXPECT_FALSE(items.markPending()) << line;
        EXPECT_EQ(lastHint(), line == 0 ? "m200" : "m201");
    }
}

TEST_F(ItemsWindowCommandsTest, CommandsAreRefusedInSingleListModeAndWithoutASelection) {
    struct Case {
        bool singleList;
        int selected;
        std::string message;
    };
    // The first case has a valid selection, so its refusal can come only from single-list mode;
    // the second has the mode off and nothing selected.
    for (const Case& c : {Case{true, 1, "m218"}, Case{false, -1, "m242"}}) {
        catalogue.SingleListMode = c.singleList;
        catalogue.itemsView.selected = c.selected;
        for (const int k : {Cmd::Add, Cmd::Change, Cmd::Delete, Cmd::Cut, Cmd::Copy}) {
            // Starting from an empty record shows that each refusal sounds exactly once.
            sound.played.clear();
            items.runCommand(k);
            EXPECT_EQ(lastHint(), c.message) << k;
            EXPECT_EQ(sound.played, std::vector<std::string>{kExclaim}) << k;
            EXPECT_FALSE(items.markPending());
        }
    }
    EXPECT_TRUE(dialogs.itemFields.empty());
}

TEST_F(ItemsWindowCommandsTest, WhatIsModeOnlyDescribes) {
    flags.WhatIsMode = true;
    items.listSelected(1);
    const std::pair<int, const char*> commands[] = {{Cmd::Add, "m222"},    {Cmd::Change, "m224"},
                                                    {Cmd::Delete, "m228"}, {Cmd::Find, "m97"},
                                                    {Cmd::Cut, "m229"},    {Cmd::Copy, "m225"}};
    for (const auto& [k, description] : commands) {
        items.runCommand(k);
        EXPECT_EQ(lastHint(), description);
    }
    items.listClicked();
    EXPECT_EQ(lastHint(), "m212");
    items.listEnter();
    EXPECT_EQ(lastHint(), "m251");
    items.listPressed();
    // The caption is still the last hint behind two blanks, so the press wrote nothing over it.
    EXPECT_EQ(hintLine.caption, "  m251") << "no details in What Is mode";
    EXPECT_FALSE(items.markPending());
    EXPECT_TRUE(dialogs.itemFields.empty());
    EXPECT_TRUE(prompts.inputBoxes.empty());
}

// Find is the exception to the rule that a command cancels the mark, so the user can search for
// the line to paste after.
TEST_F(ItemsWindowCommandsTest, FindAsksForTheTextAndDoesNotCancelTheMark) {
    items.listSelected(1);
    items.runCommand(Cmd::Cut);
    prompts.inputs.push_back("bread");
    items.runCommand(Cmd::Find);
    EXPECT_EQ(catalogue.itemsView.selected, 8);
    EXPECT_TRUE(items.markPending());
}

// The details go straight to the hint line and not through HINT, which is why the release can
// bring back the last hint from the history.
TEST_F(ItemsWindowCommandsTest, TheMousePressShowsTheItemsDetailsUntilTheRelease) {
    reporter.HINT("before");
    struct Case {
        bool singleList;
        bool pricing;
        int line;
        std::string details;
    };
    const Case cases[] = {
        {false, false, 1, " Milk eachm207 1m205 12"},
        {false, true, 9, " Bagels m207 7m205 9m2093.50m2043.25"},
        // The single list is sorted: Milk is its last item.
        {true, false, 7, " Milk eachm207 1m205 12 DAIR"},
    };
    for (const Case& c : cases) {
        // The lines are laid out differently in single-list mode, so the sample is loaded again
        // after the switch, and the hint to be restored is set once more.
        if (c.singleList && !catalogue.SingleListMode) {
            catalogue.SingleListMode = true;
            loadSample();
            reporter.HINT("before");
        }
        settings.PricingOn = c.pricing;
        items.listSelected(c.line);
        items.listPressed();
        EXPECT_EQ(hintLine.caption, c.details);
        items.listReleased();
        EXPECT_EQ(hintLine.caption, "  before");
    }
    EXPECT_EQ(lastHint(), "before") << "the details go into no history";
    // The entry just behind the last hint is still the one from before it, so the presses added
    // nothing in between.
    EXPECT_EQ(reporter.MsgHistory()[1], "m122Bananasm87 840");
}

TEST_F(ItemsWindowCommandsTest, APressOnAHeaderOrTheEndLineShowsItAndMakesItTheTopLine) {
    // Other messages show up as m and their number; giving this one a real text lets the end line
    // be recognised.
    library.set(86, "***END OF LIST***");
    for (const auto& [line, text] : {std::pair{4, " ***PRODUCE***"}, {10, " ***END OF LIST***"}}) {
        items.listSelected(line);
        // Choosing the line has already sent a selection notice, so the record is cleared to catch
        // what the press alone sends: first the top line, then the selection again.
        cursors.notices.clear();
        items.listPressed();
        EXPECT_EQ(hintLine.caption, text);
        EXPECT_EQ(catalogue.itemsView.top, line);
        EXPECT_EQ(catalogue.itemsView.selected, line);
        EXPECT_EQ(cursors.notices, (std::vector<std::string>{"itemsTop " + std::to_string(line),
                                                             "itemsSel " + std::to_string(line)}));
        items.listReleased();
    }
}

// Choosing the line that is already selected sends no second notice.
TEST_F(ItemsWindowCommandsTest, TheUsersChoiceOfALineBecomesTheSelection) {
    items.listSelected(3);
    items.listSelected(3);
    EXPECT_EQ(catalogue.itemsView.selected, 3);
    EXPECT_EQ(cursors.notices, std::vector<std::string>{"itemsSel 3"});
}

TEST_F(ItemsWindowCommandsTest, ADoubleClickPicksTheItem) {
    list.CurAmount = "2";
    items.listSelected(5);
    items.listDoubleClicked();
    ASSERT_EQ(list.size(), 1);
    // The amount fills seven columns, so these 13 characters are the padded 2 and the six letters
    // of Apples.
    EXPECT_EQ(list.line(0).substr(0, 13), "2      Apples");
}

TEST_F(ItemsWindowCommandsTest, ResizesAreCountedOnTheHintLineWhileTracing) {
    items.resized();
    // The first resize is counted but not shown, as the traced one then reports number 2.
    // Searching backwards from position 0 tests only whether the hint starts with this text.
    EXPECT_NE(lastHint().rfind("Items Resizing", 0), 0u);
    flags.TraceLevel1 = true;
    items.resized();
    EXPECT_EQ(lastHint(), "Items Resizing, # 2");
}

} // namespace
} // namespace grocella::test
