#pragma once

class QListView;

namespace grocella {

// A core list cursor shown in a view: the selected line (-1 for none) and the line at the top.
// Neither counts as the user's choice, so nothing is reported back to the core.
void showCursorSelection(QListView* view, int row);
void showCursorTop(QListView* view, int row);

} // namespace grocella
