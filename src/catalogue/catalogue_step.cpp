/*
 * Turns one catalogue command into an undo step and replays it in either direction.
 * CatalogueStepScope snapshots the state and points the maintenance's m_recording at its own edit
 * list; when the scope ends, the edits and both states go into a CatalogueStep on the undo stack.
 * undo and redo first replay the edits on Items, then restore sets the counts, types, cursors and
 * change marks and notifies the observer.
 */
#include "catalogue/catalogue_step.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "catalogue/catalogue_observer.h"
#include "catalogue/maintenance.h"

namespace grocella {

namespace {

// Merges the lambdas' call operators so that std::visit picks one by edit type. An edit type
// without a lambda does not compile.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

// Copies from the top down so that no entry is overwritten before it has moved. With LastItem 5
// and index 3, entries 5, 4 and 3 move to 6, 5 and 4, the end entry among them. In a full table
// the first at() throws before anything has changed.
void insertEntry(Catalogue& catalogue, int index, const ItemRec& entry) {
    for (int i = catalogue.LastItem; i >= index; --i)
        catalogue.Items.at(static_cast<std::size_t>(i + 1)) =
            catalogue.Items.at(static_cast<std::size_t>(i));
    catalogue.Items.at(static_cast<std::size_t>(index)) = entry;
    ++catalogue.LastItem;
}

// With LastItem 5 and index 3, entries 4 and 5 move to 3 and 4. Slot 5 keeps its old copy, but
// lies beyond the new LastItem.
void removeEntry(Catalogue& catalogue, int index) {
    for (int i = index; i < catalogue.LastItem; ++i)
        catalogue.Items.at(static_cast<std::size_t>(i)) =
            catalogue.Items.at(static_cast<std::size_t>(i + 1));
    --catalogue.LastItem;
}

void setEntry(Catalogue& catalogue, int index, const ItemRec& entry) {
    catalogue.Items.at(static_cast<std::size_t>(index)) = entry;
}

// The marks of both, so that an update writes every record either names.
ChangeTracking joined(const ChangeTracking& a, const ChangeTracking& b) {
    // Each range grows to span both: items 4 to 6 and 10 to 12 become 4 to 12. ChangeCount stays
    // that of a.
    ChangeTracking both = a;
    both.ItemChgLow = std::min(a.ItemChgLow, b.ItemChgLow);
    both.ItemChgHigh = std::max(a.ItemChgHigh, b.ItemChgHigh);
    both.TypeChgLow = std::min(a.TypeChgLow, b.TypeChgLow);
    both.TypeChgHigh = std::max(a.TypeChgHigh, b.TypeChgHigh);
    both.UnitChgLow = std::min(a.UnitChgLow, b.UnitChgLow);
    both.UnitChgHigh = std::max(a.UnitChgHigh, b.UnitChgHigh);
    // Without this flag the next update would report no changes and write nothing.
    both.DbChanged = true;
    return both;
}

} // namespace

CatalogueState CatalogueState::of(const Maintenance& maintenance) {
    const Catalogue& catalogue = maintenance.m_catalogue;
    CatalogueState state;
    // Only the types in use are copied; a LastType of -1 gives an empty list.
    state.types.assign(catalogue.Types.begin(),
                       catalogue.Types.begin() + std::max<int>(catalogue.LastType + 1, 0));
    state.LastItem = catalogue.LastItem;
    state.LastType = catalogue.LastType;
    state.CurItem = catalogue.CurItem;
    state.CurType = catalogue.CurType;
    state.itemsView = catalogue.itemsView;
    state.typesView = catalogue.typesView;
    state.headerItems = maintenance.m_state.header.items;
    state.headerTypes = maintenance.m_state.header.types;
    state.tracking = maintenance.m_state.tracking;
    state.WorkItem = maintenance.WorkItem;
    state.WorkType = maintenance.WorkType;
    state.MarkedItem = maintenance.MarkedItem;
    state.MarkedType = maintenance.MarkedType;
    return state;
}

// The after state is read from the maintenance here, so the command must be finished when the step
// is built.
CatalogueStep::CatalogueStep(Maintenance& maintenance, std::vector<ItemEdit::Any> edits,
                             CatalogueState before, int name, std::string detail)
    : UndoStep(name, std::move(detail)), m_maintenance(maintenance), m_edits(std::move(edits)),
      m_before(std::move(before)), m_after(CatalogueState::of(maintenance)),
      m_writeCount(maintenance.m_state.WriteCount) {}

void CatalogueStep::undo() {
    Catalogue& catalogue = m_maintenance.m_catalogue;
    // Each index is valid only for the list as it stood at that edit, so the last edit is reversed
    // first. After an insert at 3 and a removal at 5, the entry goes back in at 5 before 3 is
    // removed.
    for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit) {
        std::visit(
            Overloaded{
                [&](const ItemEdit::Inserted& e) { removeEntry(catalogue, e.index); },
                [&](const ItemEdit::Removed& e) { insertEntry(catalogue, e.index, e.entry); },
                [&](const ItemEdit::Changed& e) { setEntry(catalogue, e.index, e.before); },
            },
            *edit);
    }
    restore(m_before);
}

