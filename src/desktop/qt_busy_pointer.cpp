/*
 * Counts nested busy calls so that this object has at most one cursor on Qt's override stack; an
 * end call at depth 0 does nothing.
 */
#include "desktop/qt_busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace grocella {

QtBusyPointer::~QtBusyPointer() {
    if (m_depth > 0)
        QGuiApplication::restoreOverrideCursor();
}

void QtBusyPointer::setBusy(bool busy) {
    if (busy) {
        if (m_depth++ == 0)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (m_depth > 0 && --m_depth == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace grocella
