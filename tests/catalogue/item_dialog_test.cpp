/*
 * Drives the item dialog as a user would, without a window: text goes into its boxes, fields are
 * entered and left, and buttons are pressed. Each test starts a maintenance command, which calls
 * back into the test with the prepared fields; the dialog opens on them, the test's steps run, and
 * the dialog's closing message comes back as the command's result. The expectations then look at
 * the boxes while the dialog is open and at the catalogue, change marks and undo steps after it.
 * One dialog object serves all openings within a test, so values left from an earlier opening
 * would show.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/item_dialog.h"
#include "catalogue/maintenance_fixture.h"
#include "report/undo_stack.h"

namespace grocella::test {
namespace {

// Sample list: 0 ***DAIRY*** 1 Milk 2 Butter 3 Eggs 4 ***PRODUCE*** 5 Apples 6 Bananas
// 7 ***BAKERY*** 8 Bread 9 Bagels 10 end. Units: "", each, lb, dozen.

class ItemDialogTest : public ::testing::Test, public MaintenanceFixture {
protected:
    ItemDialogTest() { loadSample(); }

    // Runs the command at line at with the dialog open; user plays what the user does. The
    // command's message is the dialog's summary, Cancel when the user left it open.
    std::string withDialog(int at, std::int16_t request, std::function<void()> user) {
        // The steps run in the middle of formItem, between the preparing of the fields and the
        // command's end. A failed ASSERT inside user leaves just that function; the dialog is
        // still cancelled below and the test goes on.
        dialogs.onItem = [this, user](ItemDialogFields& fields) {
            dialog.open(fields);
            user();
            // A dialog that closed by itself, as when the table is full, must not be cancelled
            // again, or its own message could be lost.
            if (!dialog.closed())
                dialog.CmdBtn(CMD_CANCEL);
            return dialog.outMsg();
        };
        return formItem(at, request);
    }
    // Types text into a field and leaves it.
    bool type(ItemField field, std::string ItemDialog::*box, const std::string& text) {
        // field and box have to name the same input, since the text is written through the member
        // pointer and checked by field. Returns what leave() says: false when the text was
        // refused.
        dialog.enter(field);
        dialog.*box = text;
        return dialog.leave(field);
    }
    // Returns the text of the latest message box, or "" when there has been none. Boxes add up
    // over a test, so after an earlier box "" can no longer be expected.
    std::string typeUnit(int overLine, const std::string& text) {
        dialog.selectUnitLine(overLine);
        dialog.enter(ItemField::MeasBox);
        dialog.unitTyped(text);
        dialog.leave(ItemField::MeasBox);
        return prompts.boxes.empty() ? "" : prompts.boxes.back().text;
    }
    std::string description(int at) const {
        return catalogue.Items[static_cast<std::size_t>(at)].description.trimmed();
    }
    std::string unitName(int k) const {
        return catalogue.Units[static_cast<std::size_t>(k)].trimmed();
    }

    // Works on the fixture's own maintenance, catalogue and database, so a saved item can be
    // checked there directly.
    ItemDialog dialog{maintenance, catalogue, database, reporter, sounds};
};

TEST_F(ItemDialogTest, OpensOnTheFieldsTheCommandPrepared) {
    // Butter's record holds unit 2, aisles 1 and 12 and the prices 399 and 415, which the boxes
    // show as 3.99 and 4.15.
    withDialog(2, REQ_CHANGE, [this] {
        EXPECT_EQ(dialog.caption, "m163");
        EXPECT_EQ(dialog.DescBox, "Butter");
        EXPECT_EQ(dialog.unitLine, 2);
        EXPECT_EQ(dialog.MeasBox, "lb");
        EXPECT_EQ(dialog.AisleaBox, "1");
        EXPECT_EQ(dialog.AislebBox, "12");
        EXPECT_EQ(dialog.PriceBox, "3.99");
        EXPECT_EQ(dialog.Price2Box, "4.15");
        EXPECT_EQ(dialog.StatusBox, "Dairym126 2");
        EXPECT_EQ(dialog.Store1a, "Fresh Foods");
        EXPECT_EQ(dialog.Store1b, "Fresh Foods");
        EXPECT_EQ(dialog.Store2a, "Corner Market");
        EXPECT_EQ(dialog.Store2b, "Corner Market");
        EXPECT_EQ(dialog.helpContext, 524);
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::DescBox);
    });
}

TEST_F(ItemDialogTest, TheUnitBoxListsTheUnitsOfTheCatalogueLoadedLast) {
    withDialog(1, REQ_ADD, [this] {
        EXPECT_EQ(dialog.unitLines(), (std::vector<std::string>{"", "each", "lb", "dozen"}));
        EXPECT_EQ(dialog.MeasBox, "each");
    });
    load(join({header("Jan05260930", "Dec01261015", 1, 1, 3), typeRec("Deli", "DELI", 2, 3, 2, 2),
               itemRec("Ham", "DELI", 2, 3, 2, 500, 520), marketRec('1', "A"), marketRec('2', "B"),
               unitRec(""), unitRec("slice"), unitRec("kg"), unitRec("", 'E')}));
    withDialog(1, REQ_CHANGE, [this] {
        EXPECT_EQ(dialog.unitLines(), (std::vector<std::string>{"", "slice", "kg"}));
        EXPECT_EQ(dialog.MeasBox, "kg");
        EXPECT_EQ(dialog.Store1a, "A");
    });
}

// One text typed into one field, with what the box shows after leaving it. shown differs from
// typed when the text is tidied, cut or replaced.
struct LeaveCase {
    ItemField field;
    std::string ItemDialog::*box;
    std::string typed;
    std::string shown;
    std::string notice; // "" when the text was accepted
};

TEST_F(ItemDialogTest, LeavingAFieldShowsItsValueAsStoredOrRefusesIt) {
    const std::string aisleRange = "Aisle Number must be between 1 and 999";
    const std::string priceRange = "m471.00m204327.67";
    const std::string cut = "Description is limited to 30 characters";
    const std::string thirty(30, 'x');
    // The third text is 31 characters once trimmed and is cut to 30 with a notice. 327.67 is 32767
    // hundredths, the largest 16-bit value, so 327.68 is the first price too high. A refused aisle
    // turns into 10 and a refused price into 1.00, even right after 999 or 327.67 was accepted, so
    // the last good value does not come back. Blank is refused for the first aisle but allowed for
    // the second, and letters count as a price of 0.00.
    const LeaveCase cases[] = {
        {ItemField::DescBox, &ItemDialog::DescBox, "  Swiss cheese  ", "Swiss cheese", ""},
        {ItemField::DescBox, &ItemDialog::DescBox, thirty, thirty, ""},
        {ItemField::DescBox, &ItemDialog::DescBox, " " + thirty + "y ", thirty, cut},
        {ItemField::AisleaBox, &ItemDialog::AisleaBox, "7", "7", ""},
        {ItemField::AisleaBox, &ItemDialog::AisleaBox, "999", "999", ""},
        {ItemField::AisleaBox, &ItemDialog::AisleaBox, "0", "10", aisleRange},
        {ItemField::AisleaBox, &ItemDialog::AisleaBox, " ", "10", aisleRange},
        {ItemField::AislebBox, &ItemDialog::AislebBox, "  ", "  ", ""},
        {ItemField::AislebBox, &ItemDialog::AislebBox, "1000", "10", aisleRange},
        {ItemField::AislebBox, &ItemDialog::AislebBox, "12", "12", ""},
        {ItemField::PriceBox, &ItemDialog::PriceBox, "2.5", "2.50", ""},
        {ItemField::PriceBox, &ItemDialog::PriceBox, "327.67", "327.67", ""},
        {ItemField::PriceBox, &ItemDialog::PriceBox, "327.68", "1.00", priceRange},
        {ItemField::Price2Box, &ItemDialog::Price2Box, "-1", "1.00", priceRange},
        {ItemField::Price2Box, &ItemDialog::Price2Box, "abc", "0.00", ""},
    };
    withDialog(1, REQ_ADD, [&] {
        for (const LeaveCase& c : cases) {
            SCOPED_TRACE(c.typed);
            // The dialog stays open for all the cases, so the boxes and the focus request of the
            // case before have to be taken away first. Taking a focus request also clears it, and
            // the first one taken here is from the opening.
            prompts.boxes.clear();
            dialog.takeFocusRequest();
            // leave() accepts exactly the cases that have no notice.
            EXPECT_EQ(type(c.field, c.box, c.typed), c.notice.empty());
            EXPECT_EQ(dialog.*c.box, c.shown);
            if (c.notice.empty()) {
                EXPECT_TRUE(prompts.boxes.empty());
                EXPECT_EQ(dialog.takeFocusRequest(), ItemField::None);
            } else {
                // Stops here when there is no box, before boxes[0] is read.
                ASSERT_EQ(prompts.boxes.size(), 1u);
                EXPECT_EQ(prompts.boxes[0].text, c.notice);
                EXPECT_EQ(lastSound(), "wave:GrocellaExclaim");
                // A refusal sends the user back to the field that was refused.
                EXPECT_EQ(dialog.takeFocusRequest(), c.field);
            }
        }
    });
}

TEST_F(ItemDialogTest, TheFirstPriceFillsAnUntouchedSecondOneAndStarCopiesOnRequest) {
    withDialog(1, REQ_ADD, [this] {
        // A single space marks the second price as untouched; the first accepted price replaces
        // it, and from then on the two go separate ways.
        EXPECT_EQ(dialog.Price2Box, " ");
        type(ItemField::PriceBox, &ItemDialog::PriceBox, "500");
        EXPECT_EQ(dialog.Price2Box, " "); // a refused price is not copied
        type(ItemField::PriceBox, &ItemDialog::PriceBox, "2");
        EXPECT_EQ(dialog.Price2Box, "2.00");
        type(ItemField::PriceBox, &ItemDialog::PriceBox, "3");
        EXPECT_EQ(dialog.Price2Box, "2.00"); // no longer untouched

        // The star takes the text of the first field of a pair, replacing even a value already
        // there. Fields that are not the second of a pair return false.
        EXPECT_TRUE(dialog.starTyped(ItemField::Price2Box));
        EXPECT_EQ(dialog.Price2Box, "3.00");
        // Set without leaving the field: the star copies the text as it stands in the box.
        dialog.AisleaBox = "4";
        EXPECT_TRUE(dialog.starTyped(ItemField::AislebBox));
        EXPECT_EQ(dialog.AislebBox, "4");
        EXPECT_FALSE(dialog.starTyped(ItemField::DescBox));
        EXPECT_FALSE(dialog.starTyped(ItemField::PriceBox));
    });
}

TEST_F(ItemDialogTest, ANameTypedOverTheBlankLineBecomesANewUnitOnYes) {
    withDialog(1, REQ_ADD, [this] {
        // Queued ahead, because the question comes up while the unit field is being left.
        prompts.answers = {MsgAnswer::Yes};
        EXPECT_EQ(typeUnit(0, " bunch "), "You are about to add a new Unit of Measure to the "
                                          "database.\r\nDo You Really want to add 'bunch'");
        EXPECT_EQ(prompts.boxes.back().flags, MsgFlags::YesNo);
        EXPECT_EQ(sound.played[sound.played.size() - 2], "beep");
        // The sample's units are 0 to 3 with the blank one first, so the new unit gets index 4,
        // and the low change mark points at it.
        EXPECT_EQ(catalogue.LastUnit, 4);
        EXPECT_EQ(unitName(4), "bunch");
        EXPECT_EQ(state.tracking.UnitChgLow, 4);
        EXPECT_EQ(dialog.unitLines().back(), "bunch");
        EXPECT_EQ(dialog.unitLine, 4);
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::DescBox); // the opening's, not a refusal

        dialog.DescBox = "Radishes";
        dialog.CmdBtn(CMD_OK);
    });
    EXPECT_EQ(description(2), "Radishes");
    EXPECT_EQ(catalogue.Items[2].unit, 4);
}

struct UnitRefusal {
    const char* what;
    std::int16_t maxUnits;
    std::deque<int> answers;
    std::string typed;
    std::string notice; // the last box shown
};

TEST_F(ItemDialogTest, AnAddedUnitIsRefusedOnNoWhenFullOrWhenItIsThere) {
    const std::string question =
        "You are about to add a new Unit of Measure to the database.\r\nDo You Really want to "
        "add '";
    // A maximum of 3 is just full, since the sample's last unit has index 3. LB is refused because
    // lb is there: letter case does not make a different unit.
    const UnitRefusal cases[] = {
        {"No", 50, {MsgAnswer::No}, "bunch", question + "bunch'"},
        {"the table is full",
         3,
         {MsgAnswer::Yes},
         "bunch",
         "Sorry, No more room for units of measure\r\nChange Customization Max."},
        {"the same name in other letters",
         50,
         {MsgAnswer::Yes},
         "LB",
         "Sorry, you already have that measure\r\nas 'lb'"},
    };
    for (const UnitRefusal& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        // Each case starts from the sample again, with its own maximum set straight after.
        loadSample();
        catalogue.MaxUnits = refusal.maxUnits;
        // Taken after the maximum is lowered, so a difference found later can come from the dialog
        // alone.
        const SavedState before = saved();
        withDialog(1, REQ_ADD, [&] {
            // Clears the request made on opening, so that the one checked at the end is known to
            // come from the refusal.
            dialog.takeFocusRequest();
            prompts.answers = refusal.answers;
            EXPECT_EQ(typeUnit(0, refusal.typed), refusal.notice);
            EXPECT_EQ(changedSince(before), "");
            EXPECT_EQ(dialog.unitLines().size(), 4u);
            // A refusal also puts the box back on the blank line with no text, ready for another
            // try.
            EXPECT_EQ(dialog.unitLine, 0);
            EXPECT_EQ(dialog.MeasBox, "");
            EXPECT_EQ(dialog.takeFocusRequest(), ItemField::MeasBox);
        });
    }
}

TEST_F(ItemDialogTest, ARenamedUnitShowsInEveryItemThatUsesIt) {
    withDialog(1, REQ_ADD, [this] {
        prompts.answers = {MsgAnswer::Yes};
        EXPECT_EQ(typeUnit(2, "pound"), "You are about to change the Unit of Measure 'lb'\r\n"
                                        "Do You Really want to change it to 'pound'");
        EXPECT_EQ(prompts.boxes.back().caption, reporter.AppTitle);
        EXPECT_EQ(unitName(2), "pound");
        EXPECT_EQ(catalogue.LastUnit, 3);
        // Low and high are both 2: a rename marks the one unit and leaves the others unmarked.
        EXPECT_EQ(state.tracking.UnitChgLow, 2);
        EXPECT_EQ(state.tracking.UnitChgHigh, 2);
        EXPECT_EQ(dialog.unitLines(), (std::vector<std::string>{"", "each", "dozen", "pound"}));
        EXPECT_EQ(dialog.MeasBox, "pound");
        // Butter, Apples and Bananas hold unit 2.
        EXPECT_EQ(dialog.unitLines()[maintenance.UnitXlate(1, catalogue.Items[2].unit)], "pound");

        // Renaming to the name of another unit is allowed; No keeps the old name.
        prompts.answers = {MsgAnswer::Yes};
        typeUnit(1, "dozen");
        EXPECT_EQ(unitName(1), "dozen");
        EXPECT_EQ(dialog.unitLines(), (std::vector<std::string>{"", "dozen", "pound", "dozen"}));
        prompts.answers = {MsgAnswer::No};
        typeUnit(2, "pair");
        EXPECT_EQ(unitName(2), "pound");
        EXPECT_EQ(dialog.MeasBox, "pound");
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::MeasBox);
    });
}

TEST_F(ItemDialogTest, ABlankUnitNameIsNeitherAddedNorGivenToAUnit) {
    withDialog(1, REQ_ADD, [this] {
        // The empty result means no question was asked at all; the box simply shows the old name
        // again.
        EXPECT_EQ(typeUnit(2, "  "), "");
        EXPECT_EQ(unitName(2), "lb");
        EXPECT_EQ(dialog.MeasBox, "lb");
    });
}

TEST_F(ItemDialogTest, OkInAddModeSavesEachItemAfterThePreviousOneAndKeepsTheValues) {
    const std::string message = withDialog(1, REQ_ADD, [this] {
        type(ItemField::DescBox, &ItemDialog::DescBox, "Cheese");
        dialog.selectUnitLine(3);
        type(ItemField::AisleaBox, &ItemDialog::AisleaBox, "2");
        type(ItemField::PriceBox, &ItemDialog::PriceBox, "4.5");
        dialog.CmdBtn(CMD_OK);
        // After a save the description alone is emptied, and the other boxes stay filled for the
        // next item. The record number in the status moves on with each item saved.
        EXPECT_EQ(dialog.DescBox, " ");
        EXPECT_EQ(dialog.StatusBox, "Dairy Rcd. 3");
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::DescBox);
        EXPECT_FALSE(dialog.closed());

        // Typed and saved with Page Down, whose step means nothing when adding.
        dialog.enter(ItemField::DescBox);
        dialog.DescBox = " Yogurt ";
        dialog.CmdBtn(CMD_NEXT);
        EXPECT_EQ(dialog.StatusBox, "Dairy Rcd. 4");
        EXPECT_EQ(dialog.MeasBox, "dozen");
        EXPECT_EQ(dialog.PriceBox, "4.50");
    });
    EXPECT_EQ(message, "Added  2 Items");
    // Each item goes in behind the one saved before it, so they stand in the order typed and not
    // in reverse.
    EXPECT_EQ(description(1), "Milk");
    EXPECT_EQ(description(2), "Cheese");
    EXPECT_EQ(description(3), "Yogurt");
    // Unit, first aisle and first price were entered once and serve both items. The second price
    // was filled with 4.50 from the first, and the second aisle was never touched.
    for (const int at : {2, 3}) {
        const ItemRec& saved = catalogue.Items[static_cast<std::size_t>(at)];
        EXPECT_EQ(saved.unit, 3);
        EXPECT_EQ(saved.aislea, 2);
        EXPECT_EQ(saved.aisleb, 12);
        EXPECT_EQ(saved.price, 450);
        EXPECT_EQ(saved.price2, 450);
        EXPECT_EQ(saved.abbreviation.raw(), "DAIR");
    }
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

TEST_F(ItemDialogTest, EachItemStoredIsAStepOfItsOwnThatUndoTakesBack) {
    UndoStack undo;
    maintenance.setUndoStack(&undo);
    // A full copy of the tables, to compare with after all the steps are undone.
    Catalogue before = catalogue;
    const ChangeTracking marks = state.tracking;
    withDialog(1, REQ_ADD, [this] {
        type(ItemField::DescBox, &ItemDialog::DescBox, "Cheese");
        dialog.CmdBtn(CMD_OK);
        dialog.enter(ItemField::DescBox);
        dialog.DescBox = "Yogurt";
        dialog.CmdBtn(CMD_NEXT);
    });
    withDialog(5, REQ_CHANGE, [this] { // Apples, two lines further down now
        type(ItemField::DescBox, &ItemDialog::DescBox, "Apples, Gala");
        dialog.CmdBtn(CMD_OK);
    });
    // Two adds and one change make three steps, although both adds were made in one opening of the
    // dialog.
    ASSERT_EQ(undo.size(), 3u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::ChangeItem);
    EXPECT_EQ(undo.nextUndo()->detail(), "Apples, Gala");

    undo.undo();
    EXPECT_EQ(description(7), "Apples");
    undo.undo();
    EXPECT_EQ(description(3), "Butter");
    EXPECT_EQ(undo.nextUndo()->detail(), "Cheese");
    undo.undo();
    // With all three steps undone, the tables and the change marks checked here are as they were
    // before the first add, so undoing does not itself count as a change.
    EXPECT_EQ(tablesDifference(catalogue, before), "");
    EXPECT_EQ(state.tracking.DbChanged, marks.DbChanged);
    EXPECT_EQ(state.tracking.ItemChgHigh, marks.ItemChgHigh);
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

TEST_F(ItemDialogTest, AddingEndsWhenTheTableIsFull) {
    // The sample's LastItem is 10 and may go as high as the maximum, so there is room for exactly
    // one more item.
    catalogue.MaxItems = 11;
    const std::string message = withDialog(3, REQ_ADD, [this] {
        dialog.DescBox = "Cream";
        dialog.CmdBtn(CMD_OK);
        // The save that fills the table also closes the dialog, with no Cancel, and the message
        // about room takes the place of the count of items added.
        EXPECT_TRUE(dialog.closed());
    });
    EXPECT_EQ(message, "No More Room for ITEM Records. Run Setup.");
    EXPECT_EQ(lastSound(), "beep");
    EXPECT_EQ(description(4), "Cream");
    EXPECT_EQ(catalogue.LastItem, 11);
}

TEST_F(ItemDialogTest, OkSavesNothingWithoutADescriptionOrWithAFieldStillRefused) {
    const SavedState before = saved();
    const std::string message = withDialog(1, REQ_ADD, [this] {
        // Blanks count as no description, and the box goes back to its single space.
        dialog.DescBox = "   ";
        dialog.CmdBtn(CMD_OK);
        EXPECT_EQ(prompts.boxes.back().text, "There is no description");
        EXPECT_EQ(dialog.DescBox, " ");
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::DescBox);

        // Page Down straight from a price typed out of range.
        dialog.DescBox = "Cheese";
        // The field is entered but not left, so pressing the button has to bring about the check
        // that leaving would have made.
        dialog.enter(ItemField::PriceBox);
        dialog.PriceBox = "400";
        dialog.CmdBtn(CMD_NEXT);
        EXPECT_EQ(prompts.boxes.back().text, "m471.00m204327.67");
        // The price has been replaced by an acceptable one, yet the same key press does not go on
        // to save; the user gets to see the new value first.
        EXPECT_EQ(dialog.PriceBox, "1.00");
        EXPECT_EQ(dialog.takeFocusRequest(), ItemField::PriceBox);
        EXPECT_FALSE(dialog.closed());
    });
    // withDialog cancelled the dialog, which was still open, and neither attempt was counted as an
    // add.
    EXPECT_EQ(message, "No Adds Made");
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(ItemDialogTest, AnUntouchedSecondPriceIsSavedAsTheFirst) {
    withDialog(1, REQ_ADD, [this] {
        dialog.DescBox = "Cheese";
        // The price field is never left here, so the copying seen when leaving it does not happen.
        // The save itself has to fill the second price from the first, 1.00, stored as 100.
        dialog.CmdBtn(CMD_OK);
    });
    EXPECT_EQ(catalogue.Items[2].price, 100);
    EXPECT_EQ(catalogue.Items[2].price2, 100);
    EXPECT_TRUE(prompts.boxes.empty());
}

// A button to press and the list line the dialog must show afterwards.
struct Step {
    int key;
    int landsOn;
};

TEST_F(ItemDialogTest, OkInChangeModeStepsThroughTheTypeWithWrapAround) {
    // Dairy is 1 Milk, 2 Butter, 3 Eggs; the dialog opens on Butter.
    const Step steps[] = {{CMD_OK, 3},   {CMD_NEXT, 1},  {CMD_PREVIOUS, 3}, {CMD_PREVIOUS, 2},
                          {CMD_LAST, 3}, {CMD_FIRST, 1}, {CMD_PREVIOUS, 3}, {CMD_NEXT, 1}};
    const std::string message = withDialog(2, REQ_CHANGE, [&] {
        for (const Step& step : steps) {
            dialog.CmdBtn(step.key);
            EXPECT_EQ(catalogue.CurItem, step.landsOn) << "key " << step.key;
            EXPECT_EQ(dialog.DescBox, description(step.landsOn));
        }
        EXPECT_EQ(dialog.StatusBox, "Dairy Rcd. 1");
        EXPECT_EQ(dialog.PriceBox, "2.49");
        EXPECT_EQ(dialog.MeasBox, "each");

        // Edits Milk and then leaves it with Next, which must save the typed values before it
        // loads Butter into the boxes.
        type(ItemField::DescBox, &ItemDialog::DescBox, "Skim milk");
        type(ItemField::Price2Box, &ItemDialog::Price2Box, "2.19");
        dialog.CmdBtn(CMD_NEXT);
        EXPECT_EQ(dialog.DescBox, "Butter");
    });
    // Eight steps in the loop and one more after the edit make nine: each press counts as an item
    // processed, even when nothing in it was changed.
    EXPECT_EQ(message, "Processed  9 Items");
    EXPECT_EQ(description(1), "Skim milk");
    // Fields that were not typed in have to come through the save unchanged: the first price, the
    // unit and the abbreviation are those of the file.
    EXPECT_EQ(catalogue.Items[1].price, 249);
    EXPECT_EQ(catalogue.Items[1].price2, 219);
    EXPECT_EQ(catalogue.Items[1].unit, 1);
    EXPECT_EQ(catalogue.Items[1].abbreviation.raw(), "DAIR");
    EXPECT_EQ(description(2), "Butter");
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

TEST_F(ItemDialogTest, ATypeOfOneItemStaysOnItWhenStepping) {
    prompts.answers = {MsgAnswer::Yes};
    formItem(6, REQ_DELETE); // Produce keeps Apples alone
    withDialog(5, REQ_CHANGE, [this] {
        for (const int key : {CMD_NEXT, CMD_PREVIOUS, CMD_FIRST, CMD_LAST}) {
            dialog.CmdBtn(key);
            EXPECT_EQ(catalogue.CurItem, 5);
            EXPECT_EQ(dialog.DescBox, "Apples");
        }
    });
}

// A command, how many times OK is pressed, and the message the dialog closes with.
struct Closing {
    std::int16_t request;
    int saves;
    std::string message;
};

TEST_F(ItemDialogTest, CancelSaysWhatWasSaved) {
    const Closing cases[] = {
        {REQ_ADD, 0, "No Adds Made"},         {REQ_ADD, 1, "Added  1 Item"},
        {REQ_ADD, 3, "Added  3 Items"},       {REQ_CHANGE, 0, "No Changes Made"},
        {REQ_CHANGE, 1, "Processed  1 Item"}, {REQ_CHANGE, 2, "Processed  2 Items"},
    };
    for (const Closing& closing : cases) {
        // Earlier cases added or renamed items, so the sample is loaded again. The count of saves
        // has to start again as well, as the dialog object is the same one.
        loadSample();
        const std::string message = withDialog(2, closing.request, [&] {
            for (int i = 0; i < closing.saves; ++i) {
                // OK needs a description, and adding empties the box after each save, so it is
                // filled anew each time.
                dialog.DescBox = "Item" + std::to_string(i);
                dialog.CmdBtn(CMD_OK);
            }
            dialog.CmdBtn(CMD_CANCEL);
            EXPECT_TRUE(dialog.closed());
            EXPECT_EQ(dialog.takeFocusRequest(), ItemField::DescBox);
        });
        // The wording depends on the command and the count: none, one Item, or several Items.
        EXPECT_EQ(message, closing.message);
    }
}

} // namespace
} // namespace grocella::test
