#pragma once

#include <string>
#include <vector>

#include "catalogue/price_text.h"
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

// The pieces of PrintListLines, for a printout of part of the list. PrintEntries sends lines,
// in their order, with the aisle headings and amounts of market and returns their total there;
// a run cancelled part-way ends with the cancel line and leaves PrintStatus 1.
Amount PrintEntries(const PrintListContext& context, const std::vector<std::string>& lines,
                    int market);
// The closing line of count entries and, with prices, their total.
void PrintClosingLine(const PrintListContext& context, int count, Amount total);

} // namespace grocella
