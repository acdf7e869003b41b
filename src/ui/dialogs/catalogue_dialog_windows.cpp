/*
 * Puts Qt windows behind the CatalogueDialogs interface: a command's fields go to the window's
 * run, and the string it returns goes back to the command. Help requests from both windows end in
 * the same Help.
 */
#include "ui/dialogs/catalogue_dialog_windows.h"

#include <QObject>
#include <QWidget>

#include "platform/help.h"
#include "ui/dialogs/item_dialog_window.h"
#include "ui/dialogs/type_dialog_window.h"

namespace grocella {

CatalogueDialogWindows::CatalogueDialogWindows(Application& app, Help& help, QWidget* parent)
    : m_app(app), m_help(help), m_parent(parent) {}

std::string CatalogueDialogWindows::showItemDialog(ItemDialogFields& fields) {
    if (!m_itemDialog) {
        // Owned by the frame, which outlives every command that opens it.
        m_itemDialog = new ItemDialogWindow(m_app, m_parent);
        // Connected once, when the window is made, so reopening it does not add a second call. The
        // lambda uses this, so this object must live as long as the window can ask for help.
        QObject::connect(m_itemDialog, &ItemDialogWindow::helpRequested, m_parent,
                         [this](int context) { m_help.showContext(context); });
    }
    return m_itemDialog->run(fields);
}

std::string CatalogueDialogWindows::showTypeDialog(TypeDialogFields& fields) {
    if (!m_typeDialog) {
        m_typeDialog = new TypeDialogWindow(m_app, m_parent);
        QObject::connect(m_typeDialog, &TypeDialogWindow::helpRequested, m_parent,
                         [this](int context) { m_help.showContext(context); });
    }
    return m_typeDialog->run(fields);
}

} // namespace grocella
