#include "ui/widgets/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace grocella {

namespace {

// What Qt's own combo box offers a screen reader (its list as the one child, and the actions
// that open and close it), with the name set on the box before the current line.
class NamedComboInterface final : public QAccessibleWidget {
public:
    explicit NamedComboInterface(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    // The name carries the current line too: the desktop's screen readers hear a Qt combo box's
    // line in its name, which Qt announces again whenever the line changes, and find it nowhere
    // else.
    QString text(QAccessible::Text kind) const override {
        const QString line = box()->currentText();
        if (kind == QAccessible::Value)
            return line;
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString name = box()->accessibleName();
        return name.isEmpty() ? line : name + QStringLiteral(": ") + line;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedComboInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<NamedComboBox*>(object);
    return box ? new NamedComboInterface(box) : nullptr;
}

} // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    // Installed before the box has lines or a name: a screen reader may first ask about the
    // box when one of them changes, and Qt keeps the answer it gave.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(namedComboInterface), true);
}

} // namespace grocella
