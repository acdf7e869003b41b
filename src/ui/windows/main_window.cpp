/*
 * Builds the frame around the core: child windows, menus, button bar and status line. User actions
 * go to MainCommands or to the panes' own logic, and commandStateChanged then reads the resulting
 * state back into the widgets. Core changes arrive through two notifiers, whose signals feed the
 * list models and panes. The life of the window has an order: the constructor makes the widgets
 * and registers with the core, load fills in texts, the first show places the child windows, and
 * closing stores the layout before the program ends. Places are kept in twips and turned into
 * pixels when applied.
 */
#include "ui/windows/main_window.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>

#include "app/application.h"
#include "desktop/qt_key_codes.h"
#include "desktop/qt_text.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "report/key_trace.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/area_chooser.h"
#include "ui/dialogs/catalogue_dialog_windows.h"
#include "ui/dialogs/compare_dialog_window.h"
#include "ui/dialogs/list_editor_dialog.h"
#include "ui/dialogs/market_dialog_window.h"
#include "ui/dialogs/style_dialogs.h"
#include "ui/widgets/hint_label.h"
#include "ui/widgets/program_icon.h"
#include "ui/windows/amounts_window.h"
#include "ui/windows/area_styles.h"
#include "ui/windows/button_bar.h"
#include "ui/windows/catalogue_notifier.h"
#include "ui/windows/child_window_keys.h"
#include "ui/windows/items_list_model.h"
#include "ui/windows/items_window.h"
#include "ui/windows/list_window.h"
#include "ui/windows/main_menus.h"
#include "ui/windows/picks_list_model.h"
#include "ui/windows/shopping_list_notifier.h"
#include "ui/windows/sound_test_menu.h"
#include "ui/windows/types_list_model.h"
#include "ui/windows/types_window.h"

