/*
 * Moves the market and the list together: undo and redo both show a market through the callback
 * first, then replay the recorded change on the list.
 */
#include "app/market_step.h"

#include <utility>

#include "shopping/shopping_list.h"

namespace grocella {

// The list is held by reference and must outlive the step.
MarketStep::MarketStep(ShoppingList& list, ListChange change, int before, int after,
                       std::function<void(int)> showMarket)
    : UndoStep(ListStepName::Market, {}), m_list(list), m_change(std::move(change)),
      m_before(before), m_after(after), m_showMarket(std::move(showMarket)) {}

void MarketStep::undo() {
    m_showMarket(m_before);
    m_change.undo(m_list);
}

void MarketStep::redo() {
    m_showMarket(m_after);
    m_change.redo(m_list);
}

std::size_t MarketStep::bytes() const {
    return sizeof(MarketStep) + m_change.bytes();
}

} // namespace grocella
