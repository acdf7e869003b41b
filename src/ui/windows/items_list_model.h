#pragma once

#include <string>

#include "ui/windows/following_list_model.h"
#include <QString>

namespace grocella {

class Reporter;
struct Catalogue;

// The items window's list: one line per entry of the single list, the end entry included.
class ItemsListModel final : public FollowingListModel {
    Q_OBJECT

public:
    ItemsListModel(const Catalogue& catalogue, const Reporter& reporter, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The catalogue was rebuilt: take its new size and the texts of its header and end lines.
    void resetFromCatalogue();

private:
    const Catalogue& m_catalogue;
    const Reporter& m_reporter;
    std::string m_headerText;
    std::string m_endText;
};

} // namespace grocella