namespace grocella {

namespace {

// The hint line's height in twips.
constexpr int kStatusHeight = 495;
// The widths of the types and amounts windows side by side at a first start, in twips.
constexpr int kTypesWidth = 2700;
constexpr int kAmountsWidth = 2100;
constexpr int kClockTickMs = 60000;
// The clock takes this share of the frame's width.
constexpr double kClockShare = 0.15;

// The property that carries a control's help context for F1.
constexpr const char* kHelpContextProperty = "helpContext";
// The help of the area chooser, the colour dialog and the font dialog.
constexpr int kAreaChooserHelp = 356;
constexpr int kColourDialogHelp = 354;
constexpr int kFontDialogHelp = 344;

} // namespace

// Makes the widgets and connections. The window texts and market names come later from load, and
// the child windows get their places at the first show.
MainWindow::MainWindow(Application& app, Help& help, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_help(help), m_soundTestMenu(new SoundTestMenu(this)),
      m_commands(std::make_unique<MainCommands>(app, help, *this, *m_soundTestMenu)),
      m_notifier(new CatalogueNotifier(this)),
      m_itemsModel(new ItemsListModel(app.catalogue, app.reporter, this)),
      m_typesModel(new TypesListModel(app.catalogue, this)),
      m_listNotifier(new ShoppingListNotifier(this)),
      m_picksModel(new PicksListModel(app.shoppingList, this)), m_mdiArea(new QMdiArea),
      m_childKeys(new ChildWindowKeys(m_mdiArea, this)),
      m_catalogueDialogs(std::make_unique<CatalogueDialogWindows>(app, help, this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(programIcon());
    // The commands and the sound test menu need each other: the commands take the menu when they
    // are made, so the menu can be given its sound commands only now.
    m_soundTestMenu->setSoundMenu(&m_commands->soundMenu());
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);

    m_itemsPane = new ItemsWindow(app, m_itemsModel);
    m_itemsList = m_itemsPane->list();
    m_itemsWindow = addChildWindow(QStringLiteral("itemsWindow"), m_itemsPane);
    m_typesPane = new TypesWindow(app, m_typesModel);
    m_typesWindow = addChildWindow(QStringLiteral("typesWindow"), m_typesPane);
    // A types command can end the items window's pending cut or copy.
    connect(m_typesPane, &CatalogueWindow::handled, m_itemsPane, &CatalogueWindow::markChanged);
    // The casts give both elements of the braced list one type, which the loop needs. A resize
    // just sets a flag here; no layout work is done inside the resize.
    for (const CatalogueWindow* pane :
         {static_cast<CatalogueWindow*>(m_itemsPane), static_cast<CatalogueWindow*>(m_typesPane)})
        connect(pane, &CatalogueWindow::resized, this,
                [this] { m_commands->RelayoutPending = true; });
    m_shoppingWindow = new ListWindow(app, m_picksModel);
    m_picksWindow = addChildWindow(QStringLiteral("picksWindow"), m_shoppingWindow);
    m_amounts = new AmountsWindow(app);
    m_amountsWindow = addChildWindow(QStringLiteral("amountsWindow"), m_amounts);
    // Has to follow the making of all the panes, because it is handed their lists, command boxes
    // and widgets.
    m_areas = std::make_unique<AreaWidgets>(
        AreaWidgets::ListArea{m_itemsPane, m_itemsList}, m_itemsPane->commands(),
        AreaWidgets::ListArea{m_typesPane, m_typesPane->list()}, m_typesPane->commands(),
        AreaWidgets::ListArea{m_shoppingWindow, m_shoppingWindow->list()},
        m_shoppingWindow->commands(), m_amounts);
    // The start-up's fonts and colours, before the catalogue is measured in the items font.
    app.setSettingsReadHandler([this] {
        m_areas->applyAll(m_app.settings.layout.areas);
        emit listFontChanged(m_itemsList->font());
    });
    connect(m_shoppingWindow, &ListWindow::listEditorRequested, this, &MainWindow::showListEditor);

    menuBar()->setObjectName(QStringLiteral("mainMenuBar"));
    m_menus = new MainMenus(menuBar(), *m_commands, this);
    connect(m_menus, &MainMenus::commandRan, this, &MainWindow::commandStateChanged);
    connect(m_menus, &MainMenus::helpRequested, this,
            [this](int context) { m_help.showContext(context); });
    // F1 outside the menus: the focused control's help.
    auto* contextHelp = new QAction(this);
    contextHelp->setObjectName(QStringLiteral("actionContextHelp"));
    contextHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contextHelp, &QAction::triggered, this, &MainWindow::showFocusedHelp);
    addAction(contextHelp);

    // Both bars must exist before the steps below: the reporter is given the hint label that
    // createStatusBar makes, and commandStateChanged works on the button bar.
    createButtonBar();
    createStatusBar();

    m_clockTimer.setObjectName(QStringLiteral("clockTimer"));
    m_clockTimer.setInterval(kClockTickMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &MainWindow::tickClock);

    // The notifiers' signals are connected before the core is given the notifiers, so the first
    // notice already reaches the models and panes. An observer added here needs its counterpart in
    // the destructor.
    followNotices();
    m_app.database.setObserver(m_notifier);
    m_app.maintenance.setObserver(m_notifier);
    m_app.exchange.setObserver(m_notifier);
    m_app.picking.setCatalogueObserver(m_notifier);
    m_app.itemsWindow.setObserver(m_notifier);
    m_app.typesWindow.setObserver(m_notifier);
    m_app.maintenance.setDialogs(m_catalogueDialogs.get());
    m_app.shoppingList.setObserver(m_listNotifier);
    m_app.reporter.setHintLine(m_hintLabel);
    m_childKeys->setKeyPreview(
        [this](QMdiSubWindow* window, QKeyEvent* key) { traceKey(window, *key); });
    // Installed on the application, so that it sees keys whichever control has the focus.
    qApp->installEventFilter(m_childKeys);

    resize(1000, 700);
}

// The core is still alive here and holds pointers to the notifiers, the dialogs and the hint
// label. They are taken back first, because these objects go with the window and a later notice
// would reach a deleted one.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(m_childKeys);
    m_app.reporter.setHintLine(nullptr);
    m_app.database.setObserver(nullptr);
    m_app.maintenance.setObserver(nullptr);
    m_app.exchange.setObserver(nullptr);
    m_app.picking.setCatalogueObserver(nullptr);
    m_app.itemsWindow.setObserver(nullptr);
    m_app.typesWindow.setObserver(nullptr);
    m_app.maintenance.setDialogs(nullptr);
    m_app.shoppingList.setObserver(nullptr);
    // The market and compare dialogs work on the commands' state, which goes before the
    // window's children.
    delete m_marketDialog;
    delete m_compareDialog;
}

// Changes of lines go to the models, selections and top lines to the panes. The models and the
// panes thus never call each other here; the order in which the core sends its notices is the
// order in which a view sees them.
void MainWindow::followNotices() {
    const CatalogueNotifier* catalogue = m_notifier;
    connect(catalogue, &CatalogueNotifier::reset, m_itemsModel,
            &ItemsListModel::resetFromCatalogue);
    connect(catalogue, &CatalogueNotifier::reset, m_typesModel,
            &TypesListModel::resetFromCatalogue);
    connect(catalogue, &CatalogueNotifier::widthsChanged, this, &MainWindow::setCatalogueWidths);
    connect(catalogue, &CatalogueNotifier::itemsInserted, m_itemsModel,
            &FollowingListModel::lineInserted);
    connect(catalogue, &CatalogueNotifier::itemsRemoved, m_itemsModel,
            &FollowingListModel::lineRemoved);
    connect(catalogue, &CatalogueNotifier::itemsChanged, m_itemsModel,
            &FollowingListModel::lineChanged);
    connect(catalogue, &CatalogueNotifier::typesInserted, m_typesModel,
            &FollowingListModel::lineInserted);
    connect(catalogue, &CatalogueNotifier::typesRemoved, m_typesModel,
            &FollowingListModel::lineRemoved);
    connect(catalogue, &CatalogueNotifier::typesChanged, m_typesModel,
            &FollowingListModel::lineChanged);
    connect(catalogue, &CatalogueNotifier::itemsSelected, m_itemsPane,
            &CatalogueWindow::showSelection);
    connect(catalogue, &CatalogueNotifier::typesSelected, m_typesPane,
            &CatalogueWindow::showSelection);
    connect(catalogue, &CatalogueNotifier::itemsTop, m_itemsPane, &CatalogueWindow::showTop);
    connect(catalogue, &CatalogueNotifier::typesTop, m_typesPane, &CatalogueWindow::showTop);

    const ShoppingListNotifier* list = m_listNotifier;
    connect(list, &ShoppingListNotifier::reset, m_picksModel, &PicksListModel::resetFromList);
    connect(list, &ShoppingListNotifier::inserted, m_picksModel, &FollowingListModel::lineInserted);
    connect(list, &ShoppingListNotifier::removed, m_picksModel, &FollowingListModel::lineRemoved);
    connect(list, &ShoppingListNotifier::changed, m_picksModel, &FollowingListModel::linesChanged);
    connect(list, &ShoppingListNotifier::selected, m_shoppingWindow, &ListWindow::showSelection);
    connect(list, &ShoppingListNotifier::top, m_shoppingWindow, &ListWindow::showTop);
    connect(list, &ShoppingListNotifier::total, this, &MainWindow::totalShown);
}

