#pragma once

#include "ui/windows/following_list_model.h"

namespace grocella {

class ShoppingList;

// The shopping-list window's list: each entry's quantity, description and comment.
class PicksListModel final : public FollowingListModel {
    Q_OBJECT

public:
    explicit PicksListModel(const ShoppingList& list, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The list was replaced as a whole.
    void resetFromList();

private:
    const ShoppingList& m_list;
};

} // namespace grocella
