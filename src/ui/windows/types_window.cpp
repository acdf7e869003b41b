/*
 * Builds the types pane by handing the shared catalogue window its two widget names, the model,
 * the view state and a set of callbacks into the application's types logic.
 */
#include "ui/windows/types_window.h"

#include <QComboBox>
#include <QListView>

#include "app/application.h"

namespace grocella {

namespace {

// The callbacks hold logic by reference, so it must outlive the window. They are matched by
// position: the two empty slots keep the later ones in place.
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
                      app.catalogue.typesView, logicOf(app.typesWindow), parent) {
    setObjectName(QStringLiteral("typesPane"));
}

} // namespace grocella
