/*
 * Plays a user of the types dialog without a window: the tests focus boxes, set their text, leave
 * them, and press keys and buttons. The command helper installs a handler that the types window
 * command calls; it opens the dialog, runs the test's user function, cancels what is left open and
 * returns the dialog's message. Other tests call the dialog directly to look at one rule at a
 * time. Results are read from the boxes, the catalogue, the mode and count in maintenance, and the
 * recorded prompts and sounds, which the dialog and the fixture share.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/maintenance_fixture.h"
#include "catalogue/type_dialog.h"
#include "report/undo_stack.h"

namespace grocella::test {
namespace {

// Key codes as KeyDown takes them; its second argument tells whether Control is held.
constexpr int kEnter = 13;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;

// Sample types: 0 Dairy (DAIR 1/12), 1 Produce (PROD 3/2), 2 Bakery (BAKE 7/9).
class TypeDialogTest : public ::testing::Test, public MaintenanceFixture {
protected:
    TypeDialogTest() { loadSample(); }

    // Runs a types window command at type at; user plays the open dialog, which is cancelled
    // when the user leaves it open. The command's message.
    std::string command(int at, std::int16_t request, const std::function<void()>& user) {
        // The user function is captured by copy, because the handler stays in dialogs after this
        // call has returned.
        dialogs.onType = [this, user](TypeDialogFields& fields) {
            dialog.open(fields);
            user();
            // A save can close the dialog by itself, as when the type table is full. Its message
            // must then stand, so Cancel, button 1, is pressed just for a dialog still open.
            if (!dialog.closed())
                dialog.CmdBtn(1);
            return dialog.outMsg;
        };
        return formType(at, request);
    }
    // The user tabs into box, types over its text and tabs on to a button.
    bool fill(TypeField box, const std::string& typed) {
        // The order matters: entering a box may change its text, so the typed text is set
        // afterwards, and leaving the box then checks it. The result is false when the text was
        // refused.
        dialog.gotFocus(box);
        dialog.text(box) = typed;
        const bool kept = dialog.lostFocus(box);
        // Leaves no box focused, as when the user has tabbed on to a button.
        dialog.gotFocus(TypeField::None);
        return kept;
    }
    void fillType(const std::string& description, const std::string& abbreviation,
                  const std::string& aislea, const std::string& aisleb) {
        // The description goes first because entering a blank abbreviation copies from it. The
        // abbreviation given here then replaces that copy, so four blanks stay blank until OK.
        fill(TypeField::DescBox, description);
        fill(TypeField::AbbrevBox, abbreviation);
        fill(TypeField::AisleaBox, aislea);
        fill(TypeField::AislebBox, aisleb);
    }
    const TypeRec& typeAt(int t) const { return catalogue.Types.at(static_cast<std::size_t>(t)); }
    std::string typeNames() const {
        std::string text;
        // LastType is the index of the last type, not a count, so the loop includes it.
        for (int t = 0; t <= catalogue.LastType; ++t)
            text += (t > 0 ? "," : "") + typesWindowLine(catalogue, t);
        return text;
    }

    // One dialog serves successive commands in a test; open loads it anew for each command.
    TypeDialog dialog{maintenance, catalogue, reporter, sounds, flags};
};

// Adding at type 1 puts Frozen at index 2, Deli at 3 and Drinks at 4, while Bakery moves from 2 to
// 5. The dialog stays open between saves, so one command adds the three.
TEST_F(TypeDialogTest, AddsEachNewTypeAfterTheOneAddedBefore) {
    std::vector<std::string> statuses;
    const std::string message = command(1, REQ_ADD, [this, &statuses] {
        EXPECT_EQ(dialog.Store1, "Fresh Foods");
        EXPECT_EQ(dialog.Store2, "Corner Market");
        EXPECT_EQ(dialog.takeFocusRequest(), TypeField::DescBox);
        for (const char* name : {"Frozen", "Deli", "Drinks"}) {
            fillType(name, "    ", "20", "21");
            dialog.CmdBtn(0);
            // The status already speaks of the next type to add. After Frozen there are four
            // types, and the next one would be the fourth in order of five: "Type 4 of 5".
            statuses.push_back(dialog.StatBox);
            // A save resets the boxes for the next type; a blank description is one space and a
            // blank abbreviation four.
            EXPECT_EQ(dialog.DescBox, " ");
            EXPECT_EQ(dialog.AbbrevBox, "    ");
            EXPECT_EQ(dialog.AisleaBox, "10");
            EXPECT_EQ(dialog.AislebBox, "   ");
            EXPECT_EQ(dialog.takeFocusRequest(), TypeField::DescBox);
        }
    });
    EXPECT_EQ(message, "Added  3m83");
    EXPECT_EQ(typeNames(), "Dairy,Produce,Frozen,Deli,Drinks,Bakery");
    EXPECT_EQ(statuses, (std::vector<std::string>{"Type 4 of 5", "Type 5 of 6", "Type 6 of 7"}));
    EXPECT_EQ(typeAt(3).abbreviation.raw(), "DELI");
    EXPECT_EQ(typeAt(3).aislea, 20);
    EXPECT_EQ(typeAt(3).aisleb, 21);
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

// Steps belong to saves, not to commands: two adds in one command and one change in another make
// three steps.
TEST_F(TypeDialogTest, EachTypeStoredIsAStepOfItsOwnThatUndoTakesBack) {
    UndoStack undo;
    maintenance.setUndoStack(&undo);
    // A full copy, so the last undo can be compared with the whole catalogue and not just with the
    // type names.
    const Catalogue before = catalogue;
    command(1, REQ_ADD, [this] {
        for (const char* name : {"Frozen", "Deli"}) {
            fillType(name, "    ", "20", "21");
            dialog.CmdBtn(0);
        }
    });
    command(0, REQ_CHANGE, [this] {
        fillType("Dairy Case", "DAIR", "1", "1");
        dialog.CmdBtn(0);
    });
    ASSERT_EQ(undo.size(), 3u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::ChangeType);
    EXPECT_EQ(undo.nextUndo()->detail(), "Dairy Case");

    // Steps come off newest first: the change of Dairy, then Deli, then Frozen.
    undo.undo();
    EXPECT_EQ(typeNames(), "Dairy,Produce,Frozen,Deli,Bakery");
    undo.undo();
    EXPECT_EQ(typeNames(), "Dairy,Produce,Frozen,Bakery");
    undo.undo();
    EXPECT_EQ(tablesDifference(catalogue, before), "");
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

// One press of OK in add mode, with the abbreviation and second aisle that must end up in the
// catalogue.
struct OkCase {
    const char* what;
    std::string description;
    std::string abbreviation;
    std::string aisleb; // left as typed, without leaving the box
    std::string storedAbbreviation;
    std::int16_t storedAisleb;
};

// OK completes what was left blank. The abbreviation becomes the first four characters of the
// description in capitals, padded with spaces, so "Ab" gives "AB  "; a typed "dl" is stored as "DL
// ". A blank second aisle takes the first aisle, here 7.
TEST_F(TypeDialogTest, OkFillsABlankAbbreviationAndABlankSecondAisle) {
    const OkCase cases[] = {
        {"blank abbreviation", "Frozen foods", "    ", "8", "FROZ", 8},
        {"short description", "Ab", "", "8", "AB  ", 8},
        {"typed abbreviation", "Deli", "dl", "8", "DL  ", 8},
        {"blank second aisle", "Deli", "DELI", "   ", "DELI", 7},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading gives three types again, so the one added after type 2 has index 3 in each
        // case.
        loadSample();
        command(2, REQ_ADD, [this, &c] {
            fill(TypeField::DescBox, c.description);
            // Set without entering the box, since entering it would already fill a blank
            // abbreviation and OK would have nothing to do.
            dialog.AbbrevBox = c.abbreviation;
            fill(TypeField::AisleaBox, "7");
            dialog.AislebBox = c.aisleb;
            dialog.CmdBtn(0);
        });
        ASSERT_EQ(catalogue.LastType, 3);
        EXPECT_EQ(typeAt(3).abbreviation.raw(), c.storedAbbreviation);
        EXPECT_EQ(typeAt(3).aislea, 7);
        EXPECT_EQ(typeAt(3).aisleb, c.storedAisleb);
    }
}

// The abbreviation and description before the box is entered, and the abbreviation shown
// afterwards.
struct AbbrevCase {
    std::string abbreviation;
    std::string description;
    std::string shown;
};

// Entering the box fills it when it holds four blanks. Three blanks are left alone here, and a
// blank description gives four blanks again.
TEST_F(TypeDialogTest, ABlankAbbreviationTakesTheDescriptionWhenEntered) {
    const AbbrevCase cases[] = {
        {"    ", "Deli counter", "DELI"}, {"    ", "Ab", "AB  "}, {"    ", " ", "    "},
        {"XY  ", "Deli", "XY  "},         {"   ", "Deli", "   "},
    };
    for (const AbbrevCase& c : cases) {
        dialog.AbbrevBox = c.abbreviation;
        dialog.DescBox = c.description;
        dialog.gotFocus(TypeField::AbbrevBox);
        EXPECT_EQ(dialog.AbbrevBox, c.shown) << c.abbreviation << "/" << c.description;
        EXPECT_EQ(dialog.focused, TypeField::AbbrevBox);
    }
}

// One text typed into a box and what leaving the box must do with it.
struct LeaveCase {
    const char* what;
    TypeField box;
    std::string typed;
    bool kept;
    std::string shown;
    std::string notice; // "" when none
    int flags;          // as the box shows them
    std::string sound;  // the last one heard
};

// A refused text is corrected, not kept: a description of 31 characters is cut to its first 30,
// and an aisle outside 1 to 999 or not a number becomes 10. A blank second aisle is accepted and
// takes the first aisle. The abbreviation is not checked on leaving.
TEST_F(TypeDialogTest, LeavingABoxChecksAndCorrectsItsText) {
    const std::string thirty(30, 'x');
    const std::string aisleRange = "Aisle Number must be between 1 and 999";
    const LeaveCase cases[] = {
        {"description trimmed", TypeField::DescBox, "  Deli  ", true, "Deli", "", 0, ""},
        {"30 characters", TypeField::DescBox, thirty, true, thirty, "", 0, ""},
        {"31 characters", TypeField::DescBox, thirty + "y", false, thirty,
         "Description is limited to 30 characters", 0, "wave:GrocellaExclaim"},
        {"aisle 999", TypeField::AisleaBox, "999", true, "999", "", 0, ""},
        {"aisle 0", TypeField::AisleaBox, "0", false, "10", aisleRange, 0, "beep"},
        {"aisle 1000", TypeField::AisleaBox, "1000", false, "10", aisleRange, 0, "beep"},
        {"aisle not a number", TypeField::AisleaBox, "abc", false, "10", aisleRange, 0, "beep"},
        {"blank second aisle", TypeField::AislebBox, "   ", true, "7", "", 0, ""},
        {"second aisle 0", TypeField::AislebBox, "0", false, "10", aisleRange, 0, "beep"},
        {"abbreviation unchecked", TypeField::AbbrevBox, "toolong", true, "toolong", "", 0, ""},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Notices and sounds pile up over the cases, so both lists are emptied to show just what
        // this case causes.
        prompts.boxes.clear();
        sound.played.clear();
        // A known first aisle, which the blank second aisle case expects to find copied.
        dialog.AisleaBox = "7";
        dialog.gotFocus(c.box);
        dialog.text(c.box) = c.typed;
        EXPECT_EQ(dialog.lostFocus(c.box), c.kept);
        EXPECT_EQ(dialog.text(c.box), c.shown);
        // After a refusal the dialog asks for the focus to return to the same box.
        EXPECT_EQ(dialog.takeFocusRequest(), c.kept ? TypeField::None : c.box);
        EXPECT_EQ(lastSound(), c.sound);
        if (c.notice.empty()) {
            EXPECT_TRUE(prompts.boxes.empty());
        } else {
            // Stops here when there is no notice, because the next lines read the first one.
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text, c.notice);
            EXPECT_EQ(prompts.boxes[0].flags, c.flags);
        }
    }
}

// OK with a blank description shows a notice and leaves the dialog open with the focus asked back
// to the description. The helper then cancels it, which gives the message that nothing was added.
TEST_F(TypeDialogTest, OkWithoutADescriptionSavesNothing) {
    const SavedState before = saved();
    const std::string message = command(1, REQ_ADD, [this] {
        fill(TypeField::DescBox, "   ");
        dialog.CmdBtn(0);
        EXPECT_FALSE(dialog.closed());
        EXPECT_EQ(dialog.DescBox, " ");
        EXPECT_EQ(dialog.takeFocusRequest(), TypeField::DescBox);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, "There is no description");
    });
    EXPECT_EQ(message, "No Adds Made");
    EXPECT_EQ(changedSince(before), "");
}

// Page Down saves without the focus moving, so lostFocus is not called and KeyDown must check the
// box itself. Aisle 0 is corrected to 10 and stops the save: the dialog stays on type 1 and the
// count stays 0.
TEST_F(TypeDialogTest, AKeyboardSaveChecksTheBoxItLeavesFirst) {
    const SavedState before = saved();
    command(1, REQ_CHANGE, [this] {
        dialog.gotFocus(TypeField::AisleaBox);
        dialog.AisleaBox = "0";
        // The key is swallowed although nothing was saved.
        EXPECT_EQ(dialog.KeyDown(kPageDown, false), KeyResult::Swallow);
        EXPECT_EQ(dialog.AisleaBox, "10");
        EXPECT_EQ(dialog.takeFocusRequest(), TypeField::AisleaBox);
        EXPECT_EQ(catalogue.CurType, 1);
        EXPECT_EQ(maintenance.DlgCount, 0);
    });
    EXPECT_EQ(changedSince(before), "");
}

// A key pressed at type from, and the index of the type the dialog must then show.
struct StepCase {
    const char* what;
    int from;
    int key;
    bool control;
    int to;
};

// A paging key saves the type shown and moves to another one. With three types, Page Down from 2
// wraps to 0 and Page Up from 0 wraps to 2; with Control they go to the last and the first.
TEST_F(TypeDialogTest, ChangeModeSavesAndStepsOverAllTypes) {
    const StepCase cases[] = {
        {"Page Down", 1, kPageDown, false, 2},
        {"Page Down wraps to the first", 2, kPageDown, false, 0},
        {"Page Up", 1, kPageUp, false, 0},
        {"Page Up wraps to the last", 0, kPageUp, false, 2},
        {"Ctrl+Page Down: the last", 0, kPageDown, true, 2},
        {"Ctrl+Page Up: the first", 2, kPageUp, true, 0},
    };
    const char* names[] = {"Dairy", "Produce", "Bakery"};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        loadSample();
        const std::string message = command(c.from, REQ_CHANGE, [this, &c, &names] {
            fill(TypeField::DescBox, "Changed");
            dialog.gotFocus(TypeField::AbbrevBox);
            // Typed without leaving the box, so the key must save text that is still being edited:
            // "chg" is stored as "CHG ".
            dialog.AbbrevBox = "chg";
            EXPECT_EQ(dialog.KeyDown(c.key, c.control), KeyResult::Swallow);
            EXPECT_EQ(catalogue.CurType, c.to);
            EXPECT_EQ(dialog.DescBox, names[c.to]);
            EXPECT_EQ(dialog.AisleaBox, std::to_string(typeAt(c.to).aislea));
            // The status counts from 1 while the indexes count from 0.
            EXPECT_EQ(dialog.StatBox, "Type" + leadingSpace(c.to + 1) + " of 3");
        });
        // The cancel that follows does not count the type it was showing, so one type was
        // processed.
        EXPECT_EQ(message, "Processed  1 Type");
        EXPECT_EQ(typeAt(c.from).description.trimmed(), "Changed");
        EXPECT_EQ(typeAt(c.from).abbreviation.raw(), "CHG ");
        // The line before a type's first item is its heading in the items window, which must
        // follow the new description.
        EXPECT_EQ(itemsWindowLine(catalogue, typeAt(c.from).first - 1, "", ""), "***CHANGED***");
        EXPECT_EQ(catalogueProblem(catalogue), "");
    }
}

// With a single type both keys wrap back to it, and each press still counts as a save, hence 2 in
// the message.
TEST_F(TypeDialogTest, ChangeModeWithOneTypeStaysOnIt) {
    load(join({header("A", "B", 1, 1, 1), typeRec("Deli", "DELI", 4, 4, 2, 2),
               itemRec("Ham", "DELI", 4, 4, 0, 500, 450), marketRec('1', "Fresh Foods"),
               marketRec('2', "Corner Market"), unitRec(""), unitRec("", 'E')}));
    const std::string message = command(0, REQ_CHANGE, [this] {
        for (const int key : {kPageDown, kPageUp}) {
            dialog.KeyDown(key, false);
            EXPECT_EQ(catalogue.CurType, 0);
            EXPECT_EQ(dialog.DescBox, "Deli");
            EXPECT_EQ(dialog.StatBox, "Type 1 of 1");
        }
    });
    EXPECT_EQ(message, "Processed  2m83");
}

TEST_F(TypeDialogTest, AddingStopsWhenOneMoreTypeWouldNotFit) {
    // Room for four types, set before the sample puts in three, so one add fills the table.
    catalogue.allocate(300, 4, 50);
    loadSample();
    const std::string message = command(2, REQ_ADD, [this] {
        fillType("Frozen", "", "20", "");
        dialog.CmdBtn(0);
        // The fourth type is stored, and the dialog then closes itself because a fifth would not
        // fit.
        EXPECT_TRUE(dialog.closed());
    });
    EXPECT_EQ(message, "No More Room for TYPE Records");
    EXPECT_EQ(typeNames(), "Dairy,Produce,Bakery,Frozen");
}

// The mode and count at the moment of Cancel, and the message expected.
struct CancelCase {
    std::int16_t mode;
    std::int16_t count;
    std::string text;
};

TEST_F(TypeDialogTest, CancelSummarisesWhatWasSaved) {
    const CancelCase cases[] = {
        {MI_ADD, 0, "No Adds Made"},         {MI_ADD, 1, "Added  1 Type"},
        {MI_ADD, 2, "Added  2m83"},          {MI_CHANGE, 0, "No Changes Made"},
        {MI_CHANGE, 1, "Processed  1 Type"}, {MI_CHANGE, 12, "Processed  12m83"},
    };
    for (const CancelCase& c : cases) {
        dialog.open(TypeDialogFields{});
        // Set by hand after open, so a count of 12 needs no twelve saves.
        maintenance.DlgMode = c.mode;
        maintenance.DlgCount = c.count;
        dialog.CmdBtn(1);
        EXPECT_TRUE(dialog.closed());
        EXPECT_EQ(dialog.outMsg, c.text);
    }
}

// A star is an ordinary character in the first aisle. In the second it replaces the text with the
// first aisle, so "3" becomes "12", and moves on like Enter.
TEST_F(TypeDialogTest, EnterMovesOnAndAStarCopiesTheFirstAisle) {
    dialog.AisleaBox = "12";
    dialog.AislebBox = "3";
    dialog.gotFocus(TypeField::AisleaBox);
    EXPECT_EQ(dialog.KeyDown(kEnter, false), KeyResult::Tab);
    EXPECT_EQ(dialog.KeyDown('A', false), KeyResult::Pass);
    EXPECT_EQ(dialog.KeyPress('*'), KeyResult::Pass);
    dialog.gotFocus(TypeField::AislebBox);
    EXPECT_EQ(dialog.KeyPress('5'), KeyResult::Pass);
    EXPECT_EQ(dialog.KeyPress('*'), KeyResult::Tab);
    EXPECT_EQ(dialog.AislebBox, "12");
}

// EditCCP returns the box the menu command should work on, or None when no box has the focus.
TEST_F(TypeDialogTest, TheEditMenuWorksOnTheFocusedBoxOrDescribesItself) {
    dialog.gotFocus(TypeField::AbbrevBox);
    for (const int index : {0, 1, 2})
        EXPECT_EQ(dialog.EditCCP(index), TypeField::AbbrevBox);
    dialog.gotFocus(TypeField::None);
    EXPECT_EQ(dialog.EditCCP(2), TypeField::None);

    // In this mode the command reports a text and returns None, although a box has the focus.
    // Index 1 gives m388 and index 2 gives m387, so the texts do not follow the order of the
    // indexes.
    flags.WhatIsMode = true;
    dialog.gotFocus(TypeField::DescBox);
    const std::pair<int, std::string> described[] = {{0, "m386"}, {1, "m388"}, {2, "m387"}};
    for (const auto& [index, text] : described) {
        EXPECT_EQ(dialog.EditCCP(index), TypeField::None);
        EXPECT_EQ(reporter.MsgHistory().front(), text);
    }
}

} // namespace
} // namespace grocella::test
