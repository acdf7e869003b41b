/*
 * Keeps a row count of its own and changes it only between Qt's begin and end calls, as attached
 * views require. Removals and changes that fall outside the rows are dropped without a notice.
 */
#include "ui/windows/following_list_model.h"

#include <algorithm>

namespace grocella {

int FollowingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

void FollowingListModel::lineInserted(int row) {
    // A row past the end appends: with 5 rows, 9 becomes 5.
    row = std::clamp(row, 0, m_rows);
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void FollowingListModel::lineRemoved(int row) {
    if (row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
}

void FollowingListModel::lineChanged(int row) {
    linesChanged(row, row);
}

void FollowingListModel::linesChanged(int first, int last) {
    first = std::max(first, 0);
    // In an empty list last becomes -1, so nothing is emitted.
    last = std::min(last, m_rows - 1);
    if (first <= last)
        emit dataChanged(index(first), index(last), {Qt::DisplayRole});
}

void FollowingListModel::resetTo(int rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

} // namespace grocella
