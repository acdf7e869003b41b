/*
 * Builds the program's frame and joins it to the core. The constructor makes the models, child
 * windows, menus and status bar and then registers the notifier and the hint line with the core;
 * the destructor withdraws them. load() fills in the texts and starts the clock, and the first
 * showing lays out the child windows. Widths reported by the catalogue are stored until that
 * layout and applied directly after it. File Exit and a close by the user both end in
 * closeEvent(), which shuts the application down.
 */
#include "ui/main_window.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringListModel>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/date_format.h"
#include "platform/prompts.h"
#include "shell/application.h"
#include "ui/catalogue_notifier.h"
#include "ui/hint_label.h"
#include "ui/items_list_model.h"
#include "ui/types_list_model.h"

// The icons are compiled into the UI library, which is static, so nothing pulls in their
// registration unless it is called by name (outside any namespace).
static void registerIcons() { Q_INIT_RESOURCE(icons); }

namespace grocella {

namespace {

// The clock's time format until the regional settings supply one.
constexpr const char* kTimeFormat = "h:mm AMPM";

// Window sizes in twips, for the windows the catalogue does not size itself.
constexpr int kTypesWidth = 2700;
constexpr int kAmountsWidth = 2100;
constexpr int kStatusHeight = 495;

// The core's texts are in code page 1252, while QString::fromStdString() reads UTF-8, hence the
// conversion in between.
QString fromCp1252(const std::string& text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

// The new list has no parent; addChildWindow() puts it into a child window, which then owns it.
QListView* newList(const QString& name, QAbstractItemModel* model) {
    auto* list = new QListView;
    list->setObjectName(name);
    list->setModel(model);
    // A catalogue at its full 32,767 lines must open and scroll at once.
    list->setUniformItemSizes(true);
    // The string list models of the shopping list and the amounts mark their lines as editable, so
    // without this a double click could open an editor on a line.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

MainWindow::MainWindow(Application& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_notifier(new CatalogueNotifier(this)),
      m_itemsModel(new ItemsListModel(app.catalogue, app.reporter, this)),
      m_typesModel(new TypesListModel(app.catalogue, this)),
      m_picksModel(new QStringListModel(this)), m_amountsModel(new QStringListModel(this)),
      m_mdiArea(new QMdiArea) {
    // Has to run before the first ":/icons/" path is used, or the window icon would not be found.
    registerIcons();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/grocella.svg")));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);

    // This list is kept in a member because listFont() answers with its font.
    m_itemsList = newList(QStringLiteral("itemsList"), m_itemsModel);
    m_itemsWindow = addChildWindow(QStringLiteral("itemsWindow"), m_itemsList);
    m_typesWindow = addChildWindow(QStringLiteral("typesWindow"),
                                   newList(QStringLiteral("typesList"), m_typesModel));
    m_picksWindow = addChildWindow(QStringLiteral("picksWindow"),
                                   newList(QStringLiteral("picksList"), m_picksModel));
    m_amountsWindow = addChildWindow(QStringLiteral("amountsWindow"),
                                     newList(QStringLiteral("amountsList"), m_amountsModel));

    createMenus();
    // Makes the hint label that is handed to the reporter below, and the clock label that
    // resizeEvent() and updateClock() use, so it cannot move behind them.
    createStatusBar();

    m_clockTimer.setObjectName(QStringLiteral("clockTimer"));
    // One minute in milliseconds. The clock shows no seconds, so the displayed time can trail the
    // real one by less than a minute.
    m_clockTimer.setInterval(60000);
    connect(&m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);

    // The signals are connected before the notifier is registered as observer, so that even the
    // first notice reaches the models.
    connect(m_notifier, &CatalogueNotifier::reset, m_itemsModel,
            &ItemsListModel::resetFromCatalogue);
    connect(m_notifier, &CatalogueNotifier::reset, m_typesModel,
            &TypesListModel::resetFromCatalogue);
    connect(m_notifier, &CatalogueNotifier::widthsChanged, this, &MainWindow::setCatalogueWidths);
    // Both sources report to the same notifier, so a reset from either one refreshes the items and
    // the types together.
    m_app.database.setObserver(m_notifier);
    m_app.maintenance.setObserver(m_notifier);
    m_app.reporter.setHintLine(m_hintLabel);

    resize(1000, 700);
}

// The notifier and the hint label are children of this window and are deleted after this body has
// run, so the core has to let go of them here.
MainWindow::~MainWindow() {
    m_app.reporter.setHintLine(nullptr);
    m_app.database.setObserver(nullptr);
    m_app.maintenance.setObserver(nullptr);
}

QMdiSubWindow* MainWindow::addChildWindow(const QString& windowName, QListView* list) {
    QMdiSubWindow* window = m_mdiArea->addSubWindow(list);
    window->setObjectName(windowName);
    // The child windows live as long as the frame: they can be minimised but not closed.
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinMaxButtonsHint);
    // Routes the window's events through eventFilter(), which refuses a close however it was asked
    // for; the missing close button alone covers only the mouse.
    window->installEventFilter(this);
    return window;
}

void MainWindow::createMenus() {
    menuBar()->setObjectName(QStringLiteral("mainMenuBar"));
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    // aboutToShow comes before the menu appears, so the core hears of it before the user can pick
    // a command.
    connect(fileMenu, &QMenu::aboutToShow, this,
            [this] { m_app.databaseCommands.fileMenuOpened(); });

    // The lambda captures by reference and is used only inside this function. The handlers given
    // to it capture just this, by value, as they run long after the function has returned. The
    // action is returned for callers that add to it, as Exit does with its shortcut.
    const auto addCommand = [&](const char* name, const char* caption, auto handler) {
        QAction* action = fileMenu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addCommand("actionFileUpdateDatabase", "&Update Database",
               [this] { m_app.databaseCommands.updateDatabase(); });
    addCommand("actionFileRecoverDatabase", "&Recover to Prior Database ...",
               [this] { m_app.databaseCommands.recoverToPriorDatabase(); });
    fileMenu->addSeparator();
    addCommand("actionFileSingleTypeProcessing", "Single Type &Processing",
               [this] { m_app.databaseCommands.singleTypeProcessing(); });
    addCommand("actionFileNormalTypeItems", "N&ormal Type/Items",
               [this] { m_app.databaseCommands.normalTypeItems(); });
    fileMenu->addSeparator();
    addCommand("actionFileExit", "E&xit", [this] {
        fileExit();
    })->setShortcut(QKeySequence(Qt::Key_F3));
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("mainStatusBar"));
    bar->setSizeGripEnabled(false);
    const int height = twipsToPixels(kStatusHeight);

    // Up shows newer messages, down older ones; 0 is the newest.
    m_historyScrollBar = new QScrollBar(Qt::Vertical);
    m_historyScrollBar->setObjectName(QStringLiteral("historyScrollBar"));
    m_historyScrollBar->setFixedHeight(height);
    // A first range, so that the bar works during the start-up; load() sets it again once the
    // history size has been read.
    m_historyScrollBar->setRange(0, m_app.reporter.maxmsgs());
    m_historyScrollBar->setPageStep(1);
    connect(m_historyScrollBar, &QScrollBar::valueChanged, this,
            [this](int position) { m_app.reporter.showHistoryAt(position); });

    m_hintLabel = new HintLabel;
    m_hintLabel->setFixedHeight(height);
    connect(m_hintLabel, &HintLabel::historyPositionShown, this, [this](int position) {
        // Without the blocker, setValue() would emit valueChanged and so call showHistoryAt() for
        // a position that the hint line already shows.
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

void MainWindow::load() {
    const Reporter& reporter = m_app.reporter;
    const DateTime now = m_app.services.clock.now();
    // The title keeps the day on which load() ran; updateClock() renews only the time.
    setWindowTitle(fromCp1252(reporter.AppTitle + formatDateTime(now, " dddd, ") +
                              formatDateTime(now, m_app.regional.shortDate)));
    m_historyScrollBar->setRange(0, reporter.maxmsgs());
    m_itemsWindow->setWindowTitle(fromCp1252(reporter.MsgText(259)));
    m_typesWindow->setWindowTitle(fromCp1252(reporter.MsgText(258)));
    m_picksWindow->setWindowTitle(fromCp1252(reporter.MsgText(257)));
    m_amountsWindow->setWindowTitle(fromCp1252(reporter.MsgText(256)));
    // The models read the texts of the single list's header and end lines.
    m_itemsModel->resetFromCatalogue();
    // Shows the time at once, as the timer fires for the first time a minute after its start.
    updateClock();
    m_clockTimer.start();
}

QFont MainWindow::listFont() const {
    return m_itemsList->font();
}

// There are 1440 twips to the inch. At 96 dots per inch, 2700 twips give 2700 * 96 / 1440 = 180
// pixels; fractions are rounded to the nearest pixel.
int MainWindow::twipsToPixels(int twips) const {
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}

// Before the first layout the widths are only stored, for arrangeChildWindows() to use. After it
// the two windows are resized in place: their height, their position and their neighbours stay as
// the user left them.
void MainWindow::setCatalogueWidths(int itemsWidth, int picksWidth) {
    m_itemsWidth = itemsWidth;
    m_picksWidth = picksWidth;
    if (!m_arranged)
        return;
    m_itemsWindow->resize(twipsToPixels(itemsWidth), m_itemsWindow->height());
    m_picksWindow->resize(twipsToPixels(picksWidth), m_picksWindow->height());
}

void MainWindow::arrangeChildWindows() {
    // Side by side, full height: items, types, shopping list, amounts. The shopping list shows
    // whole entries, so it takes the width the others leave, but no less than the catalogue
    // gave it.
    const QSize area = m_mdiArea->viewport()->size();
    const int items = twipsToPixels(m_itemsWidth);
    const int types = twipsToPixels(kTypesWidth);
    const int amounts = twipsToPixels(kAmountsWidth);
    // With the default widths at 96 dots per inch, items take 200 pixels, types 180 and amounts
    // 140. An area 1000 wide leaves 480 for the shopping list. An area 700 wide leaves 180, so the
    // catalogue's 227 applies and the row runs past the right edge.
    const int picks = std::max(twipsToPixels(m_picksWidth), area.width() - items - types - amounts);
    // Sums up the widths so far: in the area 1000 wide the windows start at 0, 200, 380 and 860.
    int left = 0;
    for (const auto& [window, width] :
         {std::pair{m_itemsWindow, items}, std::pair{m_typesWindow, types},
          std::pair{m_picksWindow, picks}, std::pair{m_amountsWindow, amounts}}) {
        window->setGeometry(left, 0, width, area.height());
        left += width;
    }
    m_mdiArea->setActiveSubWindow(m_itemsWindow);
    // From here on setCatalogueWidths() resizes the windows itself, and later showings leave the
    // layout alone.
    m_arranged = true;
}

void MainWindow::updateClock() {
    m_clockLabel->setText(fromCp1252(formatDateTime(m_app.services.clock.now(), kTimeFormat)));
}

// While WhatIsMode is set, the command only shows a message in the hint line and the program goes
// on.
void MainWindow::fileExit() {
    if (m_app.flags.WhatIsMode) {
        m_app.reporter.HINT(m_app.reporter.MsgText(440));
        return;
    }
    // Closed by the program: the shutdown runs without the closing question.
    m_closingByProgram = true;
    // close() calls closeEvent() before it returns, so the flag must be set by then.
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_closingByProgram) {
        Reporter& reporter = m_app.reporter;
        // Any answer but Yes keeps the window open. Nothing has been stopped at this point, so the
        // program simply carries on.
        if (reporter.MyMsgBox(reporter.MsgText(328), MsgFlags::YesNo | MsgFlags::Stop,
                              reporter.MsgText(399)) != MsgAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    // Stopped ahead of the shutdown, so that no tick updates the clock from then on.
    m_clockTimer.stop();
    // Settings are kept as they were when the program ends minimized.
    m_app.exit(!isMinimized());
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The clock takes 15 percent of the frame's width: 150 pixels of 1000.
    m_clockLabel->setFixedWidth(static_cast<int>(width() * 0.15));
}

// The layout waits for the first showing because it divides up the real size of the area. Show
// events can come again, for instance after minimizing, and m_arranged keeps them from undoing the
// user's arrangement.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_arranged)
        arrangeChildWindows();
}

// Returning true ends the handling here, so the child window never sees the close request. Other
// events take the normal way.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && qobject_cast<QMdiSubWindow*>(watched)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace grocella
