#pragma once

#include <functional>

#include "report/undo_stack.h"
#include "shopping/list_step.h"

namespace grocella {

class ShoppingList;

// Use Prices turned on or off as an undo step: the flag and what turning it on did to the
// list's totals and total display. showPricing puts a flag back in place with the cost display
// and the menu's check mark.
class PricingStep : public UndoStep {
public:
    static constexpr int Name = 697;

    PricingStep(ShoppingList& list, ListChange change, bool after,
                std::function<void(bool)> showPricing);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;

private:
    ShoppingList& m_list;
    ListChange m_change;
    bool m_after;
    std::function<void(bool)> m_showPricing;
};

} // namespace grocella
