/*
 * Makes a rebuild of the whole catalogue undoable by keeping a copy from before and one from
 * after. CatalogueRebuildScope surrounds the rebuild: it takes the first copy and detaches the
 * undo stack, and its destructor attaches the stack again and pushes a CatalogueRebuildStep, which
 * takes the second copy. Undo and redo put one of the copies back, and WriteCount tells whether
 * the file still matches it.
 */
#include "catalogue/rebuild_step.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace grocella {

namespace {

// last is an index, so last 4 copies five elements and last -1 none. The clamp keeps the end
// inside the table.
template <class T> std::vector<T> usedPart(const std::vector<T>& table, int last) {
    const auto end = table.begin() + std::clamp(last + 1, 0, static_cast<int>(table.size()));
    return {table.begin(), end};
}

// Leaves the table's length and remaining elements alone. The table must be at least as long as
// used, since std::copy does not grow it.
template <class T> void putBack(std::vector<T>& table, const std::vector<T>& used) {
    std::copy(used.begin(), used.end(), table.begin());
}

} // namespace

CatalogueSnapshot CatalogueSnapshot::of(const Catalogue& catalogue, const DbState& state) {
    CatalogueSnapshot snapshot;
    snapshot.items = usedPart(catalogue.Items, catalogue.LastItem);
    snapshot.types = usedPart(catalogue.Types, catalogue.LastType);
    snapshot.units = usedPart(catalogue.Units, catalogue.LastUnit);
    snapshot.MarketNames = catalogue.MarketNames;
    snapshot.LastItem = catalogue.LastItem;
    snapshot.LastType = catalogue.LastType;
    snapshot.LastUnit = catalogue.LastUnit;
    snapshot.CurItem = catalogue.CurItem;
    snapshot.CurType = catalogue.CurType;
    snapshot.SingleListMode = catalogue.SingleListMode;
    snapshot.itemsView = catalogue.itemsView;
    snapshot.typesView = catalogue.typesView;
    snapshot.header = state.header;
    snapshot.tracking = state.tracking;
    snapshot.DbBackedUp = state.DbBackedUp;
    snapshot.LoadIncomplete = state.LoadIncomplete;
    snapshot.ItemsWide = state.ItemsWide;
    snapshot.WriteCount = state.WriteCount;
    return snapshot;
}

// Counts the heap memory of the tables; the struct itself is part of the step's own size.
std::size_t CatalogueSnapshot::bytes() const {
    return items.capacity() * sizeof(ItemRec) + types.capacity() * sizeof(TypeRec) +
           units.capacity() * sizeof(UnitName);
}

// Must be constructed once the rebuild is complete, because m_after is copied from the live
// catalogue here.
CatalogueRebuildStep::CatalogueRebuildStep(Database& database, Catalogue& catalogue,
                                           DbState& state, CatalogueSnapshot before, int name,
                                           std::string detail)
    : UndoStep(name, std::move(detail)), m_database(database), m_catalogue(catalogue),
      m_state(state), m_before(std::move(before)),
      m_after(CatalogueSnapshot::of(catalogue, state)) {}

void CatalogueRebuildStep::undo() {
    restore(m_before);
    m_done = false;
}

void CatalogueRebuildStep::redo() {
    restore(m_after);
    m_done = true;
}

// If m_before has count 4 and the file was written once since, the count is 5, and this returns
// true while m_done is set.
bool CatalogueRebuildStep::written() const {
    // Whether the file no longer holds the catalogue that undo or redo would put back.
    return m_state.WriteCount != (m_done ? m_before : m_after).WriteCount;
}

void CatalogueRebuildStep::restore(const CatalogueSnapshot& snapshot) {
    // WriteCount itself is not put back, because a restore does not reverse writes to the file.
    const bool fileHolds = m_state.WriteCount == snapshot.WriteCount;
    Catalogue& catalogue = m_catalogue;
    putBack(catalogue.Items, snapshot.items);
    putBack(catalogue.Types, snapshot.types);
    putBack(catalogue.Units, snapshot.units);
    catalogue.MarketNames = snapshot.MarketNames;
    catalogue.LastItem = snapshot.LastItem;
    catalogue.LastType = snapshot.LastType;
    catalogue.LastUnit = snapshot.LastUnit;
    catalogue.CurItem = snapshot.CurItem;
    catalogue.CurType = snapshot.CurType;
    catalogue.SingleListMode = snapshot.SingleListMode;
    catalogue.itemsView = snapshot.itemsView;
    catalogue.typesView = snapshot.typesView;
    m_state.header = snapshot.header;
    m_state.LoadIncomplete = snapshot.LoadIncomplete;
    m_state.ItemsWide = snapshot.ItemsWide;
    m_state.tracking = snapshot.tracking;
    if (fileHolds) {
        m_state.DbBackedUp = snapshot.DbBackedUp;
    } else if (!catalogue.SingleListMode) {
        // The file holds another catalogue: the next update writes every record of this one,
        // without rotating the backups again over the one the file holds now.
        m_database.Changes("I", 0);
        m_database.Changes("I", catalogue.LastItem);
        m_database.Changes("U", catalogue.LastUnit);
    }
    // Comes last, so that whoever hears of the reset finds tables, indexes and state complete.
    m_database.notifyReset();
}

std::size_t CatalogueRebuildStep::bytes() const {
    return sizeof(CatalogueRebuildStep) + m_before.bytes() + m_after.bytes() +
           detail().capacity();
}

CatalogueRebuildScope::CatalogueRebuildScope(Database& database, Catalogue& catalogue,
                                             DbState& state, int name, std::string detail)
    : m_database(database), m_catalogue(catalogue), m_state(state),
      m_undo(database.undoStack()), m_name(name), m_detail(std::move(detail)) {
    // The empty m_before then makes the destructor do nothing.
    if (!m_undo || m_undo->replaying())
        return;
    // Copied before the stack is detached: if copying throws, the destructor does not run and
    // could not attach the stack again.
    m_before = std::make_unique<CatalogueSnapshot>(CatalogueSnapshot::of(catalogue, state));
    // The rebuild's own load and notices would forget the steps.
    database.setUndoStack(nullptr);
}

CatalogueRebuildScope::~CatalogueRebuildScope() {
    if (!m_before)
        return;
    // Attached again even for a discarded rebuild, which pushes no step.
    m_database.setUndoStack(m_undo);
    if (m_discarded)
        return;
    // An exception must not leave a destructor. Without this step the earlier ones no longer fit
    // the rebuilt catalogue, so they are dropped.
    try {
        m_undo->push(std::make_unique<CatalogueRebuildStep>(m_database, m_catalogue, m_state,
                                                            std::move(*m_before), m_name,
                                                            std::move(m_detail)));
    } catch (const std::exception&) {
        m_undo->clear();
    }
}

} // namespace grocella
