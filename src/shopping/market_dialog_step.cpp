/*
 * Undoes and redoes an Ok of the market dialog by swapping two saved choices, one handed in and
 * one read from the dialog on construction, so the step must be built after Ok has taken effect.
 */
#include "shopping/market_dialog_step.h"

#include <utility>

namespace grocella {

MarketDialogStep::MarketDialogStep(MarketDialog& dialog, ShoppingList& list, ListChange change,
                                   MarketChoice before)
    : UndoStep(Name, dialog.choice().shownName), m_dialog(dialog), m_list(list),
      m_change(std::move(change)), m_before(std::move(before)), m_after(dialog.choice()),
      m_writeCount(dialog.database().writeCount()) {}

void MarketDialogStep::undo() {
    restore(m_before, m_after);
    m_change.undo(m_list);
}

void MarketDialogStep::redo() {
    restore(m_after, m_before);
    m_change.redo(m_list);
}

void MarketDialogStep::restore(const MarketChoice& choice, const MarketChoice& other) {
    // The saved change marks count only while no write has happened since the last count. The
    // count is read again afterwards, so the next undo or redo is measured from this one.
    m_dialog.restore(choice, other, m_dialog.database().writeCount() == m_writeCount);
    m_writeCount = m_dialog.database().writeCount();
}

bool MarketDialogStep::written() const {
    // Only the names reach the catalogue's file.
    return m_before.names != m_after.names && m_dialog.database().writeCount() != m_writeCount;
}

std::size_t MarketDialogStep::bytes() const {
    return sizeof(MarketDialogStep) + m_change.bytes();
}

} // namespace grocella
