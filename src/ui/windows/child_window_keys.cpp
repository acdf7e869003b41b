/*
 * Lets an Alt key of the active child window win over the menu bar. Such a key passes through
 * eventFilter twice: as ShortcutOverride, which is accepted when a control answers to it, and then
 * as KeyPress, which clicks the button or focuses the label's buddy. Both passes look up the
 * target afresh; nothing is remembered between them.
 */
#include "ui/windows/child_window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace grocella {

namespace {

bool isAccessKey(const QKeyEvent& key) {
    // Shift is left out of the mask, so Alt+Shift+P counts as an access key while Ctrl+Alt+P does
    // not.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return modifiers == Qt::AltModifier && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_Z;
}

bool opensWith(const QString& caption, const QKeyEvent& key) {
    // A caption such as &Pick yields Alt+P, one without a mnemonic an empty sequence. Only the key
    // is compared, since isAccessKey has settled the modifiers.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == static_cast<Qt::Key>(key.key());
}

} // namespace

ChildWindowKeys::ChildWindowKeys(QMdiArea* area, QObject* parent)
    : QObject(parent), m_area(area) {}

QMdiSubWindow* ChildWindowKeys::focusedChild() const {
    QMdiSubWindow* window = m_area->activeSubWindow();
    const QWidget* focus = QApplication::focusWidget();
    // A child window can be active while the focus lies outside it, so both are tested.
    if (!window || !focus || !window->isAncestorOf(focus))
        return nullptr;
    return window;
}

QWidget* ChildWindowKeys::accessKeyTarget(QMdiSubWindow* window, const QKeyEvent& key) const {
    // Buttons go before labels; when two controls share a key, the first one found wins.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && opensWith(button->text(), key))
            return button;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy && label->isVisible() && buddy->isEnabled() && opensWith(label->text(), key))
            return buddy;
    }
    return nullptr;
}

bool ChildWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Each key reaches the focus widget once and then its parents; look at it only there.
    if (watched != QApplication::focusWidget())
        return QObject::eventFilter(watched, event);
    QMdiSubWindow* window = focusedChild();
    if (!window)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Shown at KeyPress alone, or a key could reach the handler twice, and before the access key
    // test, so that Alt keys are seen too.
    if (type == QEvent::KeyPress && m_previewOn && m_preview)
        m_preview(window, key);
    if (!isAccessKey(*key))
        return QObject::eventFilter(watched, event);
    QWidget* target = accessKeyTarget(window, *key);
    if (!target)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Taken here, the key never reaches the menu bar's shortcut and comes back as a key
        // press.
        key->accept();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->animateClick();
    else
        target->setFocus(Qt::ShortcutFocusReason);
    return true;
}

} // namespace grocella
