#pragma once

#include "printing/print_list.h"

namespace grocella {

class Clipboard;

// Edit -> "Copy the Shopping List": the list, sorted into aisle order first as printing does,
// on the clipboard as the print file lays it out under one heading (the list's name, the date
// and the market), and as an HTML table of the same lines.
void CopyList(const PrintListContext& context, Clipboard& clipboard);

} // namespace grocella
