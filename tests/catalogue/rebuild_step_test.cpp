/*
 * Checks that a step which replaces the whole catalogue (a recover, an import or a change of view)
 * can be undone and redone. A test keeps a copy of the catalogue with its header and marks, runs
 * the command, then moves through one undo stack, shared by maintenance and database, and compares
 * the result with the copy. Undo and redo work in memory; the database file follows at the next
 * database.Changes("P", 0), so several tests compare the file separately. The last test measures
 * the memory such a step takes.
 */
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/catalogue_step.h"
#include "catalogue/exp_imp.h"
#include "catalogue/rebuild_step.h"
#include "maintenance_fixture.h"
#include "platform/prompts.h"
#include "report/undo_stack.h"
#include "settings/settings.h"

namespace grocella::test {
namespace {

// Everything a rebuild replaces and the next update writes.
struct Whole {
    Catalogue catalogue;
    DbHeaderRec header;
    ChangeTracking tracking;
    bool backedUp;
};

class RebuildStepTest : public ::testing::Test, public MaintenanceFixture {
protected:
    // The sample is loaded before the stack is attached, so the tests count their steps from an
    // empty stack.
    RebuildStepTest() {
        loadSample();
        maintenance.setUndoStack(&undo);
        database.setUndoStack(&undo);
    }
    Whole whole() const { return {catalogue, state.header, state.tracking, state.DbBackedUp}; }
    // The differences between the catalogue now and a kept one, the header and marks included.
    std::string differences(const Whole& kept) const {
        // The names of differing parts are collected in one string: an empty result means equal,
        // and a failed expectation shows what differs. Of the header, just items and types are
        // compared.
        std::string found = tablesDifference(catalogue, kept.catalogue);
        const ChangeTracking& t = state.tracking;
        const ChangeTracking& k = kept.tracking;
        if (std::tie(t.ItemChgLow, t.ItemChgHigh, t.UnitChgLow, t.UnitChgHigh, t.DbChanged) !=
            std::tie(k.ItemChgLow, k.ItemChgHigh, k.UnitChgLow, k.UnitChgHigh, k.DbChanged))
            found += " marks";
        if (state.header.items != kept.header.items || state.header.types != kept.header.types)
            found += " header";
        if (state.DbBackedUp != kept.backedUp)
            found += " backed up";
        if (catalogue.SingleListMode != kept.catalogue.SingleListMode)
            found += " mode";
        return found;
    }
    // Milk's price changed and written, so that M1 holds the sample and dbase the change.
    void writeAChange() {
        // The price goes from the sample's 249 to 100 directly, without a command, so it leaves no
        // step on the stack.
        catalogue.Items[1].price = 100;
        database.Changes("I", 1);
        database.Changes("P", 0);
    }
    void recover() {
        // The answer is queued first because the command asks its question while it runs.
        prompts.answers = {MsgAnswer::Yes};
        commands.recoverToPriorDatabase();
    }
    // The database file as the next start loads it, against the catalogue in memory.
    std::string fileDifference() {
        Catalogue fresh;
        // A failed load is returned as text with its code, such as "load 2", so it cannot pass for
        // an empty difference.
        if (const int result = loadInto(fresh); result != 0)
            return "load " + std::to_string(result);
        return tablesDifference(fresh, catalogue);
    }

    UndoStack undo;
    Settings settings;
    // Declared after settings, which it is given, because members are constructed in the order of
    // their declaration.
    CatalogueExchange exchange{catalogue, database, state, maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,     settings,   dataPath};
};

TEST_F(RebuildStepTest, ARecoverIsUndoneWithItsMarksAndRedoneAsItWas) {
    writeAChange();
    const Whole before = whole();
    recover();
    ASSERT_EQ(catalogue.Items[1].price, 249);
    const Whole after = whole();
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::Recover);
    EXPECT_EQ(undo.nextUndo()->detail(), "DBASEM1");
    // The recover has changed memory but not yet the file; the next test sees this turn true after
    // an update.
    EXPECT_FALSE(undo.nextUndo()->written());

    const int resets = observer.resets;
    undo.undo();
    EXPECT_EQ(differences(before), "");
    EXPECT_GT(observer.resets, resets); // the windows show the catalogue again
    undo.redo();
    EXPECT_EQ(differences(after), "");
}

TEST_F(RebuildStepTest, ARecoverWrittenAndUndoneIsWrittenBackWithoutRotatingTheBackups) {
    writeAChange();
    recover();
    database.Changes("P", 0); // dbase now holds the recovered sample
    // Both backups are read after the update, so a rotation caused by the later write back would
    // show.
    const std::string m1 = readFile(dbPath() + "M1");
    const std::string m2 = readFile(dbPath() + "M2");
    EXPECT_TRUE(undo.nextUndo()->written());

    undo.undo();
    EXPECT_EQ(catalogue.Items[1].price, 100);
    // The file still holds the recovered 249 while memory is back at 100, so the catalogue must
    // count as changed again.
    EXPECT_TRUE(state.tracking.DbChanged);
    database.Changes("P", 0);
    EXPECT_EQ(fileDifference(), "");
    EXPECT_EQ(readFile(dbPath() + "M1"), m1);
    EXPECT_EQ(readFile(dbPath() + "M2"), m2);
}

TEST_F(RebuildStepTest, AnImportIsUndoneInMemoryAndTheNextUpdateWritesTheCatalogueBack) {
    const Whole before = whole();
    const std::string sampleFile = readFile(dbPath());
    writeFile(dataPath + "expimp", "T Frozen                        FROZ 020 021\r\n"
                                   "I Peas                          FROZ 020 021 001.00 001.10\r\n");
    prompts.answers = {MsgAnswer::Yes};
    exchange.ExpImp(EXPIMP_IMPORT);
    ASSERT_EQ(catalogue.Items[1].description.trimmed(), "Peas");
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::Import);
    EXPECT_TRUE(undo.nextUndo()->written()) << "the import wrote the file";

