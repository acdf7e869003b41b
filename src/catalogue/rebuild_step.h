#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "report/undo_stack.h"

namespace grocella {

// The whole catalogue in use and the database state that goes with it, as a rebuild (a
// reload, a recover, an import) replaces them. Only the used part of each table is kept.
struct CatalogueSnapshot {
    std::vector<ItemRec> items;  // 0 .. LastItem
    std::vector<TypeRec> types;  // 0 .. LastType
    std::vector<UnitName> units; // 0 .. LastUnit
    std::array<std::string, 2> MarketNames;
    std::int16_t LastItem = 0;
    std::int16_t LastType = -1;
    std::int16_t LastUnit = 0;
    std::int16_t CurItem = 0;
    std::int16_t CurType = 0;
    bool SingleListMode = false;
    ListCursor itemsView;
    ListCursor typesView;
    DbHeaderRec header;
    ChangeTracking tracking;
    bool DbBackedUp = false;
    bool LoadIncomplete = false;
    int ItemsWide = 0;
    std::uint32_t WriteCount = 0;

    static CatalogueSnapshot of(const Catalogue& catalogue, const DbState& state);
    std::size_t bytes() const;
};

// A rebuild of the catalogue as an undo step: it puts the whole catalogue back. When the
// database file was written since the catalogue it puts back was in place, everything is
// marked changed, so that the next update writes that catalogue; the backups made stay.
class CatalogueRebuildStep : public UndoStep {
public:
    CatalogueRebuildStep(Database& database, Catalogue& catalogue, DbState& state,
                         CatalogueSnapshot before, int name, std::string detail);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;
    bool written() const override;

private:
    void restore(const CatalogueSnapshot& snapshot);

    Database& m_database;
    Catalogue& m_catalogue;
    DbState& m_state;
    CatalogueSnapshot m_before;
    CatalogueSnapshot m_after;
    bool m_done = true;
};

// Keeps the catalogue as it was while a command rebuilds it, then pushes the rebuild as one
// step unless the command discarded it. The rebuild itself forgets no earlier step: undone,
// it leaves the catalogue as those steps left it. Without an undo stack it records nothing.
class CatalogueRebuildScope {
public:
    CatalogueRebuildScope(Database& database, Catalogue& catalogue, DbState& state, int name,
                          std::string detail = {});
    ~CatalogueRebuildScope();
    CatalogueRebuildScope(const CatalogueRebuildScope&) = delete;
    CatalogueRebuildScope& operator=(const CatalogueRebuildScope&) = delete;

    // The command left the catalogue as it was: there is no step.
    void discard() { m_discarded = true; }

private:
    Database& m_database;
    Catalogue& m_catalogue;
    DbState& m_state;
    UndoStack* m_undo;
    std::unique_ptr<CatalogueSnapshot> m_before; // nullptr when not recording
    int m_name;
    std::string m_detail;
    bool m_discarded = false;
};

} // namespace grocella
