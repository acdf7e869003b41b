#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a screen reader is given of a window: the accessible interfaces Qt hands the desktop's
// accessibility service, walked as the service walks them.
namespace grocella::test {

inline QString accessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

namespace accessible_tree_detail {

// The roles that only hold or part other objects: a screen reader passes them by unnamed.
inline bool holdsOthers(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Border:
    case QAccessible::Client:
    case QAccessible::Grouping:
    case QAccessible::Pane:
    case QAccessible::Separator:
    case QAccessible::Window:
        return true;
    default:
        return false;
    }
}

inline QString described(QAccessibleInterface* control) {
    const QString name = control->object() ? control->object()->objectName() : QString();
    return QStringLiteral("%1 %2").arg(control->role()).arg(name);
}

template <typename Wanted>
void collect(QAccessibleInterface* control, Wanted wanted, QStringList& found) {
    if (control->state().invisible)
        return;
    if (wanted(control))
        found << described(control);
    for (int i = 0; i < control->childCount(); ++i)
        if (QAccessibleInterface* child = control->child(i))
            collect(child, wanted, found);
}

} // namespace accessible_tree_detail

// The showing controls of window that a screen reader could not name or say what kind they
// are, each as its role's number and its object name: empty when every one has both.
inline QString unnamedControls(QWidget* window) {
    using namespace accessible_tree_detail;
    QStringList found;
    collect(
        QAccessible::queryAccessibleInterface(window),
        [](QAccessibleInterface* control) {
            if (control->role() == QAccessible::NoRole)
                return true;
            return !holdsOthers(control->role()) &&
                   control->text(QAccessible::Name).trimmed().isEmpty();
        },
        found);
    return found.join(QStringLiteral(", "));
}

// The showing controls of window that take no room on the screen: a screen reader would list
// them although the user can never see them.
inline QString controlsWithoutRoom(QWidget* window) {
    using namespace accessible_tree_detail;
    QStringList found;
    collect(
        QAccessible::queryAccessibleInterface(window),
        [](QAccessibleInterface* control) { return control->rect().isEmpty(); }, found);
    return found.join(QStringLiteral(", "));
}

} // namespace grocella::test
