/*
 * Composes a type's line from the catalogue whenever a view asks; the row count changes only on a
 * reset.
 */
#include "ui/windows/types_list_model.h"

#include <QString>

#include "catalogue/catalogue.h"
#include "desktop/qt_text.h"

namespace grocella {

TypesListModel::TypesListModel(const Catalogue& catalogue, QObject* parent)
    : FollowingListModel(parent), m_catalogue(catalogue) {
    resetFromCatalogue();
}

QVariant TypesListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows())
        return {};
    return fromCp1252(typesWindowLine(m_catalogue, index.row()));
}

void TypesListModel::resetFromCatalogue() {
    // LastType is an index, so 11 means 12 rows; empty Types gives none, whatever LastType holds.
    resetTo(m_catalogue.Types.empty() ? 0 : m_catalogue.LastType + 1);
}

} // namespace grocella
