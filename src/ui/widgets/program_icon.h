#pragma once

#include <QIcon>

namespace grocella {

// The program's picture at the sizes window managers show for a window. A scalable icon would
// be drawn at every size up to 128 pixels for each window at every start.
QIcon programIcon();

} // namespace grocella
