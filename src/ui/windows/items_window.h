#pragma once

#include "ui/windows/catalogue_window.h"

namespace grocella {

class Application;

// The items window: the command list comboItems over the list itemsList of the single list.
// Picks by double click, pastes a cut or copied item where the mouse is released.
class ItemsWindow final : public CatalogueWindow {
    Q_OBJECT

public:
    // model shows the catalogue's single list line for line.
    ItemsWindow(Application& app, QAbstractItemModel* model, QWidget* parent = nullptr);
};

} // namespace grocella
