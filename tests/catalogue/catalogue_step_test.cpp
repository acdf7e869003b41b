/*
 * Runs catalogue commands through the maintenance fixture and checks that the undo stack they feed
 * can take the catalogue back and forth. Each command goes through formItem or formType, which
 * changes the shared catalogue and may push a step; a snapshot taken beforehand or afterwards is
 * what the undone or redone state is held against. The remaining tests cover how steps live
 * alongside database updates, reloads and direct stores, and how much memory a step holds. Where
 * the file matters, it is loaded into a second catalogue and compared with the one in memory.
 */
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue_step.h"
#include "maintenance_fixture.h"
#include "platform/prompts.h"
#include "report/undo_stack.h"

namespace grocella::test {
namespace {

// What an item command can change and the next database update writes. The work entries and
// the current type are left out: every command sets them first.
struct CatalogueSnapshot {
    std::vector<ItemRec> items;
    std::vector<TypeRec> types;
    std::int16_t headerItems;
    std::int16_t headerTypes;
    // Order matters, since PrintTo reads by position: item low and high (0, 1), type low and high
    // (2, 3), unit low and high (4, 5), DbChanged (6), ChangeCount (7).
    std::tuple<int, int, int, int, int, int, bool, int> tracking;
    std::int16_t markedItem;
    std::int16_t markedType;
    friend bool operator==(const CatalogueSnapshot&, const CatalogueSnapshot&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. It prints a digest,
// so two snapshots that differ in a price or in the type marks can print alike and still be
// unequal.
void PrintTo(const CatalogueSnapshot& s, std::ostream* out) {
    *out << s.items.size() << " entries, " << s.types.size() << " types, header " << s.headerItems
         << ", marks " << std::get<0>(s.tracking) << ".." << std::get<1>(s.tracking) << " "
         << std::get<6>(s.tracking) << " count " << std::get<7>(s.tracking) << ", marked "
         << s.markedItem << "/" << s.markedType << ":";
    for (const ItemRec& item : s.items)
        *out << " " << item.kind << item.description.trimmed();
    for (const TypeRec& type : s.types)
        *out << " [" << type.first << "-" << type.last << "]";
}

class CatalogueStepTest : public ::testing::Test, public MaintenanceFixture {
protected:
    // Maintenance and database share one stack, because an update or a reload has to reach the
    // same steps that the item and type commands pushed.
    CatalogueStepTest() {
        loadSample();
        maintenance.setUndoStack(&undo);
        database.setUndoStack(&undo);
    }
    CatalogueSnapshot snapshot() const {
        const ChangeTracking& t = state.tracking;
        // LastItem and LastType are indexes, not counts, hence the + 1. The sample's LastItem of
        // 10 copies 11 entries, the end entry included; slots beyond it are not compared.
        return {{catalogue.Items.begin(), catalogue.Items.begin() + catalogue.LastItem + 1},
                {catalogue.Types.begin(), catalogue.Types.begin() + catalogue.LastType + 1},
                state.header.items,
                state.header.types,
                {t.ItemChgLow, t.ItemChgHigh, t.TypeChgLow, t.TypeChgHigh, t.UnitChgLow,
                 t.UnitChgHigh, t.DbChanged, t.ChangeCount},
                maintenance.MarkedItem,
                maintenance.MarkedType};
    }
    // The indexes hold only until the next command that adds, removes or moves an entry, so the
    // random test collects them afresh before it picks a line.
    std::vector<int> itemLines() const {
        std::vector<int> lines;
        for (int i = 0; i <= catalogue.LastItem; ++i)
            if (catalogue.Items.at(static_cast<std::size_t>(i)).kind == ItemKind::Item)
                lines.push_back(i);
        return lines;
    }

    UndoStack undo;
};

// A step gives back the mark the user left before its command; made again it shows the mark
// its command left. The model keeps the first, so a redo is compared without it.
CatalogueSnapshot withoutMark(CatalogueSnapshot s) {
    s.markedItem = 0;
    s.markedType = 0;
    return s;
}

// Sample list: 0 ***DAIRY*** 1 Milk 2 Butter 3 Eggs 4 ***PRODUCE*** 5 Apples 6 Bananas
// 7 ***BAKERY*** 8 Bread 9 Bagels 10 end.

TEST_F(CatalogueStepTest, RandomItemTypeAndRecoverCommandsWithUndosAndRedosFollowAPlainHistory) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        loadSample();
        writeFile(dbPath() + "M1", sampleDatabase()); // the backup a recover reloads
        std::mt19937 random(seed);
        // The generator's sequence is fixed by the standard and the modulo adds nothing
        // library-dependent, so a seed named in a failure draws the same numbers again.
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // history[n] is the state after n steps and at is the index of the present one; undo and
        // redo move at without touching the stored snapshots.
        std::vector<CatalogueSnapshot> history{snapshot()};
        std::size_t at = 0;
        for (int round = 0; round < 120; ++round) {
            const int command = below(9);
            if (command >= 6) {
                const bool back = command == 6;
                // Nothing lies beyond either end: with three snapshots and at = 2, 2 + 1 equals
                // the size and a redo is passed over.
                if (back ? at == 0 : at + 1 == history.size())
                    continue;
                back ? undo.undo() : undo.redo();
                at = back ? at - 1 : at + 1;
                if (back)
                    ASSERT_EQ(snapshot(), history[at]) << "undo in round " << round;
                else
                    ASSERT_EQ(withoutMark(snapshot()), withoutMark(history[at]))
                        << "redo in round " << round;
                continue;
            }
            const std::vector<int> items = itemLines();
            // Leaves the round out when no item is left to pick or when a copied entry might not
            // fit below MaxItems.
            if (items.empty() || catalogue.LastItem + 2 >= catalogue.MaxItems)
                continue;
            const int line =
                items.at(static_cast<std::size_t>(below(static_cast<int>(items.size()))));
            const UndoStep* last = undo.nextUndo();
            if (command == 8) {
                prompts.answers = {MsgAnswer::Yes};
                commands.recoverToPriorDatabase();
            } else if (command == 0) {
                prompts.answers = {MsgAnswer::Yes};
                formItem(line, REQ_DELETE);
            } else if (command == 4) {
                if (catalogue.LastType < 1)
                    continue;
                prompts.answers = {MsgAnswer::Yes};
                formType(below(catalogue.LastType + 1), REQ_DELETE);
            } else if (command == 5) {
                if (catalogue.LastType < 1)
                    continue;
                // With LastType 2 this draws 0 to 3 and subtracts 1, so targets run from -1 to 2,
                // including the type being moved.
                maintenance.MoveTarget =
                    static_cast<std::int16_t>(below(catalogue.LastType + 2) - 1);
                formType(below(catalogue.LastType + 1), REQ_MOVE);
            } else {
                // The mark is no step: the paste's step starts from it.
                maintenance.PendingMode = command == 1 ? MODE_MOVE : MODE_COPY;
                formItem(line, REQ_MARK);
                // Marks are part of the snapshot, so the present state is recorded again;
                // otherwise undoing the paste would be compared with a state that lacks the mark.
                history[at] = snapshot();
                // Draws 0 to LastItem - 1, so a paste can land on a type header but not on the end
                // entry.
                formItem(below(catalogue.LastItem), REQ_PASTE);
            }
            // An unchanged top step means the command was refused or had no effect, and then the
            // catalogue must be unchanged too.
            if (undo.nextUndo() == last) {
                ASSERT_EQ(snapshot(), history[at]) << "a command without a step changed it";
                continue;
            }
            // A new step drops the states that could have been redone: with five snapshots and at
            // = 1, two are kept, the new one is added and at becomes 2.
            history.resize(at + 1);
            history.push_back(snapshot());
            at = history.size() - 1;
        }
        while (undo.canUndo())
            undo.undo();
        EXPECT_EQ(snapshot(), history.front());
        while (undo.canRedo())
            undo.redo();
        EXPECT_EQ(withoutMark(snapshot()), withoutMark(history.back()));
    }
}

TEST_F(CatalogueStepTest, AnUpdateSinceTheStepLeavesTheUndoneRecordsToWrite) {
    prompts.answers = {MsgAnswer::Yes};
    formItem(2, REQ_DELETE); // Butter
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::DeleteItem);
    EXPECT_EQ(undo.nextUndo()->detail(), "Butter");
    database.Changes("P", 0); // File -> Update Database
    EXPECT_TRUE(undo.nextUndo()->written());

