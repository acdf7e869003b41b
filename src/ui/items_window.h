#pragma once

#include "ui/catalogue_window.h"

namespace grocella {

class Application;
class ItemsWindowCommands;

// The items window: the command list comboItems over the list itemsList of the single list.
// Picks by double click, pastes a cut or copied item where the mouse is released.
class ItemsWindow final : public CatalogueWindow {
    Q_OBJECT

public:
    // model shows the catalogue's single list line for line.
    ItemsWindow(Application& app, QAbstractItemModel* model, QWidget* parent = nullptr);

protected:
    CommandList& commandList() override;
    std::vector<std::string> commandTexts() const override;
    bool markPending() const override;
    void listSelected(int row) override;
    void listPressed() override;
    void listReleased() override;
    void listClicked() override;
    void listDoubleClicked() override;
    void listEnter() override;
    void windowResized() override;

private:
    ItemsWindowCommands& m_logic;
};

} // namespace grocella
