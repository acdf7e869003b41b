#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace grocella {

// The program's pictures are drawn from its drawings at build time, at one and at two device
// pixels per pixel ("name" and "name@2x"), and built into the program as pixels.

// The picture called name, or a null image if there is none.
QImage picture(const QString& name);

// The picture called name at both resolutions; the screen's picks the one shown.
QIcon pictureIcon(const QString& name);

} // namespace grocella
