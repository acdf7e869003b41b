#include "ui/widgets/field_frame.h"

#include <QAbstractItemView>
#include <QEvent>

#include "ui/widgets/dialog_support.h"

namespace grocella {

FieldFrame::FieldFrame(const QString& caption, QWidget* field, QWidget* parent)
    : QGroupBox(caption, parent), m_field(field) {
    // A line edit takes its frame's caption as its name for a screen reader by itself, and a
    // label says what it shows; a list would be unnamed, so the caption names it outright.
    if (qobject_cast<QAbstractItemView*>(m_field) && m_field->accessibleName().isEmpty())
        m_field->setAccessibleName(spokenCaption(caption));
}

bool FieldFrame::event(QEvent* event) {
    // The only shortcut a group box receives is its caption's access key.
    if (event->type() != QEvent::Shortcut)
        return QGroupBox::event(event);
    if (m_field && m_field->isEnabled() && m_field->focusPolicy() != Qt::NoFocus)
        m_field->setFocus(Qt::ShortcutFocusReason);
    return true;
}

} // namespace grocella
