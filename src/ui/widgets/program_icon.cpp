/*
 * Gathers the pictures named for 16, 32 and 48 into one icon, each as a pixmap.
 */
#include "ui/widgets/program_icon.h"

#include <QPixmap>
#include <QString>

#include "ui/widgets/pictures.h"

namespace grocella {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(picture(QStringLiteral("grocella-%1").arg(size))));
    return icon;
}

} // namespace grocella
