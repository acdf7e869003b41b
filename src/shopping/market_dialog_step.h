#pragma once

#include <cstdint>

#include "report/undo_stack.h"
#include "shopping/list_step.h"
#include "shopping/market_dialog.h"

namespace grocella {

// Ok of the market dialog as an undo step: the current market, the markets' names with the
// change marks a rename left for the next database update, and what the change did to the
// list's sorted flag and totals.
class MarketDialogStep : public UndoStep {
public:
    static constexpr int Name = 276;

    // Takes the state after Ok from the dialog.
    MarketDialogStep(MarketDialog& dialog, ShoppingList& list, ListChange change,
                     MarketChoice before);

    void undo() override;
    void redo() override;
    std::size_t bytes() const override;
    bool written() const override;

private:
    void restore(const MarketChoice& choice, const MarketChoice& other);

    MarketDialog& m_dialog;
    ShoppingList& m_list;
    ListChange m_change;
    MarketChoice m_before;
    MarketChoice m_after;
    std::uint32_t m_writeCount;
};

} // namespace grocella
