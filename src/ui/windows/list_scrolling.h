#pragma once

#include <QAbstractItemView>
#include <QListView>

namespace grocella {

// Scrolls list so that row is its top line. The first line needs only the scroll bar at its
// start: a list of 32,767 lines that was just rebuilt is not laid out again for it.
inline void scrollRowToTop(QListView* list, int row) {
    if (row == 0) {
        list->scrollToTop();
        return;
    }
    const QModelIndex index = list->model()->index(row, 0);
    if (index.isValid())
        list->scrollTo(index, QAbstractItemView::PositionAtTop);
}

} // namespace grocella
