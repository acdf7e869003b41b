/*
 * Runs the catalogue's item and type maintenance commands against a small sample list and checks
 * what they leave behind. A test scripts the dialogs and prompt answers first, then issues a
 * command through formItem or formType with an index and a request code, and compares the returned
 * message, message boxes, observer events, tracked change range and tables. Table-driven tests
 * build a new fixture per row, so rows can't influence one another; the others start from the
 * sample loaded by the MaintenanceTest constructor. Successful edits are often also written to the
 * file and loaded into a second catalogue, which must come out equal to the edited one.
 */
#include <deque>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "catalogue/maintenance_fixture.h"

namespace grocella::test {
namespace {

using Events = std::vector<std::string>;

// Trace lines carry descriptions at their full stored width, so the expected text goes through the
// same fixed-width type. "Cream" has 5 characters and gets 25 trailing blanks.
std::string padded(std::string_view description) {
    return std::string(FixedText<30>(description).raw());
}

// Googletest constructs a new object per test, so loading in the constructor gives each TEST_F an
// unedited sample. The table-driven tests use MaintenanceFixture directly, because they need a new
// one per row rather than per test.
class MaintenanceTest : public ::testing::Test, public MaintenanceFixture {
protected:
    MaintenanceTest() { loadSample(); }

    // Joins the lines from..to, both ends included. The two letters are passed on for
    // itemsWindowLine to show; the end entry comes out as "E", so a range reaching LastItem ends
    // in ",E".
    std::string names(int from, int to) const {
        std::string text;
        for (int i = from; i <= to; ++i)
            text += (i > from ? "," : "") + itemsWindowLine(catalogue, i, "H", "E");
        return text;
    }
    // LastType is the highest index in use, not a count, hence the inclusive bound.
    std::string typeNames() const {
        std::string text;
        for (int t = 0; t <= catalogue.LastType; ++t)
            text += (t > 0 ? "," : "") + typesWindowLine(catalogue, t);
        return text;
    }
    // first and last are indexes into the item list. A type without items keeps first at the entry
    // after its header line and has last set to 0, so the pair (5, 0) means empty, not a reversed
    // range.
    void expectFirstLast(int t, int first, int last) const {
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].first, first) << "type " << t;
        EXPECT_EQ(catalogue.Types[static_cast<std::size_t>(t)].last, last) << "type " << t;
    }
    // Changes has to come before the load, so that edits still held in memory are in the file when
    // it is read. An edit that reached the tables but not the tracked range would show up here as
    // a difference. The ASSERT leaves this helper only; the calling test goes on.
    void expectFileMatches() {
        database.Changes("P", 0);
        Catalogue fresh;
        ASSERT_EQ(loadInto(fresh), 0);
        EXPECT_EQ(tablesDifference(catalogue, fresh), "");
    }
};

// Sample list: 0 ***DAIRY*** 1 Milk 2 Butter 3 Eggs 4 ***PRODUCE*** 5 Apples 6 Bananas
// 7 ***BAKERY*** 8 Bread 9 Bagels 10 end.

struct Refusal {
    const char* what;
    // Compared with LastItem, which is an index: the sample's end entry sits at 10, so a limit of
    // 10 is already full.
    std::int16_t maxItems;
    // Likewise compared with an index: the three sample types occupy 0 to 2, so a limit of 2
    // leaves no room.
    std::int16_t maxTypes;
    bool singleList;
    // Chooses formType over formItem, and so decides whether the index below counts types or item
    // entries.
    bool typeCommand;
    int at;
    std::int16_t request;
    std::string message;
    // Empty when the refusal makes no sound.
    std::string sound;
};

