#pragma once

#include <string>
#include <vector>

#include "catalogue/price_text.h"
#include "printing/print_list.h"

namespace grocella {

// The pieces that printing the whole list and printing it split between the markets share.

std::string money(const PrintListContext& c, Amount amount);

// Asks for a new page definition while the default printer is not the one the page was
// defined for; false when the user declines.
bool pageFitsPrinter(const PrintListContext& c);

// Prints lines, already in market's aisle order, under a heading for each aisle, with the
// amounts of market; returns the total of their amounts. A cancelled run stops with the
// cancelled line and leaves PrintStatus 1.
Amount printEntries(const PrintListContext& c, const std::vector<std::string>& lines, int market);

// The closing line: the count of entries and, with prices on, their total.
std::string closingLine(const PrintListContext& c, int count, Amount total);

// The page heading's first line before the page number: the list's title and today's date.
std::string listHeading(const PrintListContext& c);

// Ends the run begun: on a run still going, closing as its last line. Reports the outcome on
// the hint line after the command's title message, with its sound, and ends the busy pointer.
void endRun(const PrintListContext& c, const std::string& closing, int titleMessage);

} // namespace grocella
