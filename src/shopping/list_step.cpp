/*
 * Records the edits a command makes to the shopping list and turns them into an undo step. A
 * ListStepScope hands the list a ListChange to fill while the command runs; when the scope ends,
 * the change goes to the undo stack as one step. Undo plays the edits backwards and redo plays
 * them forwards, each then putting back the values kept beside the lines.
 */
#include "shopping/list_step.h"

#include <exception>

#include "shopping/shopping_list.h"

namespace grocella {

namespace {

std::size_t heapBytes(const std::string& text) {
    // A short text lives inside the string object itself.
    const auto* object = reinterpret_cast<const char*>(&text);
    // When the characters lie inside the object, its sizeof already counts them; otherwise the
    // buffer is the capacity plus one for the closing zero.
    const bool inside = text.data() >= object && text.data() < object + sizeof(std::string);
    return inside ? 0 : text.capacity() + 1;
}

std::size_t heapBytes(const std::vector<std::string>& lines) {
    std::size_t total = lines.capacity() * sizeof(std::string);
    for (const std::string& line : lines)
        total += heapBytes(line);
    return total;
}

// The order that takes lines put in order back to where they were.
std::vector<int> inverse(const std::vector<int>& order) {
    // With order {2, 0, 1}, lines A B C became C A B; the result {1, 2, 0} takes them back to A B
    // C.
    std::vector<int> back(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        back.at(static_cast<std::size_t>(order[i])) = static_cast<int>(i);
    return back;
}

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

} // namespace

ListState ListState::of(const ShoppingList& list) {
    return {list.ListChanged, list.ListSorted,  list.CommentMode, list.TotalMkt1,
            list.TotalMkt2,   list.totalText(), list.view()};
}

void ListState::restore(ShoppingList& list) const {
    list.ListChanged = ListChanged;
    list.ListSorted = ListSorted;
    list.CommentMode = CommentMode;
    list.TotalMkt1 = TotalMkt1;
    list.TotalMkt2 = TotalMkt2;
    if (list.totalText() != totalText)
        list.showTotal(totalText);
    list.select(view.selected);
    list.setTop(view.top);
}

bool ListChange::finish(const ShoppingList& list) {
    m_after = ListState::of(list);
    // The state includes the view, so a command that just moved the selection still counts as a
    // step.
    return !m_edits.empty() || !(m_after == m_before);
}

void ListChange::undo(ShoppingList& list) const {
    // An edit's index fits the list as it stood at that moment, so undo must run last to first.
    // Removing row 2 and then row 0 of A B C D leaves B D; putting A back at 0 and then C at 2
    // gives A B C D, while the other order would give A B D C.
    for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit) {
        std::visit(Overloaded{
                       [&](const ListEdit::Inserted& e) { list.remove(e.index); },
                       [&](const ListEdit::Removed& e) { list.insert(e.index, e.line); },
                       [&](const ListEdit::Replaced& e) { list.replace(e.index, e.before); },
                       [&](const ListEdit::Reordered& e) { list.reorder(inverse(e.order)); },
                       [&](const ListEdit::Reassigned& e) { list.replaceAll(e.before); },
                   },
                   *edit);
    }
    m_before.restore(list);
}

void ListChange::redo(ShoppingList& list) const {
    for (const ListEdit::Any& edit : m_edits) {
        std::visit(Overloaded{
                       [&](const ListEdit::Inserted& e) { list.insert(e.index, e.line); },
                       [&](const ListEdit::Removed& e) { list.remove(e.index); },
                       [&](const ListEdit::Replaced& e) { list.replace(e.index, e.after); },
                       [&](const ListEdit::Reordered& e) { list.reorder(e.order); },
                       [&](const ListEdit::Reassigned& e) { list.replaceAll(e.after); },
                   },
                   edit);
    }
    m_after.restore(list);
}

std::size_t ListChange::bytes() const {
    std::size_t total = m_edits.capacity() * sizeof(ListEdit::Any) + heapBytes(m_before.totalText) +
                        heapBytes(m_after.totalText);
    for (const ListEdit::Any& edit : m_edits) {
        total += std::visit(
            Overloaded{
                [](const ListEdit::Inserted& e) { return heapBytes(e.line); },
                [](const ListEdit::Removed& e) { return heapBytes(e.line); },
                [](const ListEdit::Replaced& e) {
                    return heapBytes(e.before) + heapBytes(e.after);
                },
                [](const ListEdit::Reordered& e) { return e.order.capacity() * sizeof(int); },
                [](const ListEdit::Reassigned& e) {
                    return heapBytes(e.before) + heapBytes(e.after);
                },
            },
            edit);
    }
    return total;
}

ListStep::ListStep(ShoppingList& list, ListChange change, int name, std::string detail)
    : UndoStep(name, std::move(detail)), m_list(list), m_change(std::move(change)),
      m_saveCount(list.SaveCount) {}

void ListStep::undo() {
    m_change.undo(m_list);
    markIfSaved();
}

void ListStep::redo() {
    m_change.redo(m_list);
    markIfSaved();
}

bool ListStep::written() const {
    return m_list.SaveCount != m_saveCount;
}

void ListStep::markIfSaved() {
    // A save since the count was noted means the file holds the state just left, while the
    // restored flag may say unchanged. Pick, save, undo: the flag from before the pick can be
    // false, yet the file still has the pick. Noting the new count prepares the next undo or redo.
    if (m_list.SaveCount != m_saveCount)
        m_list.ListChanged = true;
    m_saveCount = m_list.SaveCount;
}

std::size_t ListStep::bytes() const {
    return sizeof(ListStep) + m_change.bytes() + heapBytes(detail());
}

ListStepScope::ListStepScope(ShoppingList& list, int name, std::string detail, StepMaker maker)
    : m_list(list), m_name(name), m_detail(std::move(detail)), m_maker(std::move(maker)) {
    // Without an undo stack, or inside a scope that already records, m_change stays null and the
    // destructor pushes nothing.
    if (list.undoStack() && !list.recording()) {
        m_change = std::make_unique<ListChange>(list);
        list.setRecording(m_change.get());
    }
}

// The edits already made to the list stay; just their record is dropped.
void ListStepScope::discard() {
    if (m_change)
        m_list.setRecording(nullptr);
    m_change.reset();
}

ListStepScope::~ListStepScope() {
    if (!m_change)
        return;
    // Recording stops first, so the list no longer points at the change when it is moved into the
    // step.
    m_list.setRecording(nullptr);
    if (!m_change->finish(m_list))
        return;
    UndoStack& undo = *m_list.undoStack();
    // An exception must not leave a destructor, as that would end the program.
    try {
        undo.push(m_maker ? m_maker(std::move(*m_change), m_name, std::move(m_detail))
                          : std::make_unique<ListStep>(m_list, std::move(*m_change), m_name,
                                                       std::move(m_detail)));
    } catch (const std::exception&) {
        // Without room for the step the earlier steps no longer lead back to the list as it is.
        undo.clear();
    }
}

} // namespace grocella
