/*
 * Ties the general catalogue window to the items commands: what the user does in the pane becomes
 * a call on the one ItemsWindowCommands object that the application holds.
 */
#include "ui/windows/items_window.h"

#include "app/application.h"

namespace grocella {

namespace {

// The entries are matched by position, so their order must follow CatalogueWindowLogic. Each
// lambda keeps a reference to logic, which therefore has to outlive the window.
CatalogueWindowLogic logicOf(ItemsWindowCommands& logic) {
    return {logic.commands(),
            [&logic] { return logic.commandTexts(); },
            [&logic] { return logic.markPending(); },
            [&logic](int k) { return logic.commands().changed(k); },
            [&logic](int row) { logic.listSelected(row); },
            [&logic] { logic.listPressed(); },
            [&logic] { logic.listReleased(); },
            [&logic] { logic.listClicked(); },
            [&logic] { logic.listDoubleClicked(); },
            [&logic] { logic.listEnter(); },
            [&logic] { logic.resized(); },
            [&logic] { logic.catalogueReset(); }};
}

} // namespace

ItemsWindow::ItemsWindow(Application& app, QAbstractItemModel* model, QWidget* parent)
    : CatalogueWindow(QStringLiteral("comboItems"), QStringLiteral("itemsList"), model,
                      app.catalogue.itemsView, logicOf(app.itemsWindow), parent) {
    setObjectName(QStringLiteral("itemsPane"));
}

} // namespace grocella