// A refusal must come before any effect: no dialog opens, no observer event is sent and the saved
// state stays equal.
TEST(MaintenanceRefusals, RefusedCommandsChangeNothing) {
    const std::string exclaim = "wave:GrocellaExclaim";
    const Refusal cases[] = {
        {"item add, list full", 10, 100, false, false, 1, REQ_ADD, "m187", exclaim},
        {"paste, list full", 10, 100, false, false, 2, REQ_PASTE,
         "No More Room for Item Records. Run Setup", "beep"},
        {"type add, list full", 10, 100, false, true, 1, REQ_ADD, "m141", ""},
        {"type add, types full", 300, 2, false, true, 1, REQ_ADD, "m141", ""},
        {"type move, list full", 10, 100, false, true, 0, REQ_MOVE, "m620", ""},
        {"type move, types full", 300, 2, false, true, 0, REQ_MOVE, "m620", ""},
        {"change a header line", 300, 100, false, false, 0, REQ_CHANGE, "m200", exclaim},
        {"delete a header line", 300, 100, false, false, 4, REQ_DELETE, "m200", exclaim},
        {"cut a header line", 300, 100, false, false, 7, REQ_MARK, "m200", exclaim},
        {"add on the end entry", 300, 100, false, false, 10, REQ_ADD, "m201", exclaim},
        {"paste on the end entry", 300, 100, false, false, 10, REQ_PASTE, "m201", exclaim},
        {"add on the single list's H line", 300, 100, true, false, 0, REQ_ADD, "m201", exclaim},
        {"change a single-list item, which has no type", 300, 100, true, false, 1, REQ_CHANGE,
         "m193", exclaim},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        MaintenanceFixture f;
        // The limits are set before the sample is loaded, so the rows with 10 or 2 start with a
        // table that is exactly full.
        f.catalogue.allocate(refusal.maxItems, refusal.maxTypes, 50);
        f.catalogue.SingleListMode = refusal.singleList;
        f.loadSample();
        // A valid mark and a valid move target keep the paste and move rows from failing for want
        // of one. The mode is copy because a cut entry can be pasted even into a full list, so the
        // "paste, list full" row would not be refused in move mode.
        f.maintenance.MarkedItem = 1;
        f.maintenance.PendingMode = MODE_COPY;
        f.maintenance.MoveTarget = 1;
        // Taken after the mark, mode and target are set, so these preparations don't count as
        // changes.
        const SavedState before = f.saved();

        const std::string message = refusal.typeCommand ? f.formType(refusal.at, refusal.request)
                                                        : f.formItem(refusal.at, refusal.request);
        EXPECT_EQ(message, refusal.message);
        EXPECT_EQ(f.lastSound(), refusal.sound);
        EXPECT_EQ(f.changedSince(before), "");
        EXPECT_TRUE(f.dialogs.itemFields.empty());
        EXPECT_TRUE(f.dialogs.typeFields.empty());
        EXPECT_TRUE(f.observer.events.empty());
        // Type commands that find a table full also put up a stop box; the returned message alone
        // is not the whole notice.
        if (refusal.message == "m141" || refusal.message == "m620") {
            ASSERT_EQ(f.prompts.boxes.size(), 1u);
            EXPECT_EQ(f.prompts.boxes[0].text, "m188");
            EXPECT_EQ(f.prompts.boxes[0].flags, MsgFlags::Stop);
        }
    }
}

struct Failure {
    const char* what;
    bool typeCommand;
    int at;
    std::int16_t request;
    // Matters for the type move row alone, where the source type 0 is valid and the target 32000
    // is not. The other rows keep the valid target 1.
    std::int16_t moveTarget;
    std::string box;
    // Item commands show the error in a plain box, type commands in one with an exclamation mark.
    int flags;
};

// An index outside the table ends the command with a box that holds error number 9 and its text,
// and the returned message is empty. The rows cover both ends, below zero and far past the last
// entry.
TEST(MaintenanceFailures, AnIndexOutOfRangeIsShownAndEndsTheCommand) {
    const std::string items = "m176 9 Subscript out of range";
    const std::string types = "m177 9 Subscript out of range";
    const Failure cases[] = {
        {"item change past the list", false, 32000, REQ_CHANGE, 1, items, MsgFlags::Ok},
        {"item add before the list", false, -1, REQ_ADD, 1, items, MsgFlags::Ok},
        {"type change past the types", true, 32000, REQ_CHANGE, 1, types, MsgFlags::Exclamation},
        {"type delete without a type", true, -5, REQ_DELETE, 1, types, MsgFlags::Exclamation},
        {"type sort past the types", true, 32000, REQ_SORT, 1, types, MsgFlags::Exclamation},
        {"type move after a missing type", true, 0, REQ_MOVE, 32000, types, MsgFlags::Exclamation},
    };
    for (const Failure& failure : cases) {
        SCOPED_TRACE(failure.what);
        MaintenanceFixture f;
        f.loadSample();
        f.maintenance.MoveTarget = failure.moveTarget;
        const SavedState before = f.saved();

        const std::string message = failure.typeCommand ? f.formType(failure.at, failure.request)
                                                        : f.formItem(failure.at, failure.request);
        EXPECT_EQ(message, "");
        ASSERT_EQ(f.prompts.boxes.size(), 1u);
        EXPECT_EQ(f.prompts.boxes[0].text, failure.box);
        EXPECT_EQ(f.prompts.boxes[0].flags, failure.flags);
        EXPECT_EQ(f.changedSince(before), "");
        // The index fails before a dialog is opened, so the user never types into a form that
        // can't be stored.
        EXPECT_TRUE(f.dialogs.itemFields.empty());
        EXPECT_TRUE(f.dialogs.typeFields.empty());
    }
}