void CatalogueStep::redo() {
    Catalogue& catalogue = m_maintenance.m_catalogue;
    for (const ItemEdit::Any& edit : m_edits) {
        std::visit(
            Overloaded{
                [&](const ItemEdit::Inserted& e) { insertEntry(catalogue, e.index, e.entry); },
                [&](const ItemEdit::Removed& e) { removeEntry(catalogue, e.index); },
                [&](const ItemEdit::Changed& e) { setEntry(catalogue, e.index, e.after); },
            },
            edit);
    }
    restore(m_after);
}

// Runs after the edits are replayed, because insertEntry and removeEntry rely on the LastItem of
// the list they are changing.
void CatalogueStep::restore(const CatalogueState& state) {
    Catalogue& catalogue = m_maintenance.m_catalogue;
    DbState& db = m_maintenance.m_state;
    std::copy(state.types.begin(), state.types.end(), catalogue.Types.begin());
    catalogue.LastItem = state.LastItem;
    catalogue.LastType = state.LastType;
    catalogue.CurItem = state.CurItem;
    catalogue.CurType = state.CurType;
    catalogue.itemsView = state.itemsView;
    catalogue.typesView = state.typesView;
    db.header.items = state.headerItems;
    db.header.types = state.headerTypes;
    // After a database update the file no longer matches the marks of a single state, so the
    // current marks are joined with those of both. Otherwise the state's own marks are exact.
    db.tracking = written() ? joined(db.tracking, joined(m_before.tracking, m_after.tracking))
                            : state.tracking;
    // Set only after written() has been asked above; from here on it tells of updates since this
    // replay.
    m_writeCount = db.WriteCount;
    m_maintenance.WorkItem = state.WorkItem;
    m_maintenance.WorkType = state.WorkType;
    m_maintenance.MarkedItem = state.MarkedItem;
    m_maintenance.MarkedType = state.MarkedType;
    // notifyReset clears the undo stack unless the stack is replaying, so undo and redo have to
    // run within the stack's replay, or this step would be dropped with the rest.
    m_maintenance.m_database.notifyReset();
    if (CatalogueObserver* observer = m_maintenance.m_observer) {
        observer->itemsSelectionChanged(state.itemsView.selected);
        observer->itemsTopChanged(state.itemsView.top);
        observer->typesSelectionChanged(state.typesView.selected);
        observer->typesTopChanged(state.typesView.top);
    }
}

bool CatalogueStep::written() const {
    return m_maintenance.m_state.WriteCount != m_writeCount;
}

std::size_t CatalogueStep::bytes() const {
    return sizeof(CatalogueStep) + m_edits.capacity() * sizeof(ItemEdit::Any) + m_before.bytes() +
           m_after.bytes() + detail().capacity();
}

CatalogueStepScope::CatalogueStepScope(Maintenance& maintenance, int name, std::string detail)
    : m_maintenance(maintenance), m_name(name), m_detail(std::move(detail)) {
    // A scope opened inside a recording one leaves m_edits null, so its changes join the outer
    // command's single step.
    if (maintenance.m_undo && !maintenance.m_recording) {
        m_edits = std::make_unique<std::vector<ItemEdit::Any>>();
        m_before = CatalogueState::of(maintenance);
        maintenance.m_recording = m_edits.get();
    }
}

CatalogueStepScope::~CatalogueStepScope() {
    if (!m_edits)
        return;
    // The list dies with this scope, so the pointer is cleared before any return below.
    m_maintenance.m_recording = nullptr;
    // A type changed in its dialog changes no entry, only its type.
    if (m_edits->empty() && CatalogueState::of(m_maintenance).types == m_before.types)
        return;
    UndoStack& undo = *m_maintenance.m_undo;
    // An exception leaving a destructor would end the program, so a failed push is handled here.
    try {
        undo.push(std::make_unique<CatalogueStep>(
            m_maintenance, std::move(*m_edits), std::move(m_before), m_name, std::move(m_detail)));
    } catch (const std::exception&) {
        // Without room for the step the earlier steps no longer lead back to the catalogue.
        undo.clear();
    }
}

} // namespace grocella
