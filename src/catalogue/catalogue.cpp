/*
 * Sizes and empties the in-memory tables, and turns their records into the lines the items and
 * types windows show. allocate comes first, since clear refills the tables at their present size
 * and the line functions throw on an index outside them.
 */
#include "catalogue/catalogue.h"

#include <algorithm>

#include "platform/text_case.h"

namespace grocella {

void Catalogue::allocate(std::int16_t maxItems, std::int16_t maxTypes, std::int16_t maxUnits) {
    MaxItems = std::max<std::int16_t>(maxItems, 0);
    MaxTypes = std::max<std::int16_t>(maxTypes, 0);
    MaxUnits = std::max<std::int16_t>(maxUnits, 0);
    // Each table has one record more than its limit, so a limit of 300 gives indices 0 to 300.
    // Limits below 0 became 0 above, so slot 0 exists even then.
    Items.assign(static_cast<std::size_t>(MaxItems) + 1, ItemRec{});
    Types.assign(static_cast<std::size_t>(MaxTypes) + 1, TypeRec{});
    Units.assign(static_cast<std::size_t>(MaxUnits) + 1, UnitName{});
    clear();
}

void Catalogue::clear() {
    std::fill(Items.begin(), Items.end(), ItemRec{});
    std::fill(Types.begin(), Types.end(), TypeRec{});
    std::fill(Units.begin(), Units.end(), UnitName{});
    LastItem = 0;
    LastType = -1;
    LastUnit = 0;
    CurItem = 0;
    CurType = 0;
    itemsView = {};
    typesView = {};
}

// Resets counts and cursors only: the records keep their contents, CurItem and CurType stay as
// they are, and LastType becomes 0, not the -1 that clear sets.
void Catalogue::clearLists() {
    LastItem = 0;
    LastType = 0;
    LastUnit = 0;
    itemsView = {};
    typesView = {};
}

std::string itemsWindowLine(const Catalogue& catalogue, int i, const std::string& headerText,
                            const std::string& endText) {
    const ItemRec& entry = catalogue.Items.at(static_cast<std::size_t>(i));
    switch (entry.kind) {
    case ItemKind::TypeHeader: {
        return "***" + upperCase(entry.description.trimmed()) + "***";
    }
    case ItemKind::ListHeader:
        return headerText;
    case ItemKind::End:
        return endText;
    default:
        return entry.description.trimmed();
    }
}

std::string typesWindowLine(const Catalogue& catalogue, int t) {
    const TypeRec& type = catalogue.Types.at(static_cast<std::size_t>(t));
    if (catalogue.SingleListMode) {
        // A group of the single list is named by its first item.
        const int firstItem = type.first - 1;
        // A first of 0 gives -1 here, and the line is then empty instead of reading outside Items.
        if (firstItem >= 0 && firstItem < static_cast<int>(catalogue.Items.size()))
            return catalogue.Items[static_cast<std::size_t>(firstItem)].description.trimmed();
        return {};
    }
    return type.description.trimmed();
}

} // namespace grocella