// Adding on a header line inserts right below it: Cheese takes index 1, Milk moves from 1 to 2,
// and so on to the end entry, which goes from 10 to 11.
TEST_F(MaintenanceTest, AddOnHeaderLinePutsTheItemFirstInItsType) {
    addingItems({{"Cheese", 2, 1, 12, 450, 460}});
    EXPECT_EQ(formItem(0, REQ_ADD), "Added 1 Item");

    ASSERT_EQ(dialogs.itemFields.size(), 1u);
    const ItemDialogFields& shown = dialogs.itemFields[0];
    EXPECT_EQ(shown.caption, "m142");
    EXPECT_EQ(shown.description, " ");
    EXPECT_EQ(shown.unitLine, 1);
    EXPECT_EQ(shown.aislea, "1");
    EXPECT_EQ(shown.aisleb, "12");
    EXPECT_EQ(shown.price, "1.00");
    EXPECT_EQ(shown.price2, " ");
    // The trailing number is the place the new item will take within its type, counted from 1. On
    // the header line that is 1; the next test adds on Butter, the second item, and gets 3.
    EXPECT_EQ(shown.status, "Dairym126 1");
    EXPECT_EQ(shown.helpContext, 514);
    EXPECT_EQ(shown.DlgMode, MI_ADD);
    EXPECT_EQ(maintenance.unitBox, (std::vector<std::string>{"", "each", "lb", "dozen"}));

    EXPECT_EQ(names(0, 4), "***DAIRY***,Cheese,Milk,Butter,Eggs");
    const ItemRec& cheese = catalogue.Items[1];
    EXPECT_EQ(cheese.kind, ItemKind::Item);
    // The scripted dialog row names no abbreviation; the item takes that of the type it is put in.
    EXPECT_EQ(cheese.abbreviation.raw(), "DAIR");
    EXPECT_EQ(cheese.price, 450);
    expectFirstLast(0, 1, 4);
    // Types below the insertion move as a whole: Produce held 5 to 6 and now holds 6 to 7. Dairy
    // itself keeps first and gains one at last.
    expectFirstLast(1, 6, 7);
    expectFirstLast(2, 9, 10);
    EXPECT_EQ(catalogue.LastItem, 11);
    // The header's count equals LastItem because the end entry isn't counted: indexes 0 to 10 are
    // eleven entries, type header lines included.
    EXPECT_EQ(state.header.items, 11);
    EXPECT_EQ(catalogueProblem(catalogue), "");
    EXPECT_EQ(observer.events, (Events{"items+1", "itemsSel 1"}));
    EXPECT_EQ(catalogue.itemsView.selected, 1);
    // The whole tail moved, and the markets and units with it.
    EXPECT_EQ(state.tracking.ItemChgLow, 0);
    // The range runs to the new end entry, since an insertion shifts what follows it. A plain
    // change, by contrast, tracks one index.
    EXPECT_EQ(state.tracking.ItemChgHigh, 11);
    EXPECT_EQ(state.tracking.UnitChgHigh, 11);
    expectFileMatches();
}

