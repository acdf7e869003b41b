/*
 * Drives the market dialog through its handlers, as a user's clicks would, and then reads the
 * state it shares with the rest of the program. Opening copies the names and the current market
 * into the dialog's own fields, select and changeName work on those copies, and Ok carries them
 * over to the settings, the catalogue, the shown name and the list, while Cancel leaves all of
 * these alone. Sounds, hints, help calls and focus requests are recorded for comparison. A derived
 * fixture attaches an undo stack to the list and checks that Ok becomes one step that can be
 * undone and redone.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/help.h"
#include "report/undo_stack.h"
#include "shopping/market_dialog.h"
#include "shopping_fixture.h"

namespace grocella::test {
namespace {

class RecordingHelp final : public Help {
public:
    void showContext(int context) override { contexts.push_back(context); }
    void showContents() override {}
    void showSearch() override {}
    void showUsingHelp() override {}
    void quit() override {}
    std::vector<int> contexts;
};

// The sample catalogue with its markets "Fresh Foods" and "Corner Market", market 1 current
// and shown, a sorted list of Milk (2.49 / 2.39) and two Butter (3.99 / 4.15).
struct MarketDialogTest : ShoppingFixture, ::testing::Test {
    MarketDialogTest() {
        list.assign({entryOf(1, "1"), entryOf(2, "2")});
        list.ListSorted = true;
        dialog.marketsTaken = [this] { ++marketsTaken; };
        sound.played.clear();
    }

    // Opens the dialog, takes market for editing and renames it.
    void rename(int market, const std::string& name) {
        // Opening comes first because it discards earlier edits. Focusing the text box clears the
        // list selection, so changeName has to find its target through tempMkt, which select has
        // set.
        dialog.open();
        dialog.listSelected(market);
        dialog.select();
        dialog.textBoxFocused();
        dialog.TextBox = name;
        dialog.changeName();
    }
    bool dbChanged() const { return state.tracking.DbChanged; }

    RecordingHelp help;
    std::string shownName = "Fresh Foods";
    // The dialog is given help and shownName, so both must be declared above it: members are
    // constructed in order of declaration. It writes the new name straight into shownName.
    MarketDialog dialog{catalogue, settings, list, totals,   database,
                        reporter,  sounds,   help, shownName};
    int marketsTaken = 0;
};

TEST_F(MarketDialogTest, OpeningShowsBothNamesWithTheCurrentMarketSelectedAndInTheTextBox) {
    for (const int market : {0, 1}) {
        settings.CurMarket = static_cast<std::int16_t>(market);
        dialog.open();
        EXPECT_EQ(dialog.MktList, (std::array<std::string, 2>{"Fresh Foods", "Corner Market"}));
        EXPECT_EQ(dialog.MktListSelected, market);
        EXPECT_EQ(dialog.tempMkt, market);
        EXPECT_EQ(dialog.TextBox, catalogue.MarketNames[static_cast<std::size_t>(market)]);
        EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::MktList);
    }
}

TEST_F(MarketDialogTest, OkWithoutChangesKeepsTheSortOrderAndTheTotals) {
    settings.PricingOn = true;
    // The entries would add up to 2.49 + 2 x 3.99 = 10.47, stored as 104700, so 1234 can survive
    // only if Ok leaves the totals alone.
    list.TotalMkt1 = 1234; // stale on purpose: a recompute would show
    dialog.open();
    dialog.ok();
    EXPECT_EQ(settings.CurMarket, 0);
    EXPECT_TRUE(list.ListSorted);
    EXPECT_EQ(list.TotalMkt1, 1234);
    EXPECT_EQ(shownName, "Fresh Foods");
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaOk"});
    EXPECT_EQ(lastHint(), "m267Fresh Foods");
    EXPECT_EQ(marketsTaken, 1);
    EXPECT_FALSE(dbChanged());
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::MktList);
}

TEST_F(MarketDialogTest, MarketTwoSelectedRenamedAndTakenIsCurrentEverywhereWithItsTotal) {
    settings.PricingOn = true;
    rename(1, "Big Market");
    EXPECT_EQ(dialog.MktList[1], "Big Market");
    EXPECT_EQ(lastHint(), "m489Big Market");
    EXPECT_EQ(catalogue.MarketNames[1], "Corner Market"); // nothing taken before Ok
    // Drops the notices from setting up and renaming, so that the comparison below sees just what
    // Ok sends.
    listObserver.notices.clear();

    dialog.ok();
    EXPECT_EQ(settings.CurMarket, 1);
    EXPECT_EQ(catalogue.MarketNames, (std::array<std::string, 2>{"Fresh Foods", "Big Market"}));
    EXPECT_EQ(shownName, "Big Market");
    EXPECT_FALSE(list.ListSorted);
    EXPECT_EQ(marketsTaken, 1);
    // 2.39 + 2 x 4.15, in market 2.
    EXPECT_EQ(list.TotalMkt2, 106900);
    EXPECT_EQ(listObserver.notices, std::vector<std::string>{"total $10.69"});
    EXPECT_EQ(lastHint(), "m267Big Market");
}

TEST_F(MarketDialogTest, ANameIsCutToTheTwentyNineCharactersTheCatalogueFileKeeps) {
    // The name has 34 characters; the cut after 29 drops "treet". The text box must show the
    // shortened name as well, not what was typed.
    rename(1, "The Very Big Market On Main Street");
    EXPECT_EQ(dialog.MktList[1], "The Very Big Market On Main S");
    EXPECT_EQ(dialog.TextBox, dialog.MktList[1]);
}

TEST_F(MarketDialogTest, RenamedMarketsReachTheCatalogueFileForTheNextStart) {
    rename(0, "Acme");
    dialog.ok();
    // Writes the pending change to the file, which a fresh catalogue then reads back, so the names
    // compared come from the file and not from memory.
    database.Changes("P", 0);
    Catalogue next;
    ASSERT_EQ(loadInto(next), 0);
    EXPECT_EQ(next.MarketNames, (std::array<std::string, 2>{"Acme", "Corner Market"}));
    EXPECT_TRUE(tablesDifference(next, catalogue).empty()) << tablesDifference(next, catalogue);
}

// The new name still reaches the catalogue in memory; only the mark that asks for the file to be
// written stays off.
TEST_F(MarketDialogTest, InSingleListModeTheCatalogueFileIsNotMarkedForTheNames) {
    catalogue.SingleListMode = true;
    rename(0, "Acme");
    dialog.ok();
    EXPECT_EQ(catalogue.MarketNames[0], "Acme");
    EXPECT_FALSE(dbChanged());
}

// What Ok does to the sort order, the shown name and the totals, after what the user did.
TEST_F(MarketDialogTest, OkClearsTheSortOrderAndRecomputesWhenTheShownNameChanges) {
    struct Case {
        const char* what;
        // The steps reach the fixture through a reference to the base class, which compiles
        // because its members are public; protected ones could not be used this way.
        std::function<void(MarketDialogTest&)> user;
        bool pricing;
        int market;
        const char* shown;
        bool sorted;
        bool recomputed;
    };
    const std::vector<Case> cases = {
        {"the other market taken", [](auto& t) { t.rename(1, "Corner Market"); }, true, 1,
         "Corner Market", false, true},
        {"the current market renamed", [](auto& t) { t.rename(0, "Fresh"); }, true, 0, "Fresh",
         false, true},
        {"prices off", [](auto& t) { t.rename(1, "Corner Market"); }, false, 1, "Corner Market",
         false, false},
        {"the other renamed, the current one taken back",
         [](auto& t) {
             // Leaves market 2 renamed in the dialog but makes market 1 the one to be taken. The
             // shown name then stays "Fresh Foods", so the sort order and the totals must survive
             // although a name was edited.
             t.rename(1, "Big Market");
             t.dialog.listSelected(0);
             t.dialog.select();
         },
         true, 0, "Fresh Foods", true, false},
        {"an empty name", [](auto& t) { t.rename(0, ""); }, true, 0, "", false, true},
    };
    for (const Case& c : cases) {
        // All cases run on one fixture, so everything an earlier Ok may have changed is put back
        // first.
        settings.CurMarket = 0;
        settings.PricingOn = c.pricing;
        catalogue.MarketNames = {"Fresh Foods", "Corner Market"};
        shownName = "Fresh Foods";
        list.ListSorted = true;
        // No sum of these entries gives 1, so any other value afterwards means a recompute. Market
        // 1's total serves as the marker even where market 2 becomes current, so the recompute has
        // to refresh it in that case too.
        list.TotalMkt1 = 1;
        c.user(*this);
        dialog.ok();
        EXPECT_EQ(settings.CurMarket, c.market) << c.what;
        EXPECT_EQ(shownName, c.shown) << c.what;
        EXPECT_EQ(list.ListSorted, c.sorted) << c.what;
        EXPECT_EQ(list.TotalMkt1 != 1, c.recomputed) << c.what;
    }
}

struct MarketDialogUndoTest : MarketDialogTest {
    // The base constructor has already filled the list by now, so those entries are not on the
    // stack and the first step is the one Ok makes.
    MarketDialogUndoTest() { list.setUndoStack(&undo); }
    // The list belongs to the base and outlives undo, so it must let go of the stack before that
    // member is destroyed.
    ~MarketDialogUndoTest() override { list.setUndoStack(nullptr); }

    // What Ok changes and an undo must give back.
    struct Seen {
        int market;
        std::array<std::string, 2> names;
        std::string shown;
        bool sorted;
        Amount total2;
        bool dbChanged;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen seen() const {
        // The values follow the order of Seen's fields; a new field needs its value at the same
        // place here.
        return {settings.CurMarket, catalogue.MarketNames, shownName, list.ListSorted,
                list.TotalMkt2,     dbChanged()};
    }

    UndoStack undo;
};

TEST_F(MarketDialogUndoTest, OkIsOneStepThatUndoTakesBackAndRedoMakesAgain) {
    settings.PricingOn = true;
    const Seen before = seen();
    rename(1, "Big Market");
    dialog.ok();
    const Seen after = seen();
    // Market, name, sort order and total all change, yet they must form a single step.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo.nextUndo()->name(), 276);
    EXPECT_EQ(undo.nextUndo()->detail(), "Big Market");
    EXPECT_FALSE(undo.nextUndo()->written());

    // Ok has already counted once; from zero, the count below belongs to the undo alone.
    marketsTaken = 0;
    undo.undo();
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(list.totalText(), "");
    EXPECT_EQ(marketsTaken, 1); // the selector shows the names again
    undo.redo();
    EXPECT_EQ(seen(), after);
    EXPECT_EQ(list.totalText(), "$10.69");
}

TEST_F(MarketDialogUndoTest, OkThatChangesNothingIsNoStep) {
    dialog.open();
    dialog.ok();
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(MarketDialogUndoTest, ARenameWrittenByAnUpdateIsWrittenBackByTheNextOne) {
    rename(0, "Acme");
    dialog.ok();
    database.Changes("P", 0);
    EXPECT_TRUE(undo.nextUndo()->written());
    // The file now holds "Acme" while the undo restores "Fresh Foods" in memory, so the catalogue
    // must be marked as changed again or the next update would leave the old name in the file.
    undo.undo();
    EXPECT_TRUE(dbChanged());
    database.Changes("P", 0);
    Catalogue next;
    ASSERT_EQ(loadInto(next), 0);
    EXPECT_EQ(next.MarketNames, (std::array<std::string, 2>{"Fresh Foods", "Corner Market"}));
}

TEST_F(MarketDialogTest, CancelTakesNothingOverAndTheNextOpeningStartsAfresh) {
    settings.CurMarket = 1;
    // The fixture starts with market 1's name shown, so it has to be matched to market 2 by hand.
    shownName = "Corner Market";
    rename(0, "Acme");
    sound.played.clear();
    dialog.cancel();
    EXPECT_EQ(settings.CurMarket, 1);
    EXPECT_EQ(catalogue.MarketNames, (std::array<std::string, 2>{"Fresh Foods", "Corner Market"}));
    EXPECT_EQ(shownName, "Corner Market");
    EXPECT_TRUE(list.ListSorted);
    EXPECT_EQ(marketsTaken, 0);
    EXPECT_FALSE(dbChanged());
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaCancel"});
    EXPECT_EQ(lastHint(), "m268Corner Market");
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::MktList);

    // The hidden dialog keeps its last contents until it opens again.
    EXPECT_EQ(dialog.MktList[0], "Acme");
    dialog.open();
    EXPECT_EQ(dialog.MktList[0], "Fresh Foods");
    EXPECT_EQ(dialog.tempMkt, 1);
    EXPECT_EQ(dialog.TextBox, "Corner Market");
}

TEST_F(MarketDialogTest, SelectTakesOnlyASelectedLineAndTheTextBoxTakesTheSelectionAway) {
    dialog.open();
    // Taking a request also clears it. The one from opening must be gone, or the None expected
    // after the idle select would not hold.
    dialog.takeFocusRequest();
    dialog.textBoxFocused();
    EXPECT_EQ(dialog.MktListSelected, -1);
    dialog.TextBox = "typed";
    dialog.select(); // nothing selected: nothing happens
    EXPECT_EQ(dialog.TextBox, "typed");
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::None);

    dialog.listSelected(1);
    dialog.select();
    EXPECT_EQ(dialog.tempMkt, 1);
    EXPECT_EQ(dialog.TextBox, "Corner Market");
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::TextBox);

    dialog.changeName();
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::Next);
}

TEST_F(MarketDialogTest, HelpOpensTheDialogsTopicAndGivesTheFocusBackToTheList) {
    dialog.help();
    EXPECT_EQ(help.contexts, std::vector<int>{440});
    dialog.helpButtonLeft();
    EXPECT_EQ(dialog.takeFocusRequest(), MarketFocus::MktList);
}

TEST_F(MarketDialogTest, CaptionsComeFromTheMessageTexts) {
    const MarketDialogTexts texts = dialog.texts();
    EXPECT_EQ(texts.caption, "m276");
    EXPECT_EQ(texts.select, "m277");
    EXPECT_EQ(texts.changeName, "m273");
    EXPECT_EQ(texts.ok, "m38");
    EXPECT_EQ(texts.cancel, "m65");
    EXPECT_EQ(texts.help, "m66");
    EXPECT_EQ(texts.listLabel, "m275");
    EXPECT_EQ(texts.nameLabel, "m274");
}

} // namespace
} // namespace grocella::test
