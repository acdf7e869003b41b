#pragma once

#include <QLabel>

namespace grocella {

// A label that only carries an access key to the field it leads to, beside the access key of
// the field's frame. It takes no room and stays visible, as the key works only on a visible
// label; a screen reader is told it is not showing, so that it does not list a caption nobody
// sees, as the field is named by itself.
class AccessKeyLabel final : public QLabel {
    Q_OBJECT

public:
    // buddy may be null: the key then leads nowhere.
    AccessKeyLabel(const QString& caption, QWidget* buddy, QWidget* parent);
};

} // namespace grocella
