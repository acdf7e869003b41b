#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/busy_pointer.h"
#include "platform/text_case.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/pick_line.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

// The key an entry sorts by: the current market's aisle at offset 3, the entry from its
// description on at offset 7, and its quantity at the end, so that entries order by aisle,
// then description, comment and the remaining fields, and last by quantity. The key only
// orders the entries: each comes back from the sort with its text as it was.
constexpr std::size_t SortKeyLength = 94;
constexpr std::size_t KeyAisle = 3;
constexpr std::size_t KeyBody = 7;
constexpr std::size_t BodyLength = 81;
constexpr std::size_t KeyQuantity = 88;

std::string sortKey(const std::string& line, int market) {
    std::string key(SortKeyLength, ' ');
    const std::string aisle = pickField(line, PickField::aisle(market));
    key.replace(KeyAisle, aisle.size(), aisle);
    // A line of another length is keyed on its last 81 and its first 6 characters.
    const std::size_t body = std::min(line.size(), BodyLength);
    key.replace(KeyBody, body, line, line.size() - body, body);
    const std::size_t quantity = std::min(line.size(), PickField::Quantity.width);
    key.replace(KeyQuantity, quantity, line, 0, quantity);
    return key;
}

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
    if (m_list.size() >= 2) {
        const BusyScope busy(m_pointer);
        const std::vector<std::string>& lines = m_list.lines();
        std::vector<std::pair<std::string, std::size_t>> keys; // each key with its entry's index
        keys.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            keys.emplace_back(sortKey(lines[i], m_settings.CurMarket), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
            return lessIgnoringCase(a.first, b.first);
        });
        std::vector<int> order;
        order.reserve(keys.size());
        for (const auto& keyed : keys)
            order.push_back(static_cast<int>(keyed.second));
        m_list.reorder(order);
        m_list.ListChanged = true;
    }
    m_list.ListSorted = true;
    m_sounds.SoundEvent(SoundEv::Ok);
    m_reporter.HINT(m_reporter.MsgText(118) +
                    m_catalogue.MarketNames.at(static_cast<std::size_t>(m_settings.CurMarket)));
}

} // namespace grocella
