#pragma once

#include <functional>

#include "report/undo_stack.h"
#include "shopping/list_step.h"

namespace grocella {

class ShoppingList;

// A setting the list depends on (the current market, Use Prices) changed as an undo step: its
// value before and after, and what the change did to the list's flags, totals and total display.
// show puts a value back in place with what shows it (the market's name and selector, the cost
// display and the menu's check mark).
class SettingStep : public UndoStep {
public:
    SettingStep(int name, ShoppingList& list, ListChange change, int before, int after,
                std::function<void(int)> show);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;

private:
    ShoppingList& m_list;
    ListChange m_change;
    int m_before;
    int m_after;
    std::function<void(int)> m_show;
};

} // namespace grocella
