#include "ui/widgets/pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace grocella {

QImage readPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pictureIcon(const QString& name) {
    const QString stem = QStringLiteral(":/icons/") + name;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(readPicture(stem + QStringLiteral(".png"))));
    QPixmap large = QPixmap::fromImage(readPicture(stem + QStringLiteral("@2x.png")));
    large.setDevicePixelRatio(2);
    icon.addPixmap(large);
    return icon;
}

} // namespace grocella
