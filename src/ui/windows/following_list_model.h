#pragma once

#include <QAbstractListModel>

namespace grocella {

// A list model over a table of the core that tells its changes one line at a time, after the
// table has changed. The row count is kept here, not read live, so that a view never sees the
// table grow or shrink between two notices, and an edit of one line in a list of 32,767 moves
// only that line instead of resetting the view.
class FollowingListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;

    // A line was inserted before the line that held row, removed, or given a new text.
    void lineInserted(int row);
    void lineRemoved(int row);
    void lineChanged(int row);
    // Lines first to last were given new texts.
    void linesChanged(int first, int last);

protected:
    // The table was rebuilt with rows lines; the view starts over.
    void resetTo(int rows);
    int rows() const { return m_rows; }

private:
    int m_rows = 0;
};

} // namespace grocella