// Items entered in one go keep their typed order: Cream goes to 3, right after Butter, and Yogurt
// to 4. Dairy's last rises by two, from 3 to 5.
TEST_F(MaintenanceTest, AddOnItemPutsTheItemsRightAfterIt) {
    addingItems({{"Cream"}, {"Yogurt"}});
    EXPECT_EQ(formItem(2, REQ_ADD), "Added 2 Items");
    EXPECT_EQ(dialogs.itemFields[0].status, "Dairym126 3");
    EXPECT_EQ(names(0, 6), "***DAIRY***,Milk,Butter,Cream,Yogurt,Eggs,***PRODUCE***");
    expectFirstLast(0, 1, 5);
    // CurItem ends one past the last added item, which is Yogurt at 4.
    EXPECT_EQ(catalogue.CurItem, 5);
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

TEST_F(MaintenanceTest, ChangeShowsTheItemAndStoresTheDialogsRecord) {
    changingItem("Salted Butter", 405);
    EXPECT_EQ(formItem(2, REQ_CHANGE), "Processed 1 Item");

    // at() throws if no dialog was opened, which fails the test instead of reading past an empty
    // list.
    const ItemDialogFields& shown = dialogs.itemFields.at(0);
    EXPECT_EQ(shown.caption, "m163");
    EXPECT_EQ(shown.description, "Butter");
    EXPECT_EQ(shown.unitLine, 2);
    EXPECT_EQ(shown.aislea, "1");
    EXPECT_EQ(shown.aisleb, "12");
    EXPECT_EQ(shown.price, "3.99");
    EXPECT_EQ(shown.price2, "4.15");
    EXPECT_EQ(shown.status, "Dairym126 2");
    EXPECT_EQ(shown.helpContext, 524);
    EXPECT_EQ(shown.DlgMode, MI_CHANGE);

    EXPECT_EQ(catalogue.Items[2].description.trimmed(), "Salted Butter");
    EXPECT_EQ(catalogue.Items[2].price, 405);
    // The script gives one new price, so the second keeps the 4.15 that the dialog showed.
    EXPECT_EQ(catalogue.Items[2].price2, 415);
    EXPECT_EQ(observer.events, (Events{"items~2", "itemsSel 2"}));
    // Nothing shifts on a change, so the tracked range is the one entry.
    EXPECT_EQ(state.tracking.ItemChgLow, 2);
    EXPECT_EQ(state.tracking.ItemChgHigh, 2);
}

// The same command is run twice, first answered No and then Yes, to show that the answer alone
// decides whether the entry goes.
TEST_F(MaintenanceTest, DeleteAsksFirst) {
    const SavedState before = saved();
    prompts.answers = {MsgAnswer::No};
    EXPECT_EQ(formItem(2, REQ_DELETE), "m171");
    EXPECT_EQ(prompts.boxes.at(0).text, "m127\r\nm128Butter?");
    EXPECT_EQ(prompts.boxes.at(0).flags, MsgFlags::YesNo);
    EXPECT_EQ(changedSince(before), "");

    prompts.answers = {MsgAnswer::Yes};
    EXPECT_EQ(formItem(2, REQ_DELETE), "m170Butter");
    EXPECT_EQ(names(0, 3), "***DAIRY***,Milk,Eggs,***PRODUCE***");
    expectFirstLast(0, 1, 2);
    // Eggs moves up into index 2, so Dairy's last drops by one and Produce moves from 5 to 6 up to
    // 4 to 5.
    expectFirstLast(1, 4, 5);
    EXPECT_EQ(state.header.items, 9);
    EXPECT_EQ(observer.events, (Events{"items-2"}));
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

// Covers the step from one item to none, where last can't simply be lowered by one: it becomes 0,
// while first stays at 5, now occupied by the Bakery header line.
TEST_F(MaintenanceTest, DeletingTheOnlyItemLeavesFirstOnTheNextHeader) {
    prompts.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // Both calls name index 5: once Apples is gone, Bananas has moved up into its place.
    formItem(5, REQ_DELETE);
    formItem(5, REQ_DELETE);
    expectFirstLast(1, 5, 0);
    EXPECT_EQ(catalogue.Items[5].kind, ItemKind::TypeHeader);
    EXPECT_EQ(names(4, 5), "***PRODUCE***,***BAKERY***");
    expectFirstLast(2, 6, 7);
    EXPECT_EQ(catalogueProblem(catalogue), "");

    // The empty type still takes a new first item on its header line.
    addingItems({{"Kiwi"}});
    formItem(4, REQ_ADD);
    // Kiwi goes in at 5, right below the header at 4. As the first item of an empty type it has to
    // set last from 0 to 5, not raise it by one.
    expectFirstLast(1, 5, 5);
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

TEST_F(MaintenanceTest, CutAndPasteMovesTheItemEitherWay) {
    // With room to spare, and in a catalogue whose ten entries fill it: a move needs no room.
    for (const std::int16_t maxItems : {std::int16_t{300}, std::int16_t{10}}) {
        SCOPED_TRACE(maxItems);
        // Allocating and loading again gives the second pass a whole sample, because the first
        // pass has rearranged the list.
        catalogue.allocate(maxItems, 100, 50);
        loadSample();
        maintenance.PendingMode = MODE_MOVE;
        EXPECT_EQ(formItem(3, REQ_MARK), "m166Eggs'");
        // Taking Eggs out of 3 moves the entries up to Bananas from 4 to 6 to 3 to 5, so an entry
        // pasted after Bananas lands at 6, not 7.
        EXPECT_EQ(formItem(6, REQ_PASTE), "m185Eggsm131Bananas'");
        EXPECT_EQ(names(0, 10), "***DAIRY***,Milk,Butter,***PRODUCE***,Apples,Bananas,Eggs,"
                                "***BAKERY***,Bread,Bagels,E");
        // A moved item takes the abbreviation of its new type; Eggs was DAIR.
        EXPECT_EQ(catalogue.Items[6].abbreviation.raw(), "PROD");
        EXPECT_EQ(catalogueProblem(catalogue), "");

        // Upwards, over the type the entry leaves.
        formItem(8, REQ_MARK);
        // Bread goes from 8 to 1 and the entries 1 to 7 shift down by one. The Bakery header line
        // therefore moves from 7 to 8, and the first and last of the types in between must follow.
        EXPECT_EQ(formItem(0, REQ_PASTE), "m185Breadm131Dairy'");
        EXPECT_EQ(names(0, 3), "***DAIRY***,Bread,Milk,Butter");
        EXPECT_EQ(names(8, 10), "***BAKERY***,Bagels,E");
        // A move neither adds nor removes an entry, so the count and the end entry stay at 10.
        EXPECT_EQ(state.header.items, 10);
        EXPECT_EQ(catalogue.LastItem, 10);
        EXPECT_EQ(catalogueProblem(catalogue), "");
        expectFileMatches();
    }
}

// The target is the entry just before the cut one, so source and destination coincide. Index
// corrections for taking out and putting back must cancel, including first and last of the type.
TEST_F(MaintenanceTest, PastingACutItemBackInItsPlaceChangesNothing) {
    const Catalogue before = catalogue;
    maintenance.PendingMode = MODE_MOVE;
    formItem(2, REQ_MARK);
    formItem(1, REQ_PASTE); // right after Milk, the entry before Butter
    EXPECT_EQ(tablesDifference(before, catalogue), "");

    formItem(1, REQ_MARK);
    formItem(0, REQ_PASTE); // the first item on its own header line
    EXPECT_EQ(tablesDifference(before, catalogue), "");
}

// The copy lands at 5, below Milk's own index 1, so the original keeps its place. A copy adds an
// entry, and LastItem rises from 10 to 11.
TEST_F(MaintenanceTest, CopyLeavesTheOriginalAndTakesTheTargetsAbbreviation) {
    maintenance.PendingMode = MODE_COPY;
    EXPECT_EQ(formItem(1, REQ_MARK), "m165Milk'");
    EXPECT_EQ(formItem(4, REQ_PASTE), "m169Milkm131Produce'");
    EXPECT_EQ(names(4, 6), "***PRODUCE***,Milk,Apples");
    EXPECT_EQ(catalogue.Items[5].abbreviation.raw(), "PROD");
    EXPECT_EQ(catalogue.Items[1].abbreviation.raw(), "DAIR");
    EXPECT_EQ(catalogue.Items[5].price, catalogue.Items[1].price);
    EXPECT_EQ(catalogue.LastItem, 11);
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

struct TypePlace {
    const char* what;
    // -1 stands for no selection.
    int selected;
    // Taken in the order in which the questions are asked; an empty list goes with rows that
    // expect no question.
    std::deque<int> answers;
    int newType; // -1 when nothing is added
    // Item list index of the new type's header line, not of its first item. Not looked at when
    // nothing is added.
    int header;
    std::string message;
};

// Only the first type raises questions, since a new type could go before or after it. For a later
// type the place follows from the list: after Produce, whose last item is at 6, the new header
// line goes to 7; after Bakery it takes 10 and pushes the end entry to 11.
TEST(MaintenanceTypeAdd, TheSelectionAndTheQuestionsChooseThePlace) {
    const TypePlace cases[] = {
        {"nothing selected: at the top", -1, {}, 0, 0, "Added 1 Type"},
        {"first type, Yes: after it", 0, {MsgAnswer::Yes}, 1, 4, "Added 1 Type"},
        {"first type, No, Yes: top", 0, {MsgAnswer::No, MsgAnswer::Yes}, 0, 0, "Added 1 Type"},
        {"first type, No twice: nowhere", 0, {MsgAnswer::No, MsgAnswer::No}, -1, 0, "m140"},
        {"a later type: after it", 1, {}, 2, 7, "Added 1 Type"},
        {"the last type: before the end entry", 2, {}, 3, 10, "Added 1 Type"},
    };
    for (const TypePlace& place : cases) {
        SCOPED_TRACE(place.what);
        MaintenanceFixture f;
        f.loadSample();
        f.prompts.answers = place.answers;
        f.addingTypes({{"Frozen", "FROZ", 20, 21}});
        const SavedState before = f.saved();
        // The last message differs too: a type that found no place returns m140 instead of a
        // count.
        EXPECT_EQ(f.formType(place.selected, REQ_ADD), place.message);
        for (const auto& box : f.prompts.boxes) {
            EXPECT_EQ(box.flags, MsgFlags::YesNo | MsgFlags::Question);
            EXPECT_TRUE(box.text == "m138Dairy?" || box.text == "m139Dairy?") << box.text;
        }
        if (place.newType < 0) {
            EXPECT_EQ(f.changedSince(before), "");
            EXPECT_TRUE(f.dialogs.typeFields.empty());
            continue;
        }
        const TypeRec& added = f.catalogue.Types[static_cast<std::size_t>(place.newType)];
        EXPECT_EQ(added.description.trimmed(), "Frozen");
        // A new type starts empty, so first points to the entry after its header line and last is
        // 0.
        EXPECT_EQ(added.first, place.header + 1);
        EXPECT_EQ(added.last, 0);
        EXPECT_EQ(itemsWindowLine(f.catalogue, place.header, "", ""), "***FROZEN***");
        EXPECT_EQ(f.catalogue.LastType, 3);
        // This is a count, whereas LastType is an index: four types give 4 here and 3 there.
        EXPECT_EQ(f.state.header.types, 4);
        EXPECT_EQ(f.state.header.items, 11);
        EXPECT_EQ(catalogueProblem(f.catalogue), "");
        const TypeDialogFields& shown = f.dialogs.typeFields.at(0);
        // The status counts from 1 and its total already includes the type being added: index 2 is
        // shown as 3 of 4.
        EXPECT_EQ(shown.status, "m195" + leadingSpace(place.newType + 1) + "m125 4");
        // The type row and its header line are announced before either selection, so an observer
        // never selects a row it hasn't yet been told of.
        EXPECT_EQ(f.observer.events, (Events{"types+" + std::to_string(place.newType),
                                             "items+" + std::to_string(place.header),
                                             "itemsSel " + std::to_string(place.header),
                                             "typesSel " + std::to_string(place.newType)}));
    }
}

// Three types are entered on one command. Each goes after the one before it, not straight after
// Produce, which would turn the typed order round.
TEST_F(MaintenanceTest, TypeDialogOpensBlankAndKeepsTheTypedOrder) {
    addingTypes({{"Frozen", "FROZ"}, {"Deli", "DELI"}, {"Drinks", "DRIN"}});
    EXPECT_EQ(formType(1, REQ_ADD), "Added 3 Types");
    const TypeDialogFields& shown = dialogs.typeFields.at(0);
    EXPECT_EQ(shown.caption, "m143");
    EXPECT_EQ(shown.description, " ");
    EXPECT_EQ(shown.abbreviation, "    ");
    EXPECT_EQ(shown.aislea, "10");
    EXPECT_EQ(shown.aisleb, "   ");
    EXPECT_EQ(shown.status, "m195 3m125 4");
    EXPECT_EQ(shown.helpContext, 714);
    EXPECT_EQ(shown.DlgMode, MI_ADD);
    EXPECT_EQ(typeNames(), "Dairy,Produce,Frozen,Deli,Drinks,Bakery");
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

// The type's name lives in two places, its type record and its header line in the item list, and a
// rename must update both. The items keep their old abbreviation.
TEST_F(MaintenanceTest, TypeChangeRenamesTheHeaderAndLeavesItemAbbreviations) {
    changingType("Fruit", "FRUT");
    EXPECT_EQ(formType(1, REQ_CHANGE), "Processed 1 Type");
    const TypeDialogFields& shown = dialogs.typeFields.at(0);
    EXPECT_EQ(shown.caption, "m164");
    EXPECT_EQ(shown.description, "Produce");
    EXPECT_EQ(shown.abbreviation, "PROD");
    EXPECT_EQ(shown.aislea, "3");
    EXPECT_EQ(shown.aisleb, "2");
    EXPECT_EQ(shown.status, "m195 2m125 3");
    EXPECT_EQ(shown.helpContext, 724);

    EXPECT_EQ(catalogue.Types[1].abbreviation.raw(), "FRUT");
    EXPECT_EQ(itemsWindowLine(catalogue, 4, "", ""), "***FRUIT***");
    // Apples still says PROD although its type now says FRUT, so item abbreviations can't be
    // relied on to match the type.
    EXPECT_EQ(catalogue.Items[5].abbreviation.raw(), "PROD");
    EXPECT_EQ(observer.events, (Events{"types~1", "items~4", "typesSel 1"}));
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

TEST_F(MaintenanceTest, TypeDeleteAsksAndRemovesTheTypeWithItsItems) {
    const SavedState before = saved();
    EXPECT_EQ(formType(1, REQ_DELETE), "m196"); // the scripted answer is No
    EXPECT_EQ(prompts.boxes.at(0).text, "m192\r\nm173\r\nm191Produce?");
    EXPECT_EQ(changedSince(before), "");

    prompts.answers = {MsgAnswer::Yes};
    EXPECT_EQ(formType(1, REQ_DELETE), "Type 'Producem132");
    EXPECT_EQ(typeNames(), "Dairy,Bakery");
    // Bakery moves up to type 1. Produce took three entries with it, a header line and two items,
    // so Bakery's 8 to 9 becomes 5 to 6.
    expectFirstLast(1, 5, 6);
    EXPECT_EQ(catalogue.LastItem, 7);
    EXPECT_EQ(state.header.items, 7);
    EXPECT_EQ(state.header.types, 2);
    // Both items are removed at 5, the second having moved up, then the type record and last the
    // header line at 4. An observer that mirrors the list must apply these in order.
    EXPECT_EQ(observer.events, (Events{"items-5", "items-5", "types-1", "items-4"}));
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();

    // A type without items is asked about without the line on its items.
    addingTypes({{"Frozen", "FROZ"}});
    // After the deletion type 1 is Bakery, so Frozen is added as type 2, the one deleted next.
    formType(1, REQ_ADD);
    prompts.answers = {MsgAnswer::Yes};
    formType(2, REQ_DELETE);
    EXPECT_EQ(prompts.boxes.back().text, "m173\r\nm191Frozen?");
    EXPECT_EQ(typeNames(), "Dairy,Bakery");
    EXPECT_EQ(catalogueProblem(catalogue), "");
}

struct Move {
    const char* what;
    int source;
    // The type to go after, or -1 for the top. It is an index from before the move, so moving
    // Dairy after Produce uses 1 although Produce ends at 0.
    int target;
    std::string message;
    std::string order;
};

// Moving a type shifts its header line and items as one block and renumbers the others. Moving
// Dairy after Produce puts the Produce header at 0 with items 1 to 2, and the Dairy header at 3
// with items 4 to 6. The two rows that name the current place must return the usual message and
// leave the order alone.
TEST(MaintenanceTypeMove, TheTypeGoesAfterTheTargetWithItsItemsInOrder) {
    const Move cases[] = {
        {"to the top", 2, -1, "m194Bakerym134", "Bakery,Dairy,Produce"},
        {"down, after a later type", 0, 1, "Type 'Dairym133Produce'", "Produce,Dairy,Bakery"},
        {"up, after an earlier type", 2, 0, "Type 'Bakerym133Dairy'", "Dairy,Bakery,Produce"},
        {"after the last type", 0, 2, "Type 'Dairym133Bakery'", "Produce,Bakery,Dairy"},
        {"after its own predecessor: no change", 1, 0, "Type 'Producem133Dairy'",
         "Dairy,Produce,Bakery"},
        {"the first to the top: no change", 0, -1, "m194Dairym134", "Dairy,Produce,Bakery"},
    };
    for (const Move& move : cases) {
        SCOPED_TRACE(move.what);
        MaintenanceFixture f;
        f.loadSample();
        const Catalogue before = f.catalogue;
        f.maintenance.MoveTarget = static_cast<std::int16_t>(move.target);
        EXPECT_EQ(f.formType(move.source, REQ_MOVE), move.message);
        std::string order;
        std::string items;
        for (int t = 0; t <= f.catalogue.LastType; ++t) {
            const TypeRec& type = f.catalogue.Types[static_cast<std::size_t>(t)];
            order += (t > 0 ? "," : "") + type.description.trimmed();
        }
        EXPECT_EQ(order, move.order);
        EXPECT_EQ(catalogueProblem(f.catalogue), "");
        EXPECT_EQ(f.catalogue.LastItem, 10);
        EXPECT_EQ(f.state.header.items, 10);
        // Every type keeps its fields and its items, in their order.
        for (int t = 0; t <= 2; ++t) {
            const TypeRec& was = before.Types[static_cast<std::size_t>(t)];
            // The move changes indexes, so a type is found again by its description; the three in
            // the sample differ.
            int now = 0;
            while (
                !(f.catalogue.Types[static_cast<std::size_t>(now)].description == was.description))
                ++now;
            const TypeRec& type = f.catalogue.Types[static_cast<std::size_t>(now)];
            EXPECT_EQ(type.abbreviation, was.abbreviation);
            EXPECT_EQ(type.aislea, was.aislea);
            EXPECT_EQ(type.last - type.first, was.last - was.first);
            // The bound is inclusive because last - first is one less than the item count: Dairy's
            // 3 - 1 = 2 stands for three items.
            for (int k = 0; k <= was.last - was.first; ++k)
                EXPECT_EQ(f.catalogue.Items[static_cast<std::size_t>(type.first + k)],
                          before.Items[static_cast<std::size_t>(was.first + k)]);
        }
        // The same check as expectFileMatches, which belongs to MaintenanceTest and isn't
        // available on a plain fixture.
        f.database.Changes("P", 0);
        Catalogue fresh;
        ASSERT_EQ(f.loadInto(fresh), 0);
        EXPECT_EQ(tablesDifference(f.catalogue, fresh), "");
    }
}

// Fruit is in order when letter case is ignored; Mixed is not, and holds two equal names.
std::string sortDatabase() {
    // Loaded, Fruit's header line is entry 0 with items 1 to 3, and Mixed's is entry 4 with items
    // 5 to 8. Fruit would be out of order by character code, where "Bananas" comes before
    // "apples". The prices 1 to 4 in Mixed number its items in file order, which lets a test trace
    // where each one went.
    return join({
        header("Jan05260930", "Dec01261015", 2, 7, 2),
        typeRec("Fruit", "FRUI", 1, 1),
        itemRec("apples", "FRUI", 1, 1, 1, 100, 100),
        itemRec("Bananas", "FRUI", 1, 1, 1, 101, 101),
        itemRec("cherries", "FRUI", 1, 1, 1, 102, 102),
        typeRec("Mixed", "MIXE", 2, 2),
        itemRec("Zucchini", "MIXE", 2, 2, 1, 1, 1),
        itemRec("apple", "MIXE", 2, 2, 1, 2, 2),
        itemRec("APPLE", "MIXE", 2, 2, 1, 3, 3),
        itemRec("Melon", "MIXE", 2, 2, 1, 4, 4),
        marketRec('1', "One"),
        marketRec('2', "Two"),
        unitRec(""),
        unitRec("each"),
        unitRec("", 'E'),
    });
}

class MaintenanceSortTest : public MaintenanceTest {
protected:
    // The base constructor has already loaded the sample; this load replaces it.
    MaintenanceSortTest() { load(sortDatabase()); }
    // Entries 5 to 8 are Mixed's items. Their one-digit prices joined together read as the order
    // of the original positions, "1234" before a sort.
    std::string mixedPrices() const {
        std::string text;
        for (int i = 5; i <= 8; ++i)
            text += std::to_string(catalogue.Items[static_cast<std::size_t>(i)].price);
        return text;
    }
};

TEST_F(MaintenanceSortTest, ATypeInOrderIgnoringCaseIsLeftAndNothingIsWritten) {
    const SavedState before = saved();
    const std::string file = readFile(dbPath());
    EXPECT_EQ(formType(0, REQ_SORT), "m135Fruitm136");
    EXPECT_EQ(changedSince(before), "");
    // Comparing the file's bytes shows that the early return comes before any write, which equal
    // tables alone could not show.
    EXPECT_EQ(readFile(dbPath()), file);
    EXPECT_FALSE(hinted("m137"));
}

TEST_F(MaintenanceSortTest, SortOrdersByDescriptionAndKeepsEqualOnesInTheirOrder) {
    // The message holds the description at its full width of 30, unlike the trimmed names in most
    // other messages.
    EXPECT_EQ(formType(1, REQ_SORT), "m189Mixed" + std::string(25, ' '));
    EXPECT_EQ(names(4, 8), "***MIXED***,apple,APPLE,Melon,Zucchini");
    // Apple (2) stays ahead of APPLE (3): they are equal when case is ignored, so the sort has to
    // be stable. Zucchini (1) goes last.
    EXPECT_EQ(mixedPrices(), "2341");
    EXPECT_TRUE(hinted("m175"));
    EXPECT_TRUE(hinted("m137"));
    // All four items change place here. The header line at 4 is neither announced nor tracked.
    EXPECT_EQ(observer.events, (Events{"items~5", "items~6", "items~7", "items~8"}));
    EXPECT_EQ(state.tracking.ItemChgLow, 5);
    EXPECT_EQ(state.tracking.ItemChgHigh, 8);
    EXPECT_EQ(catalogueProblem(catalogue), "");
    expectFileMatches();
}

// Melon at 8 is changed to Yam in memory first. The sort reads its records from the file, so
// without writing that change beforehand it would bring back Melon and price 4 instead of 9.
TEST_F(MaintenanceSortTest, PendingChangesAreWrittenBeforeTheFileIsRead) {
    changingItem("Yam", 9);
    formItem(8, REQ_CHANGE);
    formType(1, REQ_SORT);
    EXPECT_TRUE(hinted("Database Update Completed Ok"));
    EXPECT_EQ(names(5, 8), "apple,APPLE,Yam,Zucchini");
    EXPECT_EQ(mixedPrices(), "2391");
    expectFileMatches();
}

TEST_F(MaintenanceSortTest, ASortThatCannotReadEveryRecordChangesNothing) {
    struct Case {
        const char* what;
        // Run after a good load, so the tables in memory and the file disagree when the sort
        // starts.
        std::function<void()> spoil;
        std::string notice;
        int flags;
        std::string message;
    };
    // In the last row it is the catalogue that is altered, by assigning the description directly.
    // No change is tracked for it, so nothing gets written to the file before the sort and the two
    // stay different.
    const Case cases[] = {
        {"no database file", [this] { std::filesystem::remove(dbPath()); }, "m160\r\nm161 53",
         MsgFlags::Exclamation, "m162"},
        {"the file ends early",
         [this] { writeFile(dbPath(), readFile(dbPath()).substr(0, 64 * 9)); }, "m158",
         MsgFlags::Stop, "m190"},
        {"the file holds an older item", [this] { catalogue.Items[8].description = "Apple pie"; },
         "m158", MsgFlags::Stop, "m190"},
    };
    const std::string original = readFile(dbPath());
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        writeFile(dbPath(), original);
        // The restored file is loaded again, because a row may have altered the tables as well as
        // the file.
        database.DbCtl(DB_LOAD);
        spoilt.spoil();
        prompts.boxes.clear();
        observer.events.clear();
        // Taken after the spoiling, since the last row's own edit would otherwise count as a
        // change made by the sort.
        const SavedState before = saved();
        EXPECT_EQ(formType(1, REQ_SORT), spoilt.message);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, spoilt.notice);
        EXPECT_EQ(prompts.boxes[0].flags, spoilt.flags);
        EXPECT_EQ(changedSince(before), "");
        EXPECT_TRUE(observer.events.empty());
    }
}

TEST_F(MaintenanceTest, ATypeWithoutItemsIsNotSorted) {
    prompts.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    formItem(5, REQ_DELETE);
    formItem(5, REQ_DELETE);
    EXPECT_EQ(formType(1, REQ_SORT), "m186");
}

// Request 1 turns a unit index into its line in the box, request 2 does the reverse, and both
// match by name. While box and table agree, the numbers come back unchanged.
TEST_F(MaintenanceTest, UnitXlateFollowsTheUnitBoxByName) {
    maintenance.fillUnitBox();
    EXPECT_EQ(maintenance.UnitXlate(1, 2), 2);
    EXPECT_EQ(maintenance.UnitXlate(2, 3), 3);
    EXPECT_EQ(maintenance.UnitXlate(1, 0), 0);

    // A renamed unit moves to the end of the box.
    maintenance.unitBox = {"", "each", "dozen", "pound"};
    catalogue.Units[2] = "pound";
    EXPECT_EQ(maintenance.UnitXlate(1, 2), 3);
    EXPECT_EQ(maintenance.UnitXlate(2, 3), 2);
    EXPECT_EQ(maintenance.UnitXlate(2, 2), 3);

    // Whatever can't be translated gives 0, the index of the blank unit, so the result can still
    // be used as an index.
    maintenance.unitBox = {"", "each"};
    EXPECT_EQ(maintenance.UnitXlate(1, 3), 0);  // not in the box
    EXPECT_EQ(maintenance.UnitXlate(2, 7), 0);  // no such line
    EXPECT_EQ(maintenance.UnitXlate(1, -1), 0); // no such unit
    EXPECT_EQ(maintenance.UnitXlate(3, 1), 0);
}

TEST_F(MaintenanceTest, DeveloperLinesAppearOnlyAtTraceLevelOne) {
    // Deletes what it adds, so the second run finds the same list and produces the same numbers.
    // The closing calls pass 9, a request none of the three accepts.
    auto run = [this] {
        addingItems({{"Cream"}});
        formItem(2, REQ_ADD);
        prompts.answers = {MsgAnswer::Yes};
        formItem(3, REQ_DELETE);
        addingTypes({{"Frozen", "FROZ"}});
        formType(1, REQ_ADD);
        prompts.answers = {MsgAnswer::Yes};
        formType(2, REQ_DELETE);
        formItem(1, 9);
        maintenance.MaintItem(9);
        maintenance.MaintType(9);
    };
    const std::vector<std::string> lines = {
        "Added Item 3, " + padded("Cream") + " DAIR",
        "...to Type rcd 0",
        "Deleted Item # 3, " + padded("Cream"),
        "Added Type 3 " + padded("Frozen") + " FROZ",
        "Deleted Type Frozen, ReqT is  2",
        "Bad Call to  FormItem",
        "Bad Call to MaintItem",
        "Bad Call to MaintType",
    };
    // The quiet run has to come first: hinted also finds lines followed by later ones, so a traced
    // run before it would make these checks fail.
    run();
    for (const std::string& line : lines)
        EXPECT_FALSE(hinted(line)) << line;

    flags.TraceLevel1 = true;
    run();
    for (const std::string& line : lines)
        EXPECT_TRUE(hinted(line)) << line;
}

} // namespace
} // namespace grocella::test
