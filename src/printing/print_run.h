#pragma once

#include "printing/print_list.h"

namespace grocella {

// The start and end of a printout of the list that the whole list and the split list share.

// Asks for a new page definition while the default printer is not the one the page was
// defined for; false when the user declines.
bool PageFitsPrinter(const PrintListContext& context);

// Ends the run begun, finished or not, and reports its outcome on the hint line after the
// command's title message, with its sound; ends the busy pointer.
void EndPrintRun(const PrintListContext& context, bool finished, int titleMessage);

} // namespace grocella
