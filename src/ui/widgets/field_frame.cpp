#include "ui/widgets/field_frame.h"

#include <QEvent>

namespace grocella {

FieldFrame::FieldFrame(const QString& caption, QWidget* field, QWidget* parent)
    : QGroupBox(caption, parent), m_field(field) {}

bool FieldFrame::event(QEvent* event) {
    // The only shortcut a group box receives is its caption's access key.
    if (event->type() != QEvent::Shortcut)
        return QGroupBox::event(event);
    if (m_field && m_field->isEnabled() && m_field->focusPolicy() != Qt::NoFocus)
        m_field->setFocus(Qt::ShortcutFocusReason);
    return true;
}

} // namespace grocella
