/*
 * Serves the rows of the single list as display text, composing each line from the catalogue when
 * the view asks for it. A reset keeps copies of the header and end texts and sets the row count,
 * so it has to run again when the catalogue or those texts change.
 */
#include "ui/windows/items_list_model.h"

#include "catalogue/catalogue.h"
#include "desktop/qt_text.h"
#include "report/reporter.h"

namespace grocella {

ItemsListModel::ItemsListModel(const Catalogue& catalogue, const Reporter& reporter,
                               QObject* parent)
    : FollowingListModel(parent), m_catalogue(catalogue), m_reporter(reporter) {
    resetFromCatalogue();
}

QVariant ItemsListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows())
        return {};
    return fromCp1252(itemsWindowLine(m_catalogue, index.row(), m_headerText, m_endText));
}

void ItemsListModel::resetFromCatalogue() {
    m_headerText = m_reporter.MsgText(85);
    m_endText = m_reporter.MsgText(86);
    // LastItem is an index, so the count is one more: LastItem 5 gives rows 0 to 5.
    resetTo(m_catalogue.Items.empty() ? 0 : m_catalogue.LastItem + 1);
}

} // namespace grocella
