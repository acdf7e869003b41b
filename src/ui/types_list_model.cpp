/*
 * Shows the catalogue's types as rows: each text is made on request, and only the row count is
 * kept here, unchanged from one reset to the next.
 */
#include "ui/types_list_model.h"

#include <QString>

#include "catalogue/catalogue.h"
#include "platform/qt/qt_text.h"

namespace grocella {

TypesListModel::TypesListModel(const Catalogue& catalogue, QObject* parent)
    : QAbstractListModel(parent), m_catalogue(catalogue) {
    resetFromCatalogue();
}

// A flat list: a valid parent is a line, and lines have no children.
int TypesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant TypesListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
        return {};
    return fromCp1252(typesWindowLine(m_catalogue, index.row()));
}

void TypesListModel::resetFromCatalogue() {
    beginResetModel();
    // LastType is the index of the last line, so 4 gives five rows, 0 to 4. With Types empty there
    // are no rows, whatever LastType holds.
    m_rows = m_catalogue.Types.empty() ? 0 : m_catalogue.LastType + 1;
    endResetModel();
}

} // namespace grocella