// Writes a key press in a child window to the hint line as a trace. The items window has no name
// in this table, so its keys leave no trace.
void MainWindow::traceKey(QMdiSubWindow* window, const QKeyEvent& key) {
    const char* name = window == m_typesWindow     ? "Types"
                       : window == m_picksWindow   ? "Picks"
                       : window == m_amountsWindow ? "Amnts"
                                                   : nullptr;
    if (!name)
        return;
    // The control's tag and its position: the current line of a list or command box.
    const QWidget* control = QApplication::focusWidget();
    // Stays 0 for a control that is neither a list nor a box; a list without a current line gives
    // -1.
    int position = 0;
    if (const auto* list = qobject_cast<const QAbstractItemView*>(control))
        position = list->currentIndex().row();
    else if (const auto* box = qobject_cast<const QComboBox*>(control))
        position = box->currentIndex();
    // Shift, Ctrl and Alt all count as shifted, so the trace does not tell them apart.
    const bool shifted =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    m_app.reporter.HINT(windowKeyTrace(name, virtualKeyCode(key.key()), shifted,
                                       control ? control->objectName().toStdString() : "",
                                       position));
}

// The area wraps content in a new subwindow, which takes ownership of it.
QMdiSubWindow* MainWindow::addChildWindow(const QString& windowName, QWidget* content) {
    QMdiSubWindow* window = m_mdiArea->addSubWindow(content);
    window->setObjectName(windowName);
    // The child windows live as long as the frame: they can be minimised but not closed.
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinMaxButtonsHint);
    // The flags leave out the close button, but a subwindow can also be closed by key; eventFilter
    // refuses that close.
    window->installEventFilter(this);
    return window;
}

// Connects the bar's signals to the commands. The bar itself decides nothing: it reports a button
// number or market index, and the commands act on it.
void MainWindow::createButtonBar() {
    m_buttonBar = new ButtonBar(this);
    addToolBar(Qt::TopToolBarArea, m_buttonBar);
    for (int i = 0; i < BarButton::Count; ++i) {
        const QString tip = fromCp1252(MainCommands::buttonTip(i));
        m_buttonBar->button(i)->setTip(tip);
        // A screen reader names a picture button by the command its tip shows.
        m_buttonBar->button(i)->setAccessibleName(tip.trimmed());
    }

    // While a button is held, the hint line tells what it does.
    connect(m_buttonBar, &ButtonBar::buttonPressed, this, [this](int number) {
        m_hintLabel->showAside("  " + m_commands->buttonDescription(number));
    });
    connect(m_buttonBar, &ButtonBar::buttonReleased, this,
            [this](int) { m_hintLabel->restoreAside(); });
    // A button can change any state the frame shows, so the whole state is read again after the
    // command, as after a menu item.
    connect(m_buttonBar, &ButtonBar::buttonClicked, this, [this](int number) {
        m_commands->buttonClicked(number);
        commandStateChanged();
    });
    connect(m_buttonBar, &ButtonBar::costClicked, this, [this] { m_commands->costLabelClicked(); });

    QComboBox* markets = m_buttonBar->marketCombo();
    connect(m_buttonBar, &ButtonBar::marketEntered, this,
            [this] { m_commands->marketSelectorEntered(); });
    // The box is captured so that its current index is read when the key comes, not when the
    // connection is made. The amounts are redrawn afterwards because the command may have changed
    // the market.
    connect(m_buttonBar, &ButtonBar::marketKeyPressed, this, [this, markets](bool enter) {
        m_commands->marketSelectorKey(enter, markets->currentIndex());
        m_amounts->refresh();
    });
    connect(m_buttonBar, &ButtonBar::marketChosen, this, [this](int index) {
        m_commands->marketChosen(index);
        m_amounts->refresh();
    });
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("mainStatusBar"));
    bar->setSizeGripEnabled(false);
    // At 96 dpi the 495 twips make 33 pixels, and the scroll bar becomes 22 wide.
    const int height = twipsToPixels(kStatusHeight);

    // Up shows newer messages, down older ones; 0 is the newest.
    m_historyScrollBar = new QScrollBar(Qt::Vertical);
    m_historyScrollBar->setObjectName(QStringLiteral("historyScrollBar"));
    m_historyScrollBar->setFixedSize(height * 2 / 3, height);
    // A first range only; load sets it again once the commands have loaded.
    m_historyScrollBar->setRange(0, m_app.reporter.maxmsgs());
    m_historyScrollBar->setPageStep(1);
    connect(m_historyScrollBar, &QScrollBar::valueChanged, this,
            [this](int position) { m_commands->historyScrolled(position); });

    m_hintLabel = new HintLabel;
    m_hintLabel->setFixedHeight(height);
    connect(m_hintLabel, &HintLabel::historyPositionShown, this, [this](int position) {
        // The label reports the position it already shows. Unblocked, the scroll bar would send
        // that position to the commands as if the user had scrolled.
        const QSignalBlocker blocker(m_historyScrollBar);
        m_historyScrollBar->setValue(position);
    });

    m_clockLabel = new QLabel;
    m_clockLabel->setObjectName(QStringLiteral("clockLabel"));
    m_clockLabel->setTextFormat(Qt::PlainText);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    m_clockLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_clockLabel->setFixedHeight(height);

    bar->addWidget(m_historyScrollBar);
    // The stretch of 1 gives the hint line the width that the scroll bar and the clock leave over.
    bar->addWidget(m_hintLabel, 1);
    bar->addPermanentWidget(m_clockLabel);
}

