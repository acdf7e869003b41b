#include "shopping/aisle_order.h"

#include <algorithm>
#include <utility>

#include "platform/text_case.h"
#include "shopping/pick_line.h"

namespace grocella {

namespace {

// The key an entry sorts by: the market's aisle at offset 3, the entry from its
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

} // namespace

std::vector<int> aisleOrder(const std::vector<std::string>& lines, int market) {
    std::vector<std::pair<std::string, int>> keys; // each key with its entry's index
    keys.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(sortKey(lines[i], market), static_cast<int>(i));
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return lessIgnoringCase(a.first, b.first);
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const auto& keyed : keys)
        order.push_back(keyed.second);
    return order;
}

std::vector<std::string> inAisleOrder(const std::vector<std::string>& lines, int market) {
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const int index : aisleOrder(lines, market))
        sorted.push_back(lines[static_cast<std::size_t>(index)]);
    return sorted;
}

} // namespace grocella
