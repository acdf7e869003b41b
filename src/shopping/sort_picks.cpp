/*
 * Puts the shopping list in aisle order for the current market and reports the result by sound and
 * hint. SortPicks() wraps the work so that a standard exception ends as a failure report instead
 * of reaching the caller.
 */
#include <string>

#include "catalogue/catalogue.h"
#include "platform/busy_pointer.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/aisle_order.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

// Clears the busy pointer in its destructor, so it is reset even when the sorting throws.
class BusyScope {
public:
    explicit BusyScope(BusyPointer& pointer) : m_pointer(pointer) { m_pointer.setBusy(true); }
    ~BusyScope() { m_pointer.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyPointer& m_pointer;
};

} // namespace

void Picking::SortPicks() {
    try {
        sortPicks();
    } catch (const std::exception& error) {
        reportFailure("SORT PICKS", error);
    }
}

void Picking::sortPicks() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(98));
        return;
    }
    ListStepScope step(m_list, ListStepName::Sort);
    // Fewer than two lines have no order to change, so ListChanged stays as it was, yet the list
    // still counts as sorted.
    if (m_list.size() >= 2) {
        const BusyScope busy(m_pointer);
        m_list.reorder(aisleOrder(m_list.lines(), m_settings.CurMarket));
        m_list.ListChanged = true;
    }
    m_list.ListSorted = true;
    m_sounds.SoundEvent(SoundEv::Ok);
    m_reporter.HINT(m_reporter.MsgText(118) +
                    m_catalogue.MarketNames.at(static_cast<std::size_t>(m_settings.CurMarket)));
}

} // namespace grocella
