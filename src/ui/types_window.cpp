#include "ui/types_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>

#include "app/application.h"

namespace grocella {

TypesWindow::TypesWindow(Application& app, QAbstractItemModel* model, QWidget* parent)
    : CatalogueWindow(QStringLiteral("comboTypes"), QStringLiteral("typesList"), model,
                      app.catalogue.typesView, parent),
      m_logic(app.typesWindow) {
    setObjectName(QStringLiteral("typesWindowPane"));
}

CommandList& TypesWindow::commandList() {
    return m_logic.commands();
}

std::vector<std::string> TypesWindow::commandTexts() const {
    return m_logic.commandTexts();
}

bool TypesWindow::markPending() const {
    return m_logic.movePending();
}

int TypesWindow::commandChanged(int k) {
    return m_logic.commandChanged(k);
}

void TypesWindow::listSelected(int row) {
    m_logic.listSelected(row);
}

void TypesWindow::listPressed() {
    m_logic.listPressed();
}

void TypesWindow::listReleased() {
    m_logic.listReleased();
}

void TypesWindow::listClicked() {
    m_logic.listClicked();
}

void TypesWindow::listEnter() {
    m_logic.listEnter();
}

void TypesWindow::keyPressEvent(QKeyEvent* event) {
    // The focused control is named by its tag, with its current entry or line as its number.
    std::string tag = "TypesWindow";
    int value = 0;
    if (const QWidget* focused = QApplication::focusWidget()) {
        if (focused == commands()) {
            tag = "ComboTypes";
            value = commands()->currentIndex();
        } else if (focused == list()) {
            tag = "Types";
            value = list()->currentIndex().row();
        }
    }
    // Any of the shift keys held (Shift, Ctrl, Alt) makes the key shifted.
    const bool shifted =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    m_logic.keyPressed(event->key(), shifted, tag, value);
    CatalogueWindow::keyPressEvent(event);
}

} // namespace grocella
