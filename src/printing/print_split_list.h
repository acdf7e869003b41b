#pragma once

#include <cstdint>

namespace grocella {

struct PrintListContext;

// Prints the shopping list split between the two markets (PRINT_PRINTER, PRINT_AFTER_SETUP or
// PRINT_TO_FILE): a part for each market that the comparison sends entries to, each under its
// own heading, in that market's aisle order and closed by its own count and total, then the
// count and total of the whole list. The list itself is left as it is.
void PrintSplitList(const PrintListContext& context, std::int16_t mode);

} // namespace grocella
