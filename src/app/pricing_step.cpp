/*
 * Puts a flag in place through the callback, then undoes or redoes the recorded change on the
 * referenced list.
 */
#include "app/pricing_step.h"

#include <utility>

#include "shopping/shopping_list.h"

namespace grocella {

PricingStep::PricingStep(ShoppingList& list, ListChange change, bool after,
                         std::function<void(bool)> showPricing)
    : UndoStep(Name, {}), m_list(list), m_change(std::move(change)), m_after(after),
      m_showPricing(std::move(showPricing)) {}

void PricingStep::undo() {
    // Only the new flag is stored, its opposite being the old one: m_after true undoes to false.
    m_showPricing(!m_after);
    m_change.undo(m_list);
}

void PricingStep::redo() {
    m_showPricing(m_after);
    m_change.redo(m_list);
}

std::size_t PricingStep::bytes() const {
    return sizeof(PricingStep) + m_change.bytes();
}

} // namespace grocella
