/*
 * Looks up a built-in picture by scanning the table of names and wraps its pixels in an image
 * without copying them, so the pixel data must outlive the image.
 */
#include "ui/widgets/pictures.h"

#include <QPixmap>

#include "ui/widgets/picture_data.h"

namespace grocella {

QImage picture(const QString& name) {
    for (std::size_t i = 0; i < kPictureCount; ++i) {
        const PictureData& data = kPictures[i];
        if (name == QLatin1String(data.name))
            return QImage(reinterpret_cast<const uchar*>(data.pixels), data.width, data.height,
                          data.width * 4, QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

QIcon pictureIcon(const QString& name) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture(name)));
    QPixmap large = QPixmap::fromImage(picture(name + QStringLiteral("@2x")));
    // At ratio 2, 48 device pixels count as 24 logical ones.
    large.setDevicePixelRatio(2);
    icon.addPixmap(large);
    return icon;
}

} // namespace grocella
