#pragma once

#include <map>

#include <QObject>

#include "app/menu_table.h"

class QAction;
class QMenu;
class QMenuBar;

namespace grocella {

class MainCommands;

// The menu bar built from the menu table: captions with their access keys, shortcuts, check
// marks and help contexts. Choosing an item or opening a menu goes to the commands; F1 on a
// highlighted item asks for its help topic.
class MainMenus final : public QObject {
    Q_OBJECT

public:
    // The context of items and menus that have none of their own or of their menu's.
    static constexpr int DefaultHelpContext = 1005;

    MainMenus(QMenuBar* bar, MainCommands& commands, QObject* parent = nullptr);

    // Shows the commands' state: check marks, enabled and visible items, recent-file captions.
    void refresh();

    QAction* action(MenuCommand command) const;
    // The help context an action carries.
    static int helpContext(const QAction* action);

signals:
    // A command ran: the window shows the new state.
    void commandRan();
    void helpRequested(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* addMenu(QMenuBar* bar, QMenu* parent, const MenuEntry& entry, int helpContext);
    QAction* addItem(QMenu* menu, const MenuEntry& entry, int helpContext);

    MainCommands& m_commands;
    std::map<MenuCommand, QAction*> m_actions;
};

} // namespace grocella
