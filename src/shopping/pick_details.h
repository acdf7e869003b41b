#pragma once

#include <string>
#include <string_view>

namespace grocella {

struct Catalogue;

// The name of the unit an entry's unit field names, without trailing blanks; empty when the
// number lies outside the unit table (a list file from another catalogue).
std::string pickUnitName(const Catalogue& catalogue, std::string_view line);

} // namespace grocella
