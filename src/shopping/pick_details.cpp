/*
 * Reads the unit number out of a pick line and returns the catalogue's name for it, or nothing
 * when out of range.
 */
#include "shopping/pick_details.h"

#include "catalogue/catalogue.h"
#include "shopping/pick_line.h"

namespace grocella {

std::string pickUnitName(const Catalogue& catalogue, std::string_view line) {
    const int unit = pickNumber(line, PickField::Unit);
    if (unit < 0 || unit >= static_cast<int>(catalogue.Units.size()))
        return {};
    return catalogue.Units[static_cast<std::size_t>(unit)].trimmed();
}

} // namespace grocella
