#pragma once

#include <string>
#include <vector>

namespace grocella {

// The copied list as a simple HTML table: the title and the market above it, then one row per
// printed line with one cell per field (fields separated by FieldSep), the last cell spanning
// the columns the line leaves out; an empty line gives an empty row.
std::string ListTable(const std::string& title, const std::string& market,
                      const std::vector<std::string>& lines);

} // namespace grocella
