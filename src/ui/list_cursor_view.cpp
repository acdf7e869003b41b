/*
 * Moves a view to a row the core chose, looking the row up in the model first: a row outside it
 * clears the selection or leaves the scroll position as it is.
 */
#include "ui/list_cursor_view.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QSignalBlocker>

namespace grocella {

void showCursorSelection(QListView* view, int row) {
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection)
        return;
    // The change signals come from the selection model, so that is what is blocked.
    const QSignalBlocker blocker(selection);
    const QModelIndex index = view->model()->index(row, 0);
    if (index.isValid())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
    // The blocked signals would have repainted the old and new lines.
    view->viewport()->update();
}

void showCursorTop(QListView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    if (index.isValid())
        view->scrollTo(index, QAbstractItemView::PositionAtTop);
}

} // namespace grocella
