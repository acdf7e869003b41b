#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/price_text.h"
#include "report/undo_stack.h"

namespace grocella {

class ShoppingList;

// The names of the list's steps, as message numbers.
namespace ListStepName {
inline constexpr int Pick = 642;
inline constexpr int Remove = 643;
inline constexpr int Edit = 644;
inline constexpr int Sort = 645;
inline constexpr int New = 646;
inline constexpr int Fetch = 647;
inline constexpr int Merge = 648;
inline constexpr int Market = 649;
} // namespace ListStepName

// One change of the list's lines, with what it replaced.
namespace ListEdit {
struct Inserted {
    int index;
    std::string line;
};
struct Removed {
    int index;
    std::string line;
};
struct Replaced {
    int index;
    std::string before;
    std::string after;
};
// The same lines in another order (a sort): line i came from order[i].
struct Reordered {
    std::vector<int> order;
};
// The lines as a whole (a new list, a fetch).
struct Reassigned {
    std::vector<std::string> before;
    std::vector<std::string> after;
};
using Any = std::variant<Inserted, Removed, Replaced, Reordered, Reassigned>;
} // namespace ListEdit

// The list's values besides its lines that a command changes and an undo gives back.
struct ListState {
    bool ListChanged = false;
    bool ListSorted = false;
    bool CommentMode = false;
    Amount TotalMkt1 = 0;
    Amount TotalMkt2 = 0;
    std::string totalText;
    ListCursor view;

    static ListState of(const ShoppingList& list);
    // Puts the state back, each window hearing of what it shows.
    void restore(ShoppingList& list) const;
    friend bool operator==(const ListState&, const ListState&) = default;
};

// The edits one command made to the list and its state before and after them.
class ListChange {
public:
    explicit ListChange(const ShoppingList& list) : m_before(ListState::of(list)) {}

    void add(ListEdit::Any edit) { m_edits.push_back(std::move(edit)); }
    // Takes the state after the command; false when the command changed nothing.
    bool finish(const ShoppingList& list);

    void undo(ShoppingList& list) const;
    void redo(ShoppingList& list) const;
    std::size_t bytes() const;

private:
    std::vector<ListEdit::Any> m_edits;
    ListState m_before;
    ListState m_after;
};

// A command of the shopping list as a step of the undo stack. A list saved since the step's
// state was put in place is marked changed when the step puts the other state back, so that
// the next save writes it.
class ListStep : public UndoStep {
public:
    ListStep(ShoppingList& list, ListChange change, int name, std::string detail);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;
    bool written() const override;

private:
    void markIfSaved();

    ShoppingList& m_list;
    ListChange m_change;
    std::uint32_t m_saveCount;
};

// Records what a command does to the list from its construction to its end, then pushes it
// as one step, unless it changed nothing. Inside a command that already records, a scope
// adds to that command's step. Without an undo stack it records nothing.
class ListStepScope {
public:
    // Makes the step of a command whose change reaches beyond the list; without one the step
    // is a ListStep.
    using StepMaker =
        std::function<std::unique_ptr<UndoStep>(ListChange change, int name, std::string detail)>;

    ListStepScope(ShoppingList& list, int name, std::string detail = {}, StepMaker maker = {});
    ~ListStepScope();
    ListStepScope(const ListStepScope&) = delete;
    ListStepScope& operator=(const ListStepScope&) = delete;

    // What the step acted on, when it is known only later ("Lettuce").
    void setDetail(std::string detail) { m_detail = std::move(detail); }
    // The command was cancelled: what it changed so far is no step.
    void discard();

private:
    ShoppingList& m_list;
    std::unique_ptr<ListChange> m_change; // nullptr when this scope does not record
    int m_name;
    std::string m_detail;
    StepMaker m_maker;
};

} // namespace grocella
