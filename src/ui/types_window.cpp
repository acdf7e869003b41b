/*
 * Joins the types list and its command box to the command logic held by the application. Mouse,
 * selection and command events reach that logic through the callbacks that logicOf() gives to the
 * base class, while key presses are passed on by keyPressEvent() along with the control that has
 * the focus.
 */
#include "ui/types_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>

#include "app/application.h"

namespace grocella {

namespace {

// The entries must follow the order of the fields in CatalogueWindowLogic; each {} leaves its
// field at the default. The callbacks hold a reference to logic, which must therefore outlive the
// window.
CatalogueWindowLogic logicOf(TypesWindowCommands& logic) {
    return {logic.commands(),
            [&logic] { return logic.commandTexts(); },
            [&logic] { return logic.movePending(); },
            [&logic](int k) { return logic.commandChanged(k); },
            [&logic](int row) { logic.listSelected(row); },
            [&logic] { logic.listPressed(); },
            [&logic] { logic.listReleased(); },
            [&logic] { logic.listClicked(); },
            {},
            [&logic] { logic.listEnter(); },
            {},
            [&logic] { logic.catalogueReset(); }};
}

} // namespace

TypesWindow::TypesWindow(Application& app, QAbstractItemModel* model, QWidget* parent)
    : CatalogueWindow(QStringLiteral("comboTypes"), QStringLiteral("typesList"), model,
                      app.catalogue.typesView, logicOf(app.typesWindow), parent),
      m_logic(app.typesWindow) {
    setObjectName(QStringLiteral("typesPane"));
}

void TypesWindow::keyPressEvent(QKeyEvent* event) {
    // The focused control is named by its tag, with its current entry or line as its number.
    std::string tag = "TypesWindow";
    // Stays 0 when neither control has the focus; a focused control without a current entry or
    // line gives -1.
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
    // The logic learns only that some shift key was held, so Ctrl+A and Shift+A look the same to
    // it. The base class gets the key afterwards in every case.
    m_logic.keyPressed(event->key(), shifted, tag, value);
    CatalogueWindow::keyPressEvent(event);
}

} // namespace grocella
