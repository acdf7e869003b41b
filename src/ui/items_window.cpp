/*
 * Joins the items list and its command box to the command logic held by the application: each
 * override passes its question or event straight on to m_logic, and the window keeps no state of
 * its own.
 */
#include "ui/items_window.h"

#include "app/application.h"

namespace grocella {

// m_logic refers to an object inside app, so app must outlive this window.
ItemsWindow::ItemsWindow(Application& app, QAbstractItemModel* model, QWidget* parent)
    : CatalogueWindow(QStringLiteral("comboItems"), QStringLiteral("itemsList"), model,
                      app.catalogue.itemsView, parent),
      m_logic(app.itemsWindow) {
    setObjectName(QStringLiteral("itemsWindowPane"));
}

CommandList& ItemsWindow::commandList() {
    return m_logic.commands();
}

std::vector<std::string> ItemsWindow::commandTexts() const {
    return m_logic.commandTexts();
}

bool ItemsWindow::markPending() const {
    return m_logic.markPending();
}

void ItemsWindow::listSelected(int row) {
    m_logic.listSelected(row);
}

void ItemsWindow::listPressed() {
    m_logic.listPressed();
}

void ItemsWindow::listReleased() {
    m_logic.listReleased();
}

void ItemsWindow::listClicked() {
    m_logic.listClicked();
}

void ItemsWindow::listDoubleClicked() {
    m_logic.listDoubleClicked();
}

void ItemsWindow::listEnter() {
    m_logic.listEnter();
}

// Only the fact of the resize is passed on, not the new size.
void ItemsWindow::windowResized() {
    m_logic.resized();
}

} // namespace grocella
