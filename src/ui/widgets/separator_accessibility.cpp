/*
 * Registers an accessibility factory that claims plain QFrame lines and leaves other objects to
 * the remaining factories by returning null.
 */
#include "ui/widgets/separator_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace grocella {

namespace {

QAccessibleInterface* lineAsSeparator(const QString& className, QObject* object) {
    auto* frame = qobject_cast<QFrame*>(object);
    // Qt asks for the object's own class name before its base classes, so a subclass with its own
    // interface is answered first.
    if (className != QLatin1String("QFrame") || !frame)
        return nullptr;
    const QFrame::Shape shape = frame->frameShape();
    if (shape != QFrame::HLine && shape != QFrame::VLine)
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Separator);
}

} // namespace

void describeLinesAsSeparators() {
    // The factories installed last are asked first, before Qt's own.
    QAccessible::installFactory(lineAsSeparator);
}

} // namespace grocella
