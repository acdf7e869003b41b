#include "ui/windows/picks_list_model.h"

#include <string>
#include <string_view>

#include "desktop/qt_text.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"

namespace grocella {

PicksListModel::PicksListModel(const ShoppingList& list, QObject* parent)
    : FollowingListModel(parent), m_list(list) {
    resetFromList();
}

QVariant PicksListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows() ||
        index.row() >= m_list.size())
        return {};
    // What the user wrote: quantity, description and comment. The unit number, aisles and
    // prices stored after them are codes for the program, read out on the hint line.
    const std::string& line = m_list.line(index.row());
    const std::string_view readable =
        std::string_view(line).substr(0, PickField::Comment.offset + PickField::Comment.width);
    return fromCp1252(std::string(readable.substr(0, readable.find_last_not_of(' ') + 1)));
}

void PicksListModel::resetFromList() {
    resetTo(m_list.size());
}

} // namespace grocella
