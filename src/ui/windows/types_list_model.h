#pragma once

#include "ui/windows/following_list_model.h"

namespace grocella {

struct Catalogue;

// The types window's list: one line per type, or per letter group of the single list.
class TypesListModel final : public FollowingListModel {
    Q_OBJECT

public:
    explicit TypesListModel(const Catalogue& catalogue, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The catalogue was rebuilt: take its new number of types.
    void resetFromCatalogue();

private:
    const Catalogue& m_catalogue;
};

} // namespace grocella
