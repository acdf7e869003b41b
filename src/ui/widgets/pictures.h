#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace grocella {

// The program's pictures are drawn from its drawings at build time, as PNG files at one and at
// two device pixels per pixel ("name.png" and "name@2x.png" under ":/icons/").

// A picture file, read as PNG only: a reader left to find the format itself asks every image
// plugin installed whether it knows it, which loads them all.
QImage readPicture(const QString& path);

// The picture called name at both sizes; the screen's resolution picks the one drawn.
QIcon pictureIcon(const QString& name);

} // namespace grocella