    // The file was written without Butter, so the undo has to mark the change as pending again, or
    // the next update would leave the file as it is.
    undo.undo();
    EXPECT_TRUE(state.tracking.DbChanged);
    database.Changes("P", 0);
    Catalogue fresh;
    ASSERT_EQ(loadInto(fresh), 0);
    EXPECT_EQ(tablesDifference(catalogue, fresh), ""); // Butter is back in the file
}

TEST_F(CatalogueStepTest, AChangeOutsideAStepAndAReloadForgetTheSteps) {
    prompts.answers = {MsgAnswer::Yes};
    formItem(2, REQ_DELETE);
    ASSERT_EQ(undo.size(), 1u);
    // The record is stored back with the values it already has; the direct store alone empties the
    // stack.
    maintenance.WorkType = catalogue.Types[0];
    catalogue.CurType = 0;
    maintenance.MaintType(MI_CHANGE); // the type dialog's store
    EXPECT_EQ(undo.size(), 0u);

    prompts.answers = {MsgAnswer::Yes};
    formItem(2, REQ_DELETE);
    ASSERT_EQ(undo.size(), 1u);
    database.DbCtl(DB_LOAD);
    EXPECT_EQ(undo.size(), 0u);
}

// The memory an item step holds in a catalogue at the 16-bit capacity: its entries and the
// types' first and last items, never a copy of the single list.
TEST_F(CatalogueStepTest, AStepHoldsItsEntriesAndTheTypesNotTheCatalogue) {
    constexpr int kTypes = 100;
    constexpr int kItemsPerType = 326; // with the headers and the end entry: 32,701 entries
    catalogue.allocate(32767, kTypes, 50);
    int at = 0;
    for (int t = 0; t < kTypes; ++t) {
        TypeRec& type = catalogue.Types.at(static_cast<std::size_t>(t));
        type.description = "Type " + std::to_string(t);
        // at still points at the type's header here, so its items start one further on: type 0 has
        // its header at 0 and items 1 to 326, type 1 its header at 327 and items 328 to 653.
        type.first = static_cast<std::int16_t>(at + 1);
        type.last = static_cast<std::int16_t>(at + kItemsPerType);
        ItemRec header;
        header.kind = ItemKind::TypeHeader;
        header.description = type.description.raw();
        catalogue.Items.at(static_cast<std::size_t>(at++)) = header;
        for (int i = 0; i < kItemsPerType; ++i) {
            ItemRec item;
            item.kind = ItemKind::Item;
            // The name carries the entry's own index, which lets the end of the test recognise
            // entry 5000 by its text.
            item.description = "Item " + std::to_string(at);
            catalogue.Items.at(static_cast<std::size_t>(at++)) = item;
        }
    }
    catalogue.Items.at(static_cast<std::size_t>(at)) = ItemRec{};
    catalogue.LastItem = static_cast<std::int16_t>(at);
    catalogue.LastType = kTypes - 1;
    state.header.items = static_cast<std::int16_t>(at);

    prompts.answers = {MsgAnswer::Yes};
    // 5000 is 15 * 327 + 95, so it falls on an item and not on a header; 100 and 20000 below do as
    // well.
    formItem(5000, REQ_DELETE);
    ASSERT_EQ(undo.size(), 1u);
    const std::size_t deleted = undo.bytes();
    maintenance.PendingMode = MODE_MOVE;
    formItem(100, REQ_MARK);
    formItem(20000, REQ_PASTE);
    ASSERT_EQ(undo.size(), 2u);
    // bytes() covers the whole stack, so the delete's share is taken off.
    const std::size_t moved = undo.bytes() - deleted;
    RecordProperty("delete", static_cast<int>(deleted));
    RecordProperty("move", static_cast<int>(moved));
    std::cout << "delete: " << deleted << " bytes, move: " << moved << " bytes\n";
    // Room for two copies of the type table, 200 records; the 1000 bytes added below are for the
    // entries and the rest of the step, whatever the catalogue's length.
    const std::size_t types = 2 * kTypes * sizeof(TypeRec);
    EXPECT_LT(deleted, types + 1000);
    EXPECT_LT(moved, types + 1000);

    undo.undo();
    undo.undo();
    EXPECT_EQ(catalogue.Items.at(5000).description.trimmed(), "Item 5000");
}

TEST_F(CatalogueStepTest, ASortOfATypesItemsIsUndoneAfterTheUpdateItNeeded) {
    prompts.answers = {MsgAnswer::Yes};
    formItem(6, REQ_DELETE); // Bananas: a change the sort first writes
    const CatalogueSnapshot deleted = snapshot();
    formType(0, REQ_SORT); // Milk, Butter, Eggs
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::SortType);
    EXPECT_EQ(itemsWindowLine(catalogue, 1, "H", "E"), "Butter");

    undo.undo();
    EXPECT_EQ(itemsWindowLine(catalogue, 1, "H", "E"), "Milk");
    // Just the entries are compared, because the update made before the sort has changed the
    // tracking since the snapshot.
    EXPECT_EQ(snapshot().items, deleted.items);
    undo.undo(); // the delete, written by the sort's update: its records are pending again
    EXPECT_EQ(itemsWindowLine(catalogue, 6, "H", "E"), "Bananas");
    EXPECT_TRUE(state.tracking.DbChanged);
    database.Changes("P", 0);
    Catalogue fresh;
    ASSERT_EQ(loadInto(fresh), 0);
    EXPECT_EQ(tablesDifference(catalogue, fresh), "");
}

} // namespace
} // namespace grocella::test
