/*
 * Builds the menu bar in one pass over the menu table and keeps an action for each command. A
 * chosen item or an opening menu goes to MainCommands, then commandRan is emitted so that the
 * owner can call refresh, which copies the commands' state back into the actions. Help contexts
 * travel in each action's data, where the F1 filter finds them.
 */
#include "ui/windows/main_menus.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/main_commands.h"
#include "desktop/qt_text.h"

namespace grocella {

namespace {

QString captionText(const MenuEntry& entry) {
    // A function key written after two or more spaces at the end of a caption ("Help In
    // Context            F1") goes to the column where menus show keys.
    QString caption = QString::fromLatin1(entry.caption);
    // "Go  F1" has its last space at 3, so key is 4, the name is "F1" and position 2 is a space
    // too; the result is "Go", a tab and "F1". "Go F1" has a single space and stays as it is. With
    // no space at all key is 0, and the key < 2 test returns before the caption is indexed.
    const qsizetype key = caption.lastIndexOf(u' ') + 1;
    const QStringView name = QStringView(caption).mid(key);
    const bool functionKey =
        name.size() >= 2 && name[0] == u'F' &&
        std::all_of(name.begin() + 1, name.end(), [](QChar c) { return c.isDigit(); });
    if (!functionKey || key < 2 || caption[key - 2] != u' ')
        return caption;
    qsizetype spaces = key - 2;
    while (spaces > 0 && caption[spaces - 1] == u' ')
        --spaces;
    return caption.left(spaces) + u'\t' + name.toString();
}

QString lowerFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Relies on the recent-file commands standing next to each other in the enumeration.
bool isRecentFile(MenuCommand command) {
    return command >= MenuCommand::FileRecent1 && command <= MenuCommand::FileRecent4;
}

} // namespace

MainMenus::MainMenus(QMenuBar* bar, MainCommands& commands, QObject* parent)
    : QObject(parent), m_commands(commands) {
    // The menu and its help context at each level of the tree.
    std::array<QMenu*, 3> menus{};
    std::array<int, 3> contexts{DefaultHelpContext, DefaultHelpContext, DefaultHelpContext};
    // The table's order matters: a menu's row must come before the rows inside it, because they
    // are added to the menu last stored at their level.
    for (const MenuEntry& entry : menuTable()) {
        const auto level = static_cast<std::size_t>(entry.level);
        // An entry without its own context takes that of the menu around it; at level 0 there is
        // none, so the default is used.
        const int context = entry.helpContext != 0 ? entry.helpContext
                            : level > 0            ? contexts[level]
                                                   : DefaultHelpContext;
        switch (entry.kind) {
        case MenuKind::Menu:
            // The pop-up of sound tests is never part of the bar.
            if (entry.command == MenuCommand::SoundTestMenu)
                break;
            menus[1] = addMenu(bar, nullptr, entry, context);
            contexts[1] = context;
            break;
        case MenuKind::Submenu:
            // A submenu at level 1 hangs in menus[1] and becomes menus[2], so its own items have
            // level 2, the highest the arrays hold.
            menus[level + 1] = addMenu(nullptr, menus[level], entry, context);
            contexts[level + 1] = context;
            break;
        case MenuKind::Separator: {
            QAction* separator = menus[level]->addSeparator();
            QString name = QLatin1String(entry.name);
            // A name such as "Sep(2)" gives the object name "separatorSep2Action".
            name.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            separator->setObjectName(QStringLiteral("separator") + name + QStringLiteral("Action"));
            // A separator with a command is recorded so that refresh can hide it along with its
            // group.
            if (entry.command != MenuCommand::None)
                m_actions[entry.command] = separator;
            break;
        }
        case MenuKind::Item:
            addItem(menus[level], entry, context);
            break;
        }
    }
}

// With a bar the menu goes on it and parent is not used; without one, parent must not be null.
QMenu* MainMenus::addMenu(QMenuBar* bar, QMenu* parent, const MenuEntry& entry, int helpContext) {
    QMenu* menu = bar ? bar->addMenu(captionText(entry)) : parent->addMenu(captionText(entry));
    const QString key = QLatin1String(entry.key);
    menu->setObjectName(lowerFirst(key) + QStringLiteral("Menu"));
    QAction* action = menu->menuAction();
    action->setObjectName(QStringLiteral("action") + key + QStringLiteral("Menu"));
    action->setData(helpContext);
    menu->installEventFilter(this);
    const MenuCommand command = entry.command;
    // aboutToShow comes before the menu is drawn, so a refresh made on commandRan is already
    // visible when it opens.
    connect(menu, &QMenu::aboutToShow, this, [this, command] {
        m_commands.menuOpened(command);
        emit commandRan();
    });
    m_actions[command] = action;
    return menu;
}

QAction* MainMenus::addItem(QMenu* menu, const MenuEntry& entry, int helpContext) {
    QAction* action = menu->addAction(captionText(entry));
    action->setObjectName(QStringLiteral("action") + QLatin1String(entry.key));
    action->setData(helpContext);
    if (*entry.shortcut != '\0')
        action->setShortcut(
            QKeySequence(QLatin1String(entry.shortcut), QKeySequence::PortableText));
    action->setCheckable(MainCommands::checkable(entry.command));
    const MenuCommand command = entry.command;
    // triggered, unlike toggled, is not emitted by setChecked, so refresh can set check marks
    // without running commands.
    connect(action, &QAction::triggered, this, [this, command] {
        m_commands.run(command);
        emit commandRan();
    });
    m_actions[command] = action;
    return action;
}

void MainMenus::refresh() {
    for (const auto& [command, action] : m_actions) {
        action->setVisible(m_commands.visible(command));
        action->setEnabled(m_commands.enabled(command));
        // Qt flips a checkable item when it is clicked; this puts back what the commands say.
        if (action->isCheckable())
            action->setChecked(m_commands.checked(command));
        if (command == MenuCommand::EditUndo || command == MenuCommand::EditRedo) {
            action->setText(fromCp1252(m_commands.itemCaption(command)));
        } else if (isRecentFile(command) || command == MenuCommand::PrintToFile) {
            // The caption holds a file name as the file system spells it.
            action->setText(
                QFile::decodeName(QByteArray::fromStdString(m_commands.itemCaption(command))));
        }
    }
}

QAction* MainMenus::action(MenuCommand command) const {
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

int MainMenus::helpContext(const QAction* action) {
    // An action without data reads as 0, which counts as having no context.
    return action && action->data().toInt() != 0 ? action->data().toInt() : DefaultHelpContext;
}

// Installed on each menu, since an open menu takes the keys itself. With no item highlighted the
// menu's own context is used, and the key is consumed.
bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const QAction* item = menu->activeAction();
            emit helpRequested(helpContext(item ? item : menu->menuAction()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace grocella