// Fills the frame with the core's texts and state, to be called when settings, texts and catalogue
// can be read. The commands load first because captions, descriptions and clock text are asked of
// them below.
void MainWindow::load() {
    const Reporter& reporter = m_app.reporter;
    m_commands->load();
    setWindowTitle(fromCp1252(m_commands->windowCaption()));
    m_historyScrollBar->setRange(0, reporter.maxmsgs());
    m_itemsWindow->setWindowTitle(fromCp1252(reporter.MsgText(259)));
    m_typesWindow->setWindowTitle(fromCp1252(reporter.MsgText(258)));
    m_picksWindow->setWindowTitle(fromCp1252(reporter.MsgText(257)));
    m_amountsWindow->setWindowTitle(fromCp1252(reporter.MsgText(256)));
    // Takes the lists' names from the window titles, so the titles must be set before it.
    nameControls();
    // The models read the texts of the single list's header and end lines.
    m_itemsModel->resetFromCatalogue();
    m_itemsPane->load();
    m_typesPane->load();
    m_shoppingWindow->load();
    m_amounts->load();
    fillMarkets();
    m_buttonBar->costLabel()->setText(fromCp1252(m_app.shoppingList.totalText()));
    commandStateChanged();
    m_clockLabel->setText(fromCp1252(m_commands->clockText()));
    m_clockTimer.start();
    const WindowLayout& layout = m_app.settings.layout;
    // With the built-in layout the frame keeps the size the constructor gave it.
    if (!usesBuiltInLayout())
        setGeometry(
            pixelRect({layout.MainLeft, layout.MainTop, layout.MainWidth, layout.MainHeight}));
    // Set before the call below, since layOutFrame returns at once while it is false.
    m_loaded = true;
    layOutFrame();
}

// Gives the controls their names and descriptions for screen readers. The buttons' names were set
// from their tips when the bar was made, so only their descriptions are added here.
void MainWindow::nameControls() {
    const Reporter& reporter = m_app.reporter;
    const auto text = [&reporter](int number) { return fromCp1252(reporter.MsgText(number)); };
    // Each list by its window's title.
    m_itemsList->setAccessibleName(m_itemsWindow->windowTitle());
    m_typesPane->list()->setAccessibleName(m_typesWindow->windowTitle());
    m_shoppingWindow->list()->setAccessibleName(m_picksWindow->windowTitle());
    m_amounts->list()->setAccessibleName(m_amountsWindow->windowTitle());
    menuBar()->setAccessibleName(text(695));
    m_buttonBar->setAccessibleName(text(693));
    for (int i = 0; i < BarButton::Count; ++i)
        m_buttonBar->button(i)->setAccessibleDescription(
            fromCp1252(m_commands->buttonDescription(i)));
    m_buttonBar->marketCombo()->setAccessibleName(text(688));
    m_buttonBar->marketCombo()->setAccessibleDescription(text(418));
    m_buttonBar->costLabel()->setAccessibleDescription(text(415));
    statusBar()->setAccessibleName(text(694));
    m_historyScrollBar->setAccessibleName(text(690));
    m_hintLabel->setAccessibleName(text(691));
    m_clockLabel->setAccessibleName(text(692));
}

