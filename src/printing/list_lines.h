#pragma once

#include <string>

#include "printing/print_list.h"

namespace grocella {

// The list's name and today's date, as the heading of a printed or copied list starts.
std::string ListTitle(const PrintListContext& context);

// Sends the shopping list, in its order, to the run the engine has begun: per aisle its
// heading, per entry its description line, comment line and quantity line, then the closing
// line with the count of entries and, with prices, the total. Every printout and the copied
// list are laid out here. Returns whether the closing line was reached: a run cancelled
// part-way ends with the cancel line instead.
bool PrintListLines(const PrintListContext& context);

} // namespace grocella
