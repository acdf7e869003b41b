/*
 * Shows the shopping list one entry to a row, reading each text from the list when a view asks for
 * it.
 */
#include "ui/picks_list_model.h"

#include "platform/qt/qt_text.h"
#include "shopping/shopping_list.h"

namespace grocella {

PicksListModel::PicksListModel(const ShoppingList& list, QObject* parent)
    : FollowingListModel(parent), m_list(list) {
    resetFromList();
}

QVariant PicksListModel::data(const QModelIndex& index, int role) const {
    // Between a change of the list and the next reset, rows() can exceed the list's size; the
    // second bound makes such a row empty instead of reading past the end.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows() ||
        index.row() >= m_list.size())
        return {};
    return fromCp1252(m_list.line(index.row()));
}

void PicksListModel::resetFromList() {
    resetTo(m_list.size());
}

} // namespace grocella
