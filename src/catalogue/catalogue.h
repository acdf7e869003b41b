#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fixed_text.h"

namespace grocella {

// Kinds of the entries of the single list.
namespace ItemKind {
inline constexpr char Item = 'I';
inline constexpr char TypeHeader = 'T';
inline constexpr char ListHeader = 'H'; // single-list mode only
inline constexpr char End = 'E';
} // namespace ItemKind

// One entry of the single list: a type header entry, an item, the single-list header or the
// end entry.
struct ItemRec {
    char kind = ItemKind::End;
    FixedText<30> description;
    FixedText<4> abbreviation; // the type's abbreviation when the item was added
    std::int16_t aislea = 0;   // aisle in market 1
    std::int16_t aisleb = 0;   // aisle in market 2
    std::int16_t unit = 0;     // index into Units; 0 no unit
    std::int16_t price = 0;    // price in market 1, in price units
    std::int16_t price2 = 0;   // price in market 2

    friend bool operator==(const ItemRec&, const ItemRec&) = default;
};

// One store type.
struct TypeRec {
    char kind = ItemKind::TypeHeader;
    FixedText<30> description;
    FixedText<4> abbreviation;
    std::int16_t aislea = 0;
    std::int16_t aisleb = 0;
    std::int16_t first = 0; // Items index of the first item; the header entry is at first - 1
    std::int16_t last = 0;  // Items index of the last item; 0 when the type has no items

    friend bool operator==(const TypeRec&, const TypeRec&) = default;
};

using UnitName = FixedText<10>;

// The selected line and the top line of a window's list, which the procedures read and set.
struct ListCursor {
    int selected = -1;
    int top = 0;

    friend bool operator==(const ListCursor&, const ListCursor&) = default;
};

// The catalogue in memory: the single list of type header entries and items, the types, the
// units and the two market names, in tables sized once from the capacity limits.
struct Catalogue {
    std::vector<ItemRec> Items;  // 0 .. MaxItems
    std::vector<TypeRec> Types;  // 0 .. MaxTypes
    std::vector<UnitName> Units; // 0 .. MaxUnits; 0 is the blank unit
    std::array<std::string, 2> MarketNames{"Market 1", "Market 2"};

    std::int16_t LastItem = 0;  // index of the end entry
    std::int16_t LastType = -1; // last used Types entry; -1 before anything is loaded
    std::int16_t LastUnit = 0;  // last used Units entry
    std::int16_t CurItem = 0;
    std::int16_t CurType = 0;
    std::int16_t MaxItems = 300;
    std::int16_t MaxTypes = 100;
    std::int16_t MaxUnits = 50;

    // The read-only view of all items sorted by description.
    bool SingleListMode = false;

    ListCursor itemsView;
    ListCursor typesView;

    // Allocates the tables with these bounds and leaves an empty catalogue: just the end
    // entry at 0, no types, the blank unit.
    void allocate(std::int16_t maxItems, std::int16_t maxTypes, std::int16_t maxUnits);
    // Empties the catalogue within the allocated tables.
    void clear();
    // Empties the lists before a reload: no entries, types or units in use, nothing selected.
    void clearLists();
};

// The text the items window shows for entry i: header entries as "***DAIRY***", items as
// their description; the single-list header and the end entry show headerText / endText.
std::string itemsWindowLine(const Catalogue& catalogue, int i, const std::string& headerText,
                            const std::string& endText);
// The text the types window shows for type t.
std::string typesWindowLine(const Catalogue& catalogue, int t);

} // namespace grocella
