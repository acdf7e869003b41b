/*
 * Keeps the list's lines and view state and tells the observer about changes once they are made.
 * An edit of the lines first asks recordsEdits(): with a step open the edit is recorded while the
 * old lines are still there, otherwise the undo stack may be cleared. Line notices go out before
 * the notice of a selection that moved with its line.
 */
#include "shopping/shopping_list.h"

#include <utility>

#include "report/undo_stack.h"

namespace grocella {

void ShoppingList::append(std::string line) {
    insert(size(), std::move(line));
}

void ShoppingList::insert(int index, std::string line) {
    if (recordsEdits())
        record(ListEdit::Inserted{index, line});
    m_lines.insert(m_lines.begin() + index, std::move(line));
    if (m_observer)
        m_observer->picksInserted(index);
    if (m_view.selected >= index) {
        ++m_view.selected;
        notifySelection();
    }
}

void ShoppingList::replace(int index, std::string line) {
    if (recordsEdits())
        record(ListEdit::Replaced{index, this->line(index), line});
    m_lines.at(static_cast<std::size_t>(index)) = std::move(line);
    if (m_observer)
        m_observer->picksChanged(index, index);
}

void ShoppingList::replaceAll(std::vector<std::string> lines) {
    // assign() records for itself, so this branch leaves before recordsEdits() and the edit is
    // recorded once.
    if (lines.size() != m_lines.size()) {
        assign(std::move(lines));
        return;
    }
    if (recordsEdits())
        record(ListEdit::Reassigned{m_lines, lines});
    m_lines = std::move(lines);
    if (m_observer && !m_lines.empty())
        m_observer->picksChanged(0, size() - 1);
}

void ShoppingList::reorder(const std::vector<int>& order) {
    if (recordsEdits())
        record(ListEdit::Reordered{order});
    std::vector<std::string> lines;
    lines.reserve(order.size());
    // Texts are moved out one by one, so order must name each line exactly once: a line left out
    // is lost, and a repeated index finds a text already moved away.
    for (const int from : order)
        lines.push_back(std::move(m_lines.at(static_cast<std::size_t>(from))));
    m_lines = std::move(lines);
    if (m_observer && !m_lines.empty())
        m_observer->picksChanged(0, size() - 1);
}

void ShoppingList::remove(int index) {
    if (recordsEdits())
        record(ListEdit::Removed{index, line(index)});
    m_lines.erase(m_lines.begin() + index);
    if (m_observer)
        m_observer->picksRemoved(index);
    if (m_view.selected >= index) {
        m_view.selected = m_view.selected == index ? -1 : m_view.selected - 1;
        notifySelection();
    }
}

void ShoppingList::assign(std::vector<std::string> lines) {
    if (recordsEdits())
        record(ListEdit::Reassigned{m_lines, lines});
    m_lines = std::move(lines);
    m_view = {};
    if (m_observer) {
        m_observer->picksReset();
        m_observer->picksSelectionChanged(-1);
        m_observer->picksTopChanged(0);
    }
}

void ShoppingList::select(int index) {
    m_view.selected = index;
    notifySelection();
}

void ShoppingList::setTop(int index) {
    m_view.top = index;
    if (m_observer)
        m_observer->picksTopChanged(index);
}

void ShoppingList::showTotal(std::string text) {
    m_totalText = std::move(text);
    if (m_observer)
        m_observer->totalShown(m_totalText);
}

bool ShoppingList::recordsEdits() {
    if (m_recording)
        return true;
    // While the stack replays a step, the edits come from the stack itself and must not clear it.
    if (m_undo && !m_undo->replaying())
        m_undo->clear();
    return false;
}

void ShoppingList::record(ListEdit::Any edit) {
    m_recording->add(std::move(edit));
}

void ShoppingList::notifySelection() {
    if (m_observer)
        m_observer->picksSelectionChanged(m_view.selected);
}

} // namespace grocella
