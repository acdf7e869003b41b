#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "report/undo_stack.h"

namespace grocella {

class Maintenance;

// The names of the catalogue commands' steps, as message numbers.
namespace CatalogueStepName {
inline constexpr int AddItem = 142;
inline constexpr int ChangeItem = 163;
inline constexpr int DeleteItem = 657;
inline constexpr int Move = 238; // an item or a type
inline constexpr int CopyItem = 659;
inline constexpr int AddType = 143;
inline constexpr int ChangeType = 164;
inline constexpr int DeleteType = 658;
inline constexpr int SortType = 247;
inline constexpr int ChangeView = 696; // the types' view or one list of all items
inline constexpr int Import = 698;
inline constexpr int Recover = 699;
inline constexpr int OpenDatabase = 705;
} // namespace CatalogueStepName

// One change of the single list's entries, with what it replaced.
namespace ItemEdit {
struct Inserted {
    int index;
    ItemRec entry;
};
struct Removed {
    int index;
    ItemRec entry;
};
struct Changed {
    int index;
    ItemRec before;
    ItemRec after;
};
using Any = std::variant<Inserted, Removed, Changed>;
} // namespace ItemEdit

// What a catalogue command changes besides the entries: the types, the counts, the current
// entry and type, the change marks the next database update writes, and the maintenance's work
// and marked entries.
struct CatalogueState {
    std::vector<TypeRec> types; // 0 .. LastType
    std::int16_t LastItem = 0;
    std::int16_t LastType = -1;
    std::int16_t CurItem = 0;
    std::int16_t CurType = 0;
    ListCursor itemsView;
    ListCursor typesView;
    std::int16_t headerItems = 0;
    std::int16_t headerTypes = 0;
    ChangeTracking tracking;
    ItemRec WorkItem;
    TypeRec WorkType;
    std::int16_t MarkedItem = 0;
    std::int16_t MarkedType = 0;

    static CatalogueState of(const Maintenance& maintenance);
    std::size_t bytes() const { return types.capacity() * sizeof(TypeRec); }
};

// A catalogue command (an item or type added or changed in its dialog, deleted or moved, an
// item copied and pasted, a type's items sorted) as an undo step. A
// database update since the step put its state in place leaves the change marks of both
// states pending when it puts the other back, so that the next update writes it.
class CatalogueStep : public UndoStep {
public:
    CatalogueStep(Maintenance& maintenance, std::vector<ItemEdit::Any> edits, CatalogueState before,
                  int name, std::string detail);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;
    bool written() const override;

private:
    void restore(const CatalogueState& state);

    Maintenance& m_maintenance;
    std::vector<ItemEdit::Any> m_edits;
    CatalogueState m_before;
    CatalogueState m_after;
    std::uint32_t m_writeCount;
};

// Records the entries a catalogue command changes from its construction to its end, then pushes
// them as one step unless nothing changed. Without an undo stack it records nothing.
class CatalogueStepScope {
public:
    CatalogueStepScope(Maintenance& maintenance, int name, std::string detail);
    ~CatalogueStepScope();
    CatalogueStepScope(const CatalogueStepScope&) = delete;
    CatalogueStepScope& operator=(const CatalogueStepScope&) = delete;

private:
    Maintenance& m_maintenance;
    std::unique_ptr<std::vector<ItemEdit::Any>> m_edits; // nullptr when not recording
    CatalogueState m_before;
    int m_name;
    std::string m_detail;
};

} // namespace grocella
