#include "ui/widgets/program_icon.h"

#include <QString>

namespace grocella {

QIcon programIcon() {
    const QIcon drawing(QStringLiteral(":/icons/grocella.svg"));
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(drawing.pixmap(size, size));
    return icon;
}

} // namespace grocella
