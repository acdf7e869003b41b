#pragma once

#include "ui/windows/catalogue_window.h"

namespace grocella {

class Application;

// The types window: the command list comboTypes over the list typesList of the types.
// Choosing a type scrolls the items window to it; a moved type goes where the mouse is
// released.
class TypesWindow final : public CatalogueWindow {
    Q_OBJECT

public:
    // model shows the catalogue's types line for line.
    TypesWindow(Application& app, QAbstractItemModel* model, QWidget* parent = nullptr);
};

} // namespace grocella
