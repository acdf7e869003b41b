#pragma once

#include <functional>

#include "report/undo_stack.h"
#include "shopping/list_step.h"

namespace grocella {

class ShoppingList;

// A change of the current market as an undo step: the market and what the change did to the
// list's flags and total display. showMarket puts a market back in place with its name and
// the market selector.
class MarketStep : public UndoStep {
public:
    MarketStep(ShoppingList& list, ListChange change, int before, int after,
               std::function<void(int)> showMarket);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;

private:
    ShoppingList& m_list;
    ListChange m_change;
    int m_before;
    int m_after;
    std::function<void(int)> m_showMarket;
};

} // namespace grocella
