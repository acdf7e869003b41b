#include "ui/widgets/access_key_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace grocella {

namespace {

class UnseenLabel final : public QAccessibleWidget {
public:
    explicit UnseenLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* unseenAccessKeyLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<AccessKeyLabel*>(object);
    return label ? new UnseenLabel(label) : nullptr;
}

} // namespace

AccessKeyLabel::AccessKeyLabel(const QString& caption, QWidget* buddy, QWidget* parent)
    : QLabel(parent) {
    // Installed before the first label's text is set: the text change is the first moment a
    // screen reader may ask about the label, and Qt keeps the answer it gave.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(unseenAccessKeyLabel), true);
    setText(caption);
    setBuddy(buddy);
    setGeometry(0, 0, 0, 0);
}

} // namespace grocella