    undo.undo();
    EXPECT_EQ(tablesDifference(catalogue, before.catalogue), "");
    // The import wrote Peas to the file itself and undo leaves the file alone, so here the two
    // must differ.
    EXPECT_NE(fileDifference(), "") << "undone in memory only";
    database.Changes("P", 0);
    EXPECT_EQ(fileDifference(), "");
    EXPECT_EQ(readFile(dbPath() + "M1"), sampleFile) << "the backup the import made stays";

    // The update above put the sample back in the file, so redoing the import leaves memory ahead
    // of the file again.
    undo.redo();
    EXPECT_EQ(catalogue.Items[1].description.trimmed(), "Peas");
    EXPECT_TRUE(state.tracking.DbChanged);
}

TEST_F(RebuildStepTest, AFailedImportThatEmptiedTheCatalogueIsUndoneToo) {
    const Whole before = whole();
    // The second line starts with neither T nor I, so the import fails after the old catalogue has
    // been cleared.
    writeFile(dataPath + "expimp", "T Dairy\r\nX not a kind\r\n");
    prompts.answers = {MsgAnswer::Yes};
    exchange.ExpImp(EXPIMP_IMPORT);
    ASSERT_EQ(catalogue.LastItem, 0);
    undo.undo();
    EXPECT_EQ(tablesDifference(catalogue, before.catalogue), "");
    database.Changes("P", 0);
    EXPECT_EQ(fileDifference(), "");
}

TEST_F(RebuildStepTest, AChangeOfViewIsUndoneBothWays) {
    const Whole types = whole();
    commands.singleTypeProcessing();
    ASSERT_TRUE(catalogue.SingleListMode);
    const Whole single = whole();
    commands.normalTypeItems();
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(undo.nextUndo()->name(), CatalogueStepName::ChangeView);

    // Two commands left two steps, so the kept states are met in reverse: first the single list,
    // then the types.
    undo.undo();
    EXPECT_EQ(differences(single), "");
    undo.undo();
    EXPECT_EQ(differences(types), "");
}

TEST_F(RebuildStepTest, TheStepsBeforeARebuildOrAFailedReloadAreKept) {
    writeAChange();
    prompts.answers = {MsgAnswer::Yes};
    formItem(2, REQ_DELETE); // Butter
    const Whole deleted = whole();
    // M1 is the backup that recover loads, so spoiling it makes the load fail after the user has
    // said yes.
    writeFile(dbPath() + "M1", "not a catalogue");
    recover(); // cannot load: no step, and the delete's step stays
    EXPECT_EQ(differences(deleted), "");
    ASSERT_EQ(undo.size(), 1u);

    commands.singleTypeProcessing();
    ASSERT_EQ(undo.size(), 2u);
    // The first undo takes back the change of view and the second the delete, whose step must
    // still fit the catalogue that the first one restored.
    undo.undo();
    undo.undo();
    EXPECT_EQ(catalogue.Items[2].description.trimmed(), "Butter");
}

// A rebuild keeps the used part of the catalogue before and after it; at the 16-bit capacity
// that is two copies of the single list.
TEST_F(RebuildStepTest, TheBytesOfARebuildAtTheCapacity) {
    catalogue.allocate(32767, 100, 50);
    const CatalogueSnapshot empty = CatalogueSnapshot::of(catalogue, state);
    // These fields hold the highest index in use, so 32766 stands for 32767 entries counting entry
    // 0, as 99 does for 100 types and 49 for 50 units.
    catalogue.LastItem = 32766;
    catalogue.LastType = 99;
    catalogue.LastUnit = 49;
    const CatalogueSnapshot full = CatalogueSnapshot::of(catalogue, state);
    // The step object itself plus the snapshot before and the snapshot after the rebuild.
    const std::size_t step = sizeof(CatalogueRebuildStep) + empty.bytes() + full.bytes();
    RecordProperty("rebuild", static_cast<int>(step));
    std::cout << "a rebuild into 32,767 entries: " << step << " bytes\n";
    EXPECT_EQ(full.bytes(),
              32767 * sizeof(ItemRec) + 100 * sizeof(TypeRec) + 50 * sizeof(UnitName));
}

} // namespace
} // namespace grocella::test