// Refills the market box and selects the current market from the settings. Signals are blocked, as
// clearing and filling would otherwise look like the user choosing markets.
void MainWindow::fillMarkets() {
    QComboBox* markets = m_buttonBar->marketCombo();
    const QSignalBlocker blocker(markets);
    markets->clear();
    for (const std::string& name : m_app.catalogue.MarketNames)
        markets->addItem(fromCp1252(name));
    markets->setCurrentIndex(m_app.settings.CurMarket);
}

// Reads the commands' state into the menus, bar, amounts and pointer. It runs after commands and
// whenever a menu is about to open, so it should change nothing in the core and stay quick.
void MainWindow::commandStateChanged() {
    m_menus->refresh();
    // A reloaded catalogue brings its own market names.
    QComboBox* markets = m_buttonBar->marketCombo();
    // The texts are replaced in place, so the current market stays selected. MarketNames must
    // still hold at least as many names as the box has entries, because at throws beyond the end.
    for (int i = 0; i < markets->count(); ++i)
        markets->setItemText(
            i, fromCp1252(m_app.catalogue.MarketNames.at(static_cast<std::size_t>(i))));
    // Trace level 2 also turns on the child windows' key preview, for their key traces.
    m_childKeys->setKeyPreviewOn(m_app.flags.TraceLevel2);
    m_buttonBar->setVisible(m_commands->buttonBarShown());
    m_amounts->refresh();
    // The editor is made at its first use, so until then there is nothing to tell.
    if (m_listEditor)
        m_listEditor->pricingChanged();
    m_buttonBar->setCostShown(m_commands->costShown());
    // What Is mode shows its own pointer over the whole frame.
    if (m_app.flags.WhatIsMode)
        setCursor(Qt::WhatsThisCursor);
    else
        unsetCursor();
}

QFont MainWindow::listFont() const {
    return m_itemsList->font();
}

// A twip is 1/1440 inch: 2700 twips at 96 dpi are 180 pixels. The horizontal resolution is used,
// also where a height is converted.
int MainWindow::twipsToPixels(int twips) const {
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}

// Keeps the widths that the catalogue measured, in twips. Before the start-up layout they are only
// remembered, and placing the windows uses them; afterwards the two windows are resized at once,
// keeping their heights.
void MainWindow::setCatalogueWidths(int itemsWidth, int picksWidth) {
    m_itemsWidth = itemsWidth;
    m_picksWidth = picksWidth;
    if (!m_arranged)
        return;
    m_itemsWindow->resize(listWindowWidth(itemsWidth), m_itemsWindow->height());
    m_picksWindow->resize(listWindowWidth(picksWidth), m_picksWindow->height());
}

