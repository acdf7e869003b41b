#pragma once

// Invariants of a catalogue's tables, shared by the harnesses that build one.

#include <cstddef>

#include "catalogue/catalogue.h"
#include "fuzz_support.h"

namespace grocella::fuzz {

inline const ItemRec& entry(const Catalogue& catalogue, int index) {
    check(index >= 0 && index < static_cast<int>(catalogue.Items.size()));
    return catalogue.Items[static_cast<std::size_t>(index)];
}

// Holds after every load or import, whatever its result.
inline void checkBounds(const Catalogue& catalogue) {
    check(catalogue.LastItem >= 0 && catalogue.LastItem <= catalogue.MaxItems);
    check(catalogue.LastType >= -1 && catalogue.LastType <= catalogue.MaxTypes);
    check(catalogue.LastUnit >= 0 && catalogue.LastUnit <= catalogue.MaxUnits);
    check(entry(catalogue, catalogue.LastItem).kind == ItemKind::End);
}

// The list of a catalogue with types: each type's header entry followed by its items, the
// types in list order.
inline void checkNormalList(const Catalogue& catalogue) {
    int headers = 0;
    for (int i = 0; i < catalogue.LastItem; ++i) {
        const char kind = entry(catalogue, i).kind;
        check(kind == ItemKind::Item || kind == ItemKind::TypeHeader);
        headers += kind == ItemKind::TypeHeader ? 1 : 0;
    }
    check(headers == catalogue.LastType + 1);

    int nextHeader = 0;
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const TypeRec& type = catalogue.Types[static_cast<std::size_t>(t)];
        check(type.first - 1 == nextHeader);
        check(entry(catalogue, type.first - 1).kind == ItemKind::TypeHeader);
        check(entry(catalogue, type.first - 1).description == type.description);
        nextHeader = type.first;
        if (type.last != 0) {
            check(type.last >= type.first && type.last < catalogue.LastItem);
            for (int i = type.first; i <= type.last; ++i)
                check(entry(catalogue, i).kind == ItemKind::Item);
            nextHeader = type.last + 1;
        }
    }
    check(nextHeader == catalogue.LastItem);
}

// The list of a clean single-list load: the list header, then only items, each group
// starting at an item.
inline void checkSingleList(const Catalogue& catalogue) {
    check(catalogue.LastItem >= 1);
    check(entry(catalogue, 0).kind == ItemKind::ListHeader);
    for (int i = 1; i < catalogue.LastItem; ++i)
        check(entry(catalogue, i).kind == ItemKind::Item);
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const int first = catalogue.Types[static_cast<std::size_t>(t)].first - 1;
        check(first >= 1 && first < catalogue.LastItem);
    }
}

// The used parts of the tables are the same.
inline void checkSameTables(const Catalogue& a, const Catalogue& b) {
    check(a.LastItem == b.LastItem && a.LastType == b.LastType && a.LastUnit == b.LastUnit);
    for (int i = 0; i <= a.LastItem; ++i)
        check(entry(a, i) == entry(b, i));
    for (int t = 0; t <= a.LastType; ++t)
        check(a.Types[static_cast<std::size_t>(t)] == b.Types[static_cast<std::size_t>(t)]);
    for (int u = 0; u <= a.LastUnit; ++u)
        check(a.Units[static_cast<std::size_t>(u)] == b.Units[static_cast<std::size_t>(u)]);
    check(a.MarketNames == b.MarketNames);
}

} // namespace grocella::fuzz
