/*
 * Switches one setting either way, passing the old or new value to the callback before the
 * recorded change is applied to the list.
 */
#include "app/setting_step.h"

#include <utility>

#include "shopping/shopping_list.h"

namespace grocella {

// name goes straight to UndoStep, so one class can serve several settings.
SettingStep::SettingStep(int name, ShoppingList& list, ListChange change, int before, int after,
                         std::function<void(int)> show)
    : UndoStep(name, {}), m_list(list), m_change(std::move(change)), m_before(before),
      m_after(after), m_show(std::move(show)) {}

void SettingStep::undo() {
    m_show(m_before);
    m_change.undo(m_list);
}

void SettingStep::redo() {
    m_show(m_after);
    m_change.redo(m_list);
}

std::size_t SettingStep::bytes() const {
    return sizeof(SettingStep) + m_change.bytes();
}

} // namespace grocella
