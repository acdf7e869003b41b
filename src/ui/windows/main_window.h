#pragma once

#include <memory>

#include <QMainWindow>
#include <QTimer>

#include "app/main_commands.h"
#include "shopping/shopping_list.h"

class QKeyEvent;
class QLabel;
class QListView;
class QMdiArea;
class QMdiSubWindow;
class QScrollBar;

namespace grocella {

class AboutWindow;
class AreaChooser;
class AreaColourDialog;
class AreaFontDialog;
class AreaWidgets;
class AmountsWindow;
class ListEditorDialog;
class CompareDialogWindow;
class MarketDialogWindow;
class ListWindow;
class Application;
class ButtonBar;
class CatalogueDialogWindows;
class CatalogueNotifier;
class ChildWindowKeys;
class PicksListModel;
class ShoppingListNotifier;
class Help;
class HintLabel;
class ItemsWindow;
class TypesWindow;
class ItemsListModel;
class MainMenus;
class SoundTestMenu;
class TypesListModel;

// The frame: the menus, the button bar with the market selector and the cost, the four child
// windows (items, types, shopping list, amounts) in its multiple-document area, and the
// status bar with the message history, hint line and clock.
class MainWindow final : public QMainWindow, public MainView {
    Q_OBJECT

public:
    // Connects the hint line and the catalogue's notices to app; build it before app starts so
    // that the start-up already reports here. help opens the topics of the Help menu and F1.
    MainWindow(Application& app, Help& help, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About box of the Help menu; none, and the command only plays its sound.
    void setAboutWindow(AboutWindow* about) { m_about = about; }

    // Takes what the start-up read (the title, the message texts, the history size, the
    // markets and switches) and starts the clock. Called once, after the application started.
    void load();

    // The font of the catalogue lists, in which the core measures their lines.
    QFont listFont() const;

    MainCommands& commands() { return *m_commands; }

    // The exit of File -> Exit for when no one can be asked: the session is ending, or the
    // display has gone (then nothing on the screen is touched). The process ends afterwards.
    void endWithoutQuestions(bool displayGone);

    // MainView
    void commandStateChanged() override;
    void sendHelpKey() override;
    void showChildWindow(int place) override;
    void showAbout(const std::string& caption) override;
    void closeByProgram() override;
    void showMarketSelection(int market) override;
    void showListEditor() override;
    void showMarketDialog() override;
    void showCompareDialog() override;
    void readLayout(WindowLayout& layout) override;
    void applyLayout(const WindowLayout& layout) override;
    // AreaStyleView
    bool chooseAreas(AreaChoice& choice) override;
    AreaStyle areaStyle(int area) const override;
    StyleDialogResult pickColour(std::int32_t& colour) override;
    StyleDialogResult pickFont(AreaStyle& font) override;
    void applyColour(int area, std::int32_t colour) override;
    void applyFont(int area, const AreaStyle& font) override;

signals:
    // The items list took another font: the catalogue's lines are measured in it.
    void listFontChanged(const QFont& font);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cost label shows the total of the current market.
    void totalShown(const std::string& text);
    // The models and views follow the catalogue's and the list's notices.
    void followNotices();
    // The key trace of trace level 2: window name, key code, shift state, control, position.
    void traceKey(QMdiSubWindow* window, const QKeyEvent& key);

    QMdiSubWindow* addChildWindow(const QString& windowName, QWidget* content);
    void createButtonBar();
    void createStatusBar();
    // The start-up layout: the child windows placed, the flagged ones minimized, the catalogue's
    // widths on the items and shopping-list windows.
    // No layout came from a settings file (a first start): the built-in one was made for a far
    // smaller screen, so the frame keeps the desktop's size for it and the child windows stand
    // side by side instead.
    bool usesBuiltInLayout() const;
    void arrangeSideBySide();
    void placeStartupLayout();
    void placeChildWindows(const WindowLayout& layout);
    void showFlaggedMinimized(const WindowLayout& layout);
    QRect pixelRect(const WindowPlace& place) const;
    WindowPlace twipsPlace(const QRect& rect) const;
    void setCatalogueWidths(int itemsWidth, int picksWidth);
    // The names and descriptions a screen reader gives the frame's controls, from the
    // message texts the start-up read.
    void nameControls();
    void fillMarkets();
    void tickClock();
    void layOutFrame();
    // The help of the focused control, or the topic the program starts with.
    void showFocusedHelp();
    // The width of a child window whose list must show lines of the given width.
    int listWindowWidth(int twips) const;
    int twipsToPixels(int twips) const;

    Application& m_app;
    Help& m_help;
    AboutWindow* m_about = nullptr;
    SoundTestMenu* m_soundTestMenu;
    std::unique_ptr<MainCommands> m_commands;
    MainMenus* m_menus = nullptr;
    CatalogueNotifier* m_notifier;
    ItemsListModel* m_itemsModel;
    TypesListModel* m_typesModel;
    ShoppingListNotifier* m_listNotifier;
    PicksListModel* m_picksModel;

    QMdiArea* m_mdiArea;
    QListView* m_itemsList;
    ItemsWindow* m_itemsPane;
    TypesWindow* m_typesPane;
    ListWindow* m_shoppingWindow;
    AmountsWindow* m_amounts;
    ListEditorDialog* m_listEditor = nullptr;       // made when first opened
    MarketDialogWindow* m_marketDialog = nullptr;   // made when first opened
    CompareDialogWindow* m_compareDialog = nullptr; // made when first opened
    ChildWindowKeys* m_childKeys;
    std::unique_ptr<CatalogueDialogWindows> m_catalogueDialogs;
    std::unique_ptr<AreaWidgets> m_areas;
    // Made when first opened.
    AreaChooser* m_areaChooser = nullptr;
    AreaColourDialog* m_colourDialog = nullptr;
    AreaFontDialog* m_fontDialog = nullptr;
    QMdiSubWindow* m_itemsWindow;
    QMdiSubWindow* m_typesWindow;
    QMdiSubWindow* m_picksWindow;
    QMdiSubWindow* m_amountsWindow;

    ButtonBar* m_buttonBar = nullptr;
    QScrollBar* m_historyScrollBar = nullptr;
    HintLabel* m_hintLabel = nullptr;
    QLabel* m_clockLabel = nullptr;
    QTimer m_clockTimer;

    // The widths the catalogue's load gave the items and shopping-list windows, in twips.
    int m_itemsWidth = 3000;
    int m_picksWidth = 3400;
    bool m_loaded = false;
    bool m_arranged = false;
    bool m_closingByProgram = false;
};

} // namespace grocella
