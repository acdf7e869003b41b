/*
 * Checks the commands of the types window (add, change, delete, sort and move) without a real user
 * interface. A test selects a line in the types list, runs a command, and reads the effect back
 * from the hint line, from the recorded prompts, dialogs, sounds and cursor notices, and from the
 * catalogue itself. A move takes two steps: the command marks the selected type, and the next
 * click or Enter on the list names its target. Texts such as m219 stand for the message of that
 * number, so an expectation shows which message was used.
 */
#include <gtest/gtest.h>

#include "shopping/catalogue_windows_fixture.h"

namespace grocella::test {
namespace {

using Cmd = TypesWindowCommands::Command;
// The recording sound puts wave: before the name of each event it is asked to play.
const std::string kExclaim = "wave:GrocellaExclaim";

class TypesWindowCommandsTest : public ::testing::Test, public CatalogueWindowsFixture {
protected:
    // Leaves the move pending; the test then picks the target line itself.
    void startMove(int type) {
        types.listSelected(type);
        types.runCommand(Cmd::Move);
    }
};

TEST_F(TypesWindowCommandsTest, TheCommandListHoldsTheTitleAndTheFiveCommands) {
    EXPECT_EQ(types.commandTexts(),
              (std::vector<std::string>{"m250", "m214", "m219", "m233", "m247", "m238"}));
}

// The key press makes the next change count as browsing, so commandChanged hands back the command
// and runs nothing. The same change again, with no key before it, is a choice: it opens the type
// dialog and returns 0, the entry of the title.
TEST_F(TypesWindowCommandsTest, ArrowKeysBrowseTheCommandsAndAChoiceRunsThem) {
    flags.TraceLevel1 = true;
    CommandList& commands = types.commands();
    commands.focused();
    commands.keyPressed(false, 0);
    EXPECT_EQ(types.commandChanged(Cmd::Change), Cmd::Change);
    EXPECT_EQ(lastHint(), "ComboTypes Click at m219");
    EXPECT_TRUE(dialogs.typeFields.empty()) << "browsing runs nothing";
    EXPECT_EQ(types.commandChanged(Cmd::Change), 0);
    ASSERT_EQ(dialogs.typeFields.size(), 1u);
    EXPECT_EQ(dialogs.typeFields[0].caption, "m164");
}

struct MoveToTop {
    const char* what;
    std::vector<int> answers;
    std::string order;
    std::string message;
};

TEST_F(TypesWindowCommandsTest, AMoveOntoLineZeroAsksWhereTheTypeGoes) {
    const MoveToTop cases[] = {
        {"Yes: at the very top", {MsgAnswer::Yes}, "Bakery,Dairy,Produce", "m194Bakerym134"},
        {"No, OK: after the first type",
         {MsgAnswer::No, MsgAnswer::Ok},
         "Dairy,Bakery,Produce",
         "Type 'Bakerym133Dairy'"},
        {"No, Cancel: abandoned",
         {MsgAnswer::No, MsgAnswer::Cancel},
         "Dairy,Produce,Bakery",
         "m241"},
    };
    for (const MoveToTop& c : cases) {
        // A case can reorder the types, so it gets a fixture of its own that starts with Dairy,
        // Produce, Bakery.
        CatalogueWindowsFixture f;
        f.types.listSelected(2);
        f.types.runCommand(Cmd::Move);
        EXPECT_EQ(f.lastHint(), "m220Bakery'") << c.what;
        EXPECT_TRUE(f.types.movePending());
        f.prompts.answers.assign(c.answers.begin(), c.answers.end());
        f.clickType(0);
        EXPECT_FALSE(f.types.movePending()) << c.what;
        EXPECT_EQ(f.typeNames(), c.order) << c.what;
        EXPECT_EQ(catalogueProblem(f.catalogue), "") << c.what;
        // Yes settles the move with one box, while No leads to a second one. The count is asserted
        // because the lines below index the boxes.
        ASSERT_EQ(f.prompts.boxes.size(), c.answers.size()) << c.what;
        EXPECT_EQ(f.prompts.boxes[0].text, "m240Dairy?");
        EXPECT_EQ(f.prompts.boxes[0].flags, 36);
        if (c.answers.size() > 1) {
            EXPECT_EQ(f.prompts.boxes[1].text, "m239Dairy?");
            EXPECT_EQ(f.prompts.boxes[1].flags, 33);
        }
        EXPECT_EQ(f.lastHint(), c.message) << c.what;
        EXPECT_EQ(f.catalogue.typesView.top, 0);
    }
}

TEST_F(TypesWindowCommandsTest, AMoveOntoAnotherLinePutsTheTypeAfterItAndScrollsThere) {
    startMove(0);
    // Were CurType the one moved, Produce would go after Bakery and the order would be
    // Dairy,Bakery,Produce.
    catalogue.CurType = 1; // an items window command in between does not change what moves
    cursors.notices.clear();
    types.listSelected(2);
    types.listEnter();
    EXPECT_EQ(typeNames(), "Produce,Bakery,Dairy");
    EXPECT_EQ(itemLines(0, 9), "***PRODUCE***,Apples,Bananas,***BAKERY***,Bread,Bagels,"
                               "***DAIRY***,Milk,Butter,Eggs");
    EXPECT_EQ(catalogueProblem(catalogue), "");
    EXPECT_EQ(catalogue.typesView.top, 2);
    EXPECT_NE(std::find(cursors.notices.begin(), cursors.notices.end(), "typesTop 2"),
              cursors.notices.end());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(TypesWindowCommandsTest, AMoveOntoItselfIsRefusedAndAnotherCommandCancelsIt) {
    startMove(1);
    clickType(1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "m249");
    EXPECT_EQ(sound.played.back(), kExclaim);
    EXPECT_TRUE(types.movePending());

    // Delete only calls off the waiting move here: the snapshot taken before it still matches, so
    // no type is removed.
    const SavedState before = saved();
    types.runCommand(Cmd::Delete);
    EXPECT_EQ(lastHint(), "m245");
    EXPECT_FALSE(types.movePending());
    EXPECT_EQ(changedSince(before), "");
    // With no move waiting, this click is a plain selection and the order stays.
    clickType(0);
    EXPECT_EQ(typeNames(), "Dairy,Produce,Bakery");
}

TEST_F(TypesWindowCommandsTest, CommandsAreRefusedInSingleListModeAndWithoutASelection) {
    catalogue.SingleListMode = true;
    for (int k = Cmd::Add; k <= Cmd::Move; ++k) {
        // Emptied in each round so that the comparison finds exactly one sound per command.
        sound.played.clear();
        types.runCommand(k);
        EXPECT_EQ(lastHint(), "m218") << k;
        EXPECT_EQ(sound.played, std::vector<std::string>{kExclaim});
    }
    catalogue.SingleListMode = false;
    types.listSelected(-1);
    for (int k = Cmd::Change; k <= Cmd::Move; ++k) {
        types.runCommand(k);
        EXPECT_EQ(lastHint(), "m243") << k;
    }
    EXPECT_FALSE(types.movePending());
    EXPECT_TRUE(dialogs.typeFields.empty());
    types.runCommand(Cmd::Add); // an add needs no selection: the new type goes first
    ASSERT_EQ(dialogs.typeFields.size(), 1u);
    EXPECT_EQ(dialogs.typeFields[0].caption, "m143");
}

TEST_F(TypesWindowCommandsTest, WhatIsModeOnlyDescribes) {
    flags.WhatIsMode = true;
    const std::pair<int, const char*> commands[] = {{Cmd::Add, "m221"},
                                                    {Cmd::Change, "m223"},
                                                    {Cmd::Delete, "m226"},
                                                    {Cmd::Sort, "m232"},
                                                    {Cmd::Move, "m230"}};
    for (const auto& [k, description] : commands) {
        types.runCommand(k);
        EXPECT_EQ(lastHint(), description);
    }
    types.listClicked();
    EXPECT_EQ(lastHint(), "m213");
    types.listEnter();
    EXPECT_EQ(lastHint(), "m252");
    EXPECT_TRUE(cursors.notices.empty()) << "the click scrolled nothing";
    EXPECT_TRUE(dialogs.typeFields.empty());
}

TEST_F(TypesWindowCommandsTest, AClickScrollsTheItemsWindowToTheTypesHeaderLine) {
    flags.TraceLevel1 = true;
    clickType(1);
    EXPECT_EQ(catalogue.itemsView.top, 4);
    EXPECT_EQ(catalogue.itemsView.selected, 4);
    EXPECT_EQ(cursors.notices,
              (std::vector<std::string>{"typesSel 1", "itemsTop 4", "itemsSel 4"}));
    EXPECT_EQ(lastHint(), "Type Produce, its fst/lst rcds  5  6");
}

TEST_F(TypesWindowCommandsTest, AClickOnATypeWithoutItemsScrollsToItsHeaderLine) {
    // The items lines become 0 ***DELI***, 1 ***DAIRY***, 2 Milk.
    load(join({header("A", "B", 2, 1, 1), typeRec("Deli", "DELI", 1, 1),
               typeRec("Dairy", "DAIR", 2, 2), itemRec("Milk", "DAIR", 2, 2, 0, 0, 0), unitRec(""),
               unitRec("", 'E')}));
    clickType(1);
    clickType(0);
    EXPECT_EQ(catalogue.itemsView.top, 0);
    EXPECT_EQ(itemLines(catalogue.itemsView.selected, catalogue.itemsView.selected), "***DELI***");
}

TEST_F(TypesWindowCommandsTest, TheMousePressShowsTheTypesDetailsUntilTheRelease) {
    reporter.HINT("before");
    types.listSelected(0);
    types.listPressed();
    EXPECT_EQ(hintLine.caption, " Dairy DAIRm203 1m204 12");
    types.listReleased();
    EXPECT_EQ(hintLine.caption, "  before");

    catalogue.SingleListMode = true;
    // The sample is loaded again with the mode already on, so the types list holds letter groups.
    loadSample();
    types.listSelected(1);
    types.listPressed();
    EXPECT_EQ(hintLine.caption, " Bagels") << "a letter group shows its line";
}

} // namespace
} // namespace grocella::test