int MainWindow::listWindowWidth(int twips) const {
    // The catalogue sizes a window for its widest line plus a little room; the frames and the
    // scroll bar around the list are this style's own and come on top, so no line is cut.
    const int frames =
        2 * (m_itemsList->frameWidth() + style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    return twipsToPixels(twips) + frames + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Converts each axis by its own resolution. At 96 dpi a pixel is 15 twips, so a left edge of 1500
// twips lands at pixel 100.
QRect MainWindow::pixelRect(const WindowPlace& place) const {
    const auto along = [](double twips, int dpi) {
        return static_cast<int>(std::lround(twips * dpi / 1440.0));
    };
    return {along(place.left, logicalDpiX()), along(place.top, logicalDpiY()),
            along(place.width, logicalDpiX()), along(place.height, logicalDpiY())};
}

// The reverse of pixelRect: pixel 100 at 96 dpi is stored as 1500 twips and comes back as 100.
// Rounding to whole twips does not shift a window, as one pixel is several twips at usual
// resolutions.
WindowPlace MainWindow::twipsPlace(const QRect& rect) const {
    const auto along = [](int pixels, int dpi) {
        return static_cast<double>(std::lround(pixels * 1440.0 / dpi));
    };
    return {along(rect.left(), logicalDpiX()), along(rect.top(), logicalDpiY()),
            along(rect.width(), logicalDpiX()), along(rect.height(), logicalDpiY())};
}

void MainWindow::placeChildWindows(const WindowLayout& layout) {
    // A minimized window keeps its place until the user restores it.
    for (const auto& [window, place] :
         {std::pair{m_itemsWindow, layout.items}, std::pair{m_picksWindow, layout.picks},
          std::pair{m_typesWindow, layout.types}}) {
        if (!window->isMinimized())
            window->setGeometry(pixelRect(place));
    }
    // The layout holds no size for the amounts window, so it is moved and keeps the size it has.
    if (!m_amountsWindow->isMinimized())
        m_amountsWindow->move(pixelRect({layout.amntsLeft, layout.amntsTop, 0, 0}).topLeft());
}

// Minimizes the windows whose flag is set and leaves the others alone: a clear flag does not
// restore a window that is minimized now.
void MainWindow::showFlaggedMinimized(const WindowLayout& layout) {
    for (const auto& [window, minimized] :
         {std::pair{m_itemsWindow, layout.ItemsMin}, std::pair{m_picksWindow, layout.PicksMin},
          std::pair{m_typesWindow, layout.TypesMin}}) {
        if (!minimized || window->isMinimized())
            continue;
        // Shown minimized without taking the focus from the window that has it.
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        window->showMinimized();
        // The former window is made active again unless it is the one just minimized or is
        // minimized itself.
        if (active && active != window && !active->isMinimized())
            m_mdiArea->setActiveSubWindow(active);
    }
}

// A layout equal to a newly made WindowLayout counts as nothing saved, so the windows are then
// arranged from measured widths instead of stored places.
bool MainWindow::usesBuiltInLayout() const {
    return m_app.settings.layout == WindowLayout{};
}

void MainWindow::arrangeSideBySide() {
    // Side by side, full height: items, types, shopping list, amounts. The shopping list takes
    // the width the others leave, but no less than the catalogue gave it.
    const QSize area = m_mdiArea->viewport()->size();
    const int items = listWindowWidth(m_itemsWidth);
    const int types = twipsToPixels(kTypesWidth);
    const int amounts = twipsToPixels(kAmountsWidth);
    // With an area 1000 pixels wide at 96 dpi, types take 180 and amounts 140. If items take 250,
    // the shopping list gets the remaining 430. Should the catalogue ask for 500, that wins, and
    // the row ends 70 pixels beyond the right edge.
    const int picks =
        std::max(listWindowWidth(m_picksWidth), area.width() - items - types - amounts);
    int left = 0;
    for (const auto& [window, width] :
         {std::pair{m_itemsWindow, items}, std::pair{m_typesWindow, types},
          std::pair{m_picksWindow, picks}, std::pair{m_amountsWindow, amounts}}) {
        window->setGeometry(left, 0, width, area.height());
        left += width;
    }
    // Placing the windows leaves the choice of the active one open, so the items window is named
    // here.
    m_mdiArea->setActiveSubWindow(m_itemsWindow);
}

// Runs from the first show event, when the area has its real size. Both ways through set
// m_arranged at their end: from then on new catalogue widths resize windows, readLayout may record
// places, and later show events leave the windows where they are.
void MainWindow::placeStartupLayout() {
    const WindowLayout& layout = m_app.settings.layout;
    if (usesBuiltInLayout()) {
        arrangeSideBySide();
        m_arranged = true;
        return;
    }
    placeChildWindows(layout);
    // The catalogue's widths are the least the items and shopping-list windows get at start-up;
    // a window left wider keeps its width, so that a start brings the windows back as the last
    // run left them.
    for (const auto& [window, twips] :
         {std::pair{m_itemsWindow, m_itemsWidth}, std::pair{m_picksWindow, m_picksWidth}})
        window->resize(std::max(window->width(), listWindowWidth(twips)), window->height());
    // Hidden for now, so that the loop below picks the active window from those that will stay
    // open. They come back as minimized windows in showFlaggedMinimized.
    for (const auto& [window, minimized] :
         {std::pair{m_itemsWindow, layout.ItemsMin}, std::pair{m_picksWindow, layout.PicksMin},
          std::pair{m_typesWindow, layout.TypesMin}}) {
        if (minimized)
            window->hide();
    }
    // The first visible window in this order becomes active; when the other three are flagged
    // minimized, that is the amounts window.
    for (QMdiSubWindow* window : {m_itemsWindow, m_typesWindow, m_picksWindow, m_amountsWindow}) {
        if (window->isVisible()) {
            m_mdiArea->setActiveSubWindow(window);
            break;
        }
    }
    showFlaggedMinimized(layout);
    m_arranged = true;
}

// Records the current styles and places in layout, touching just the fields it has a valid value
// for. The caller's layout must therefore already hold the earlier values.
void MainWindow::readLayout(WindowLayout& layout) {
    // Until the start-up layout has placed the windows, their geometry and styles are Qt's
    // defaults, not the user's: a settings write before then (the start-up fetch records its
    // file) keeps the layout as the settings gave it.
    if (!m_arranged)
        return;
    // Styles do not depend on the frame's state, so they are recorded before the check for a
    // minimized frame.
    for (int area = 0; area < Area::Count; ++area)
        layout.areas.at(static_cast<std::size_t>(area)) = m_areas->style(area);
    // A minimized frame has no places worth keeping: the layout stays as it was.
    if (isMinimized())
        return;
    const WindowPlace main = twipsPlace(geometry());
    layout.MainLeft = main.left;
    layout.MainTop = main.top;
    layout.MainWidth = main.width;
    layout.MainHeight = main.height;
    for (const auto& [window, place, minimized] :
         {std::tuple{m_itemsWindow, &layout.items, &layout.ItemsMin},
          std::tuple{m_picksWindow, &layout.picks, &layout.PicksMin},
          std::tuple{m_typesWindow, &layout.types, &layout.TypesMin}}) {
        *minimized = window->isMinimized();
        // The geometry of a minimized window is that of its small title bar. Only the flag is
        // recorded then, and the place last stored stays for the next start.
        if (!*minimized)
            *place = twipsPlace(window->geometry());
    }
    const WindowPlace amounts = twipsPlace(m_amountsWindow->geometry());
    layout.amntsLeft = amounts.left;
    layout.amntsTop = amounts.top;
}

// Applies a whole layout to windows that already exist. Styles come first, with the font signal,
// so that widths measured in the new font are known before the windows get their stored places;
// minimizing comes last, after those places are set.
void MainWindow::applyLayout(const WindowLayout& layout) {
    m_areas->applyAll(layout.areas);
    emit listFontChanged(m_itemsList->font());
    placeChildWindows(layout);
    setGeometry(pixelRect({layout.MainLeft, layout.MainTop, layout.MainWidth, layout.MainHeight}));
    showFlaggedMinimized(layout);
    m_mdiArea->viewport()->update();
}

// The chooser is made at the first call and used again after that. The result goes into choice,
// and the return value is the chooser's own answer.
bool MainWindow::chooseAreas(AreaChoice& choice) {
    if (!m_areaChooser)
        m_areaChooser = new AreaChooser(
            m_app.reporter, [this] { m_help.showContext(kAreaChooserHelp); }, this);
    return m_areaChooser->choose(choice);
}

AreaStyle MainWindow::areaStyle(int area) const {
    return m_areas->style(area);
}

// Works on a copy, so a cancelled dialog leaves colour as it was and returns the default result.
StyleDialogResult MainWindow::pickColour(std::int32_t& colour) {
    if (!m_colourDialog)
        m_colourDialog = new AreaColourDialog(
            m_app.reporter, [this] { m_help.showContext(kColourDialogHelp); }, this);
    QColor chosen = colourFromValue(colour);
    if (!m_colourDialog->pick(chosen))
        return {};
    colour = valueFromColour(chosen);
    return StyleDialogResult::chosen();
}

StyleDialogResult MainWindow::pickFont(AreaStyle& font) {
    if (!m_fontDialog)
        m_fontDialog = new AreaFontDialog(
            m_app.reporter, [this] { m_help.showContext(kFontDialogHelp); }, this);
    QFont chosen = fontFromStyle(font, this->font());
    QColor text = colourFromValue(font.foreColor);
    if (!m_fontDialog->pick(chosen, text))
        return {};
    // The dialog knows only font and text colour, and the style built from them is a new one, so
    // the background is carried over by hand.
    const std::int32_t background = font.backColor;
    font = styleFromFont(chosen, text);
    font.backColor = background;
    return StyleDialogResult::chosen();
}

void MainWindow::applyColour(int area, std::int32_t colour) {
    m_areas->applyColour(area, colour);
}

void MainWindow::applyFont(int area, const AreaStyle& font) {
    m_areas->applyFont(area, font);
    // The catalogue is measured in the items font, so only a change to that area is announced.
    if (area == Area::Items)
        emit listFontChanged(m_itemsList->font());
}

// Runs at each timer tick. The clock text is renewed each time, the frame's layout only when
// clockTicked asks for it.
void MainWindow::tickClock() {
    m_clockLabel->setText(fromCp1252(m_commands->clockText()));
    if (m_commands->clockTicked())
        layOutFrame();
}

// Sets the clock's width from the frame's: 1000 pixels give it 150. It is called on each resize,
// which can happen before load has run.
void MainWindow::layOutFrame() {
    // Nothing to lay out while the program starts or while the frame is minimized.
    if (!m_loaded || isMinimized())
        return;
    // The hint line takes what the history bar and the clock leave.
    m_clockLabel->setFixedWidth(static_cast<int>(width() * kClockShare));
}

// Looks for a help context from the focused control outwards through its parents, and the nearest
// one wins. A control inside a dialog or pane thus inherits the context of what surrounds it;
// without a focused control or a context the default topic is shown.
void MainWindow::showFocusedHelp() {
    int context = MainMenus::DefaultHelpContext;
    for (const QWidget* widget = QApplication::focusWidget(); widget;
         widget = widget->parentWidget()) {
        const QVariant own = widget->property(kHelpContextProperty);
        if (own.isValid()) {
            context = own.toInt();
            break;
        }
    }
    m_help.showContext(context);
}

void MainWindow::sendHelpKey() {
    showFocusedHelp();
}

// Brings up the child window for a place and puts the focus on its list or its command box. A
// place not named in the switch leads to the amounts list, set up beforehand.
void MainWindow::showChildWindow(int place) {
    QMdiSubWindow* window = m_amountsWindow;
    QWidget* focus = m_amounts->list();
    switch (place) {
    case ChildPlace::ItemsList:
    case ChildPlace::ItemCmds:
        window = m_itemsWindow;
        focus = place == ChildPlace::ItemsList ? static_cast<QWidget*>(m_itemsPane->list())
                                               : m_itemsPane->commands();
        break;
    case ChildPlace::TypesList:
    case ChildPlace::TypeCmds:
        window = m_typesWindow;
        focus = place == ChildPlace::TypesList ? static_cast<QWidget*>(m_typesPane->list())
                                               : m_typesPane->commands();
        break;
    case ChildPlace::PicksList:
    case ChildPlace::PickCmds:
        window = m_picksWindow;
        focus = place == ChildPlace::PicksList ? static_cast<QWidget*>(m_shoppingWindow->list())
                                               : m_shoppingWindow->commands();
        break;
    default:
        break;
    }
    // The window is restored, shown and made active before the focus is set, because a control
    // that is not visible cannot take the focus yet.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    m_mdiArea->setActiveSubWindow(window);
    focus->setFocus(Qt::OtherFocusReason);
}

// Does nothing while there is no about window.
void MainWindow::showAbout(const std::string& caption) {
    if (m_about)
        m_about->showAbout(caption);
}

void MainWindow::closeByProgram() {
    // Closed by the program: the shutdown runs without the closing question.
    m_closingByProgram = true;
    close();
    // close runs closeEvent before it returns, so the flag covers just this one close. Clearing it
    // matters when the exit is refused and the window stays: the user's next close must ask again.
    m_closingByProgram = false;
}

// Shows a market that the core has already chosen; the blocker keeps it from being reported as a
// new choice.
void MainWindow::showMarketSelection(int market) {
    const QSignalBlocker blocker(m_buttonBar->marketCombo());
    m_buttonBar->marketCombo()->setCurrentIndex(market);
}

// Puts the new total on the button bar and in the amounts window together, so the two do not
// differ. The tip is asked of the core anew because it belongs to the same total.
void MainWindow::totalShown(const std::string& text) {
    QLabel* cost = m_buttonBar->costLabel();
    cost->setText(fromCp1252(text));
    cost->setToolTip(fromCp1252(m_app.amounts.totalTip()));
    m_amounts->showTotal(fromCp1252(text));
}

void MainWindow::showListEditor() {
    if (!m_listEditor) {
        m_listEditor = new ListEditorDialog(m_app, this);
        // Connected only when the editor is made; repeating it at each showing would open the help
        // topic several times for one request.
        connect(m_listEditor, &ListEditorDialog::helpRequested, this,
                [this](int context) { m_help.showContext(context); });
    }
    m_listEditor->showEditor();
}

void MainWindow::showMarketDialog() {
    // Made once and afterwards only shown and hidden, so it keeps its place.
    if (!m_marketDialog)
        m_marketDialog = new MarketDialogWindow(m_commands->marketDialog(), this);
    m_marketDialog->showDialog();
}

void MainWindow::showCompareDialog() {
    // Made once and afterwards only shown and hidden, so it keeps its place.
    if (!m_compareDialog)
        m_compareDialog = new CompareDialogWindow(m_commands->compareDialog(), this);
    m_compareDialog->showDialog();
}

// Asks first, then stores the layout, hides the window and lets the core save and end. Until the
// question is answered with yes nothing has been changed, so ignoring the event is enough to stay
// open.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_closingByProgram) {
        Reporter& reporter = m_app.reporter;
        if (reporter.MyMsgBox(reporter.MsgText(328), MsgFlags::YesNo | MsgFlags::Stop,
                              reporter.MsgText(399)) != MsgAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    // The clock must not tick while the program is shutting down; the way back below starts it
    // again.
    m_clockTimer.stop();
    readLayout(m_app.settings.layout);
    // Read while the window is still shown and passed on reversed: a frame that is not minimized
    // lets exit keep the settings.
    const bool minimized = isMinimized();
    // The window goes at once: the saves need no window, and painting the hint line on the
    // way out only kept the person waiting for the server to take the picture.
    hide();
    // Settings are kept as they were when the program ends minimized. A save that failed and
    // the user chose to stay keeps the program open with its changes pending.
    if (!m_app.exit(!minimized)) {
        // The exit did not go through, so the hiding and the stopped clock are undone before the
        // close is refused.
        show();
        m_clockTimer.start();
        event->ignore();
        return;
    }
    event->accept();
}

// The end for cases where nobody can be asked, for example when the display is gone. It stores the
// layout as closeEvent does, but there is no question and no way back to an open window.
void MainWindow::endWithoutQuestions(bool displayGone) {
    m_clockTimer.stop();
    // The windows' places are the widgets' own record, read without the window system.
    readLayout(m_app.settings.layout);
    m_app.endWithoutQuestions(!isMinimized(), displayGone);
}

// The base class goes first; the clock's width is then worked out from the new frame width.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOutFrame();
}

// Show events also come when the window returns after a refused exit, so the flag limits the
// placing to the first one.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_arranged)
        placeStartupLayout();
}

// Stops a child window's close by ignoring the event and ending its handling here. The frame is
// not a QMdiSubWindow, so its own close is unaffected and goes to closeEvent.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && qobject_cast<QMdiSubWindow*>(watched)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace grocella
