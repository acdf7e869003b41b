#pragma once

#include <string>

#include "app/layout_commands.h"
#include "app/menu_table.h"
#include "app/sound_menu.h"
#include "app/style_commands.h"
#include "printing/compare_dialog.h"
#include "settings/settings.h"
#include "shopping/market_dialog.h"

namespace grocella {

class Application;
class Help;
class UndoStep;

// The seven buttons of the button bar, by number.
namespace BarButton {
inline constexpr int New = 0;
inline constexpr int Fetch = 1;
inline constexpr int Save = 2;
inline constexpr int Font = 3;
inline constexpr int Colors = 4;
inline constexpr int Print = 5;
inline constexpr int Help = 6;
inline constexpr int Count = 7;
} // namespace BarButton

// The places the Window menu brings forward, in its order.
namespace ChildPlace {
inline constexpr int ItemsList = 0;
inline constexpr int ItemCmds = 1;
inline constexpr int TypesList = 2;
inline constexpr int TypeCmds = 3;
inline constexpr int PicksList = 4;
inline constexpr int PickCmds = 5;
inline constexpr int AmountsList = 6;
} // namespace ChildPlace

// What the main window's commands ask of the window itself.
class MainView : public AreaStyleView {
public:
    virtual ~MainView() = default;
    // The state behind check marks, enabled and visible items, recent-file captions, the
    // What Is pointer, the button bar and the cost label changed: show it again.
    virtual void commandStateChanged() = 0;
    // Opens the help of the focused control or highlighted menu item, as the F1 key does.
    virtual void sendHelpKey() = 0;
    // Restores the child window of place (ChildPlace) when minimized, shows it and puts the
    // focus on its list or command box.
    virtual void showChildWindow(int place) = 0;
    // Shows the About box modally under caption.
    virtual void showAbout(const std::string& caption) = 0;
    // Closes the main window without the closing question.
    virtual void closeByProgram() = 0;
    // The market selector shows market (0 or 1) again.
    virtual void showMarketSelection(int market) = 0;
    // Shows the entry editor modally on the entry ListEditor::EditList loaded; returns when
    // the user has ended it.
    virtual void showListEditor() = 0;
    // Shows the market dialog modally on the markets MarketDialog::open filled in; returns
    // when the user has ended it.
    virtual void showMarketDialog() = 0;
    // Shows the Compare Markets dialog modally on the fields CompareDialog::open filled in;
    // returns when the user has closed it.
    virtual void showCompareDialog() = 0;
    // Copies the areas' fonts and colours, the places of the main and child windows and which
    // list windows are minimized into layout, leaving a minimized window's place as it was; a
    // minimized main window leaves the places as they were.
    virtual void readLayout(WindowLayout& layout) = 0;
    // Gives the areas the fonts and colours of layout, moves the main and child windows to its
    // places and shows the list windows it flags minimized without activating them; the others
    // stay as they are.
    virtual void applyLayout(const WindowLayout& layout) = 0;
};

// The commands of the main window: its menus, buttons, market selector, cost label and clock.
// Every command first looks at WhatIsMode; while it is on, the command only shows its
// description on the hint line.
class MainCommands {
public:
    MainCommands(Application& app, Help& help, MainView& view, SoundTestPopup& popup);
    ~MainCommands();
    MainCommands(const MainCommands&) = delete;
    MainCommands& operator=(const MainCommands&) = delete;

    // Takes what the start-up read: the market shown beside the list.
    void load();
    // Printing is attached: the Printing menu follows the print file's name.
    void printingAttached();

    // AppTitle, the weekday and the short date: "Grocella Tuesday, 12/22/26".
    std::string windowCaption() const;
    std::string clockText() const;
    // The clock's minute: true when the frame must be laid out again (once after a font
    // change).
    bool clockTicked();

    void run(MenuCommand command);
    // A menu or submenu of the menu bar is about to open.
    void menuOpened(MenuCommand menu);

    void buttonClicked(int button);
    // The hint shown while button is held down, and its tooltip text.
    std::string buttonDescription(int button) const;
    static std::string buttonTip(int button);

    void costLabelClicked();

    // The market selector: entering it or pressing Enter allows a selection to count; any
    // other key stops it, so that browsing with the arrow keys changes nothing.
    void marketSelectorEntered();
    void marketSelectorKey(bool enter, int market);
    void marketChosen(int market);

    // The history scroll bar moved to position.
    void historyScrolled(int position);

    // The state each menu item shows.
    static bool checkable(MenuCommand command);
    bool checked(MenuCommand command) const;
    bool enabled(MenuCommand command) const;
    bool visible(MenuCommand command) const;
    std::string itemCaption(MenuCommand command) const;
    bool buttonBarShown() const;
    bool costShown() const;
    // What the command shows in What Is mode; empty for commands without a description.
    std::string description(MenuCommand command) const;

    SoundMenu& soundMenu() { return m_soundMenu; }
    MarketDialog& marketDialog() { return m_marketDialog; }
    CompareDialog& compareDialog() { return m_compareDialog; }

    bool AllowMarketClick = false;
    // Set after a font change: the next clock tick lays the frame out again.
    bool RelayoutPending = false;
    // The market name shown beside the list; a change of market replaces it.
    std::string MktName;

private:
    // Whether the developer switch that command needs is on: the Development and Debug menus
    // and every command in them exist only for someone who gave the pass phrase.
    bool unlocked(MenuCommand command) const;
    // Shows the description of command, if it has one, and returns true in What Is mode.
    bool showsDescription(MenuCommand command);
    void helpCommand(MenuCommand command);
    void helpInContext();
    void showButtonBar();
    void usePrices();
    // Puts the Use Prices flag in place with the cost display, for its undo step.
    void showPricing(bool pricing);
    void applyMarket(int market);
    // The market chosen, its name and the list's flags and totals; no undo step.
    void chooseMarket(int market);
    // Puts market back in place with its name and the selector, for an undo or redo.
    void showMarket(int market);
    void selectMarket();
    void compareMarkets();
    void makeIniFile();
    void clearItems();
    void toggle(bool& flag);
    // Undo or Redo with its sound and notice; the caption of its menu item.
    void undoOrRedo(bool undo);
    std::string undoCaption(bool undo) const;
    // The step's name and what it acted on: "Pick Item 'Lettuce'".
    std::string stepText(const UndoStep& step) const;

    Application& m_app;
    Help& m_help;
    MainView& m_view;
    SoundMenu m_soundMenu;
    MarketDialog m_marketDialog;
    CompareDialog m_compareDialog;
    LayoutCommands m_layouts;
    StyleCommands m_styles;
};

} // namespace grocella
