/*
 * Joins Qt's help engine to a browser pane and three navigation tabs. Contents, index, search
 * results and the public open methods lead to openPage(), which loads the topic and brings the
 * window forward. The browser's sourceChanged signal then runs followTopic(), so the title and the
 * contents selection also keep up with links, Back and Forward. The constructor settles m_ready
 * once; when it is false, the open methods load no topic and the page explaining the failure stays
 * in view.
 */
#include "desktop/qt_help_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/qt_help_browser.h"
#include "desktop/qt_help_collection.h"

namespace grocella {

namespace {

// Where the compiled topics live inside the help engine: the namespace and virtual folder of
// the help project.
QUrl topic(const char* page) {
    return QUrl(QStringLiteral("qthelp://grocella.userguide/doc/") + QLatin1String(page));
}

// The keyword id under which the help project files the topic of a help context.
QString contextId(int context) {
    // Context 120 is looked up as "ctx-120".
    return QStringLiteral("ctx-%1").arg(context);
}

// Both values are escaped because they land inside HTML. Passing them in one arg() call also keeps
// a "%2" in the folder's name from being taken for the second placeholder.
QString unavailablePage(const QString& helpFolder, const QString& reason) {
    return QStringLiteral("<h1>Help is not available</h1><p>The help topics could not be opened "
                          "from the folder <code>%1</code>.</p><p>%2</p>")
        .arg(helpFolder.toHtmlEscaped(), reason.toHtmlEscaped());
}

} // namespace

// The engine is initialised before the browser, which keeps a reference to it. This follows the
// order in which the members are declared, so that order matters.
HelpWindow::HelpWindow(const QString& helpFolder, const QString& cacheFolder)
    : m_engine(new QHelpEngine(writableHelpCollection(helpFolder, cacheFolder), this)),
      m_browser(new HelpBrowser(*m_engine)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Grocella Help"));
    // Help sits beside the program and never keeps it running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    // An empty collection path means that the help folder holds no collection; setupData() is then
    // not tried.
    const bool found = !m_engine->collectionFile().isEmpty();
    m_ready = found && m_engine->setupData();

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("helpSplitter"));
    splitter->addWidget(buildNavigation());
    splitter->addWidget(m_browser);
    // Extra width goes to the topic pane at index 1; the navigation pane keeps its width when the
    // window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 550});
    setCentralWidget(splitter);
    statusBar()->setObjectName(QStringLiteral("helpStatusBar"));
    buildActions();
    resize(800, 600);

    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followTopic);
    if (m_ready) {
        // Brings the full-text index up to date for the search tab. The work is only scheduled, so
        // the constructor does not wait for it.
        m_engine->searchEngine()->scheduleIndexDocumentation();
    } else {
        // The engine can explain a collection that failed to open, but was never set up when the
        // file is missing, so that case gets its own text.
        const QString reason = found ? m_engine->error()
                                     : QStringLiteral("The file %1 was not found.")
                                           .arg(QString::fromLatin1(kHelpCollectionName));
        m_browser->setHtml(unavailablePage(helpFolder, reason));
        statusBar()->showMessage(QStringLiteral("Help is not available."));
    }
}

// takeCentralWidget() hands over the splitter, and deleting it deletes both panes with it. The
// engine is a child of the window and goes later, with the remaining children.
HelpWindow::~HelpWindow() {
    // The panes show the engine's models, so they go before the engine does.
    delete takeCentralWidget();
}

QWidget* HelpWindow::buildNavigation() {
    m_navigation = new QTabWidget;
    m_navigation->setObjectName(QStringLiteral("helpNavigationTabs"));

    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    connect(contents, &QHelpContentWidget::linkActivated, this,
            [this](const QUrl& page) { openPage(page); });
    // The contents are read in the background: once they are there, show the first level and
    // the topic already open.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
            [this, contents] {
                contents->expandToDepth(0);
                followTopic(m_browser->source());
            });
    // Kept so that openContents() can select this tab by its widget rather than by its position.
    m_contentsPane = contents;
    m_navigation->addTab(contents, QStringLiteral("&Contents"));
    m_navigation->addTab(buildIndexPane(), QStringLiteral("&Index"));
    m_navigation->addTab(buildSearchPane(), QStringLiteral("&Search"));
    return m_navigation;
}

QWidget* HelpWindow::buildIndexPane() {
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("helpIndexPane"));
    auto* label = new QLabel(QStringLiteral("&Look for:"), pane);
    auto* filter = new QLineEdit(pane);
    filter->setObjectName(QStringLiteral("helpIndexFilter"));
    label->setBuddy(filter);
    QHelpIndexWidget* index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));

    auto* layout = new QVBoxLayout(pane);
    layout->addWidget(label);
    layout->addWidget(filter);
    layout->addWidget(index);

    // filterIndices() has a second, defaulted parameter that textChanged does not supply, hence
    // the lambda.
    connect(filter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(filter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The index widget sends documentActivated for a keyword with one topic and documentsActivated
    // for one with several, so both need a connection.
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { openPage(document.url); });
    // A keyword of several topics opens the first of them; the contents lead to the others.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents) {
                if (!documents.isEmpty())
                    openPage(documents.first().url);
            });
    return pane;
}

QWidget* HelpWindow::buildSearchPane() {
    QHelpSearchEngine* search = m_engine->searchEngine();
    QHelpSearchQueryWidget* query = search->queryWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    QHelpSearchResultWidget* results = search->resultWidget();
    results->setObjectName(QStringLiteral("helpSearchResults"));

    m_searchPane = new QWidget;
    m_searchPane->setObjectName(QStringLiteral("helpSearchPane"));
    auto* layout = new QVBoxLayout(m_searchPane);
    layout->addWidget(query);
    layout->addWidget(results, 1);

    // Only the query has to be passed on; the result widget gets the hits from the search engine
    // itself.
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& page) { openPage(page); });
    return m_searchPane;
}

void HelpWindow::buildActions() {
    QToolBar* tools = addToolBar(QStringLiteral("Navigation"));
    tools->setObjectName(QStringLiteral("helpToolBar"));
    tools->setMovable(false);

    QAction* back = tools->addAction(QStringLiteral("Back"), m_browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("actionHelpBack"));
    back->setShortcut(QKeySequence::Back);
    // There is no history yet, and the browser's signal takes over from the first change; Forward
    // works the same way.
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* forward =
        tools->addAction(QStringLiteral("Forward"), m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("actionHelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    QAction* contents =
        tools->addAction(QStringLiteral("Contents"), this, &HelpWindow::openContents);
    contents->setObjectName(QStringLiteral("actionHelpContents"));

    QAction* search = tools->addAction(QStringLiteral("Search"), this, &HelpWindow::openSearch);
    search->setObjectName(QStringLiteral("actionHelpSearch"));
    search->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));

    // Added to the window and not to the toolbar, so it has no button but its shortcuts still
    // work.
    auto* close = new QAction(QStringLiteral("Close Help"), this);
    close->setObjectName(QStringLiteral("actionHelpClose"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void HelpWindow::openContext(int context) {
    // The browser already holds the page that explains the failure, so showing the window is
    // enough.
    if (!m_ready) {
        present();
        return;
    }
    const QList<QHelpLink> documents = m_engine->documentsForIdentifier(contextId(context));
    // A context without a topic, say 999, still gets a page: the contents page, with the number on
    // the status line.
    if (documents.isEmpty()) {
        openPage(topic("index.html"),
                 QStringLiteral("There is no help topic for context %1, so the contents are shown.")
                     .arg(context));
        return;
    }
    openPage(documents.first().url);
}

void HelpWindow::openContents() {
    if (m_ready)
        openPage(topic("index.html"));
    // The tab is selected even when help is unavailable, and in that case the present() below is
    // what shows the window.
    m_navigation->setCurrentWidget(m_contentsPane);
    present();
}

void HelpWindow::openSearch() {
    // The tab comes forward and the window is shown before the focus is set, so that the query
    // field is visible when it gets it. The topic on the right is left alone.
    m_navigation->setCurrentWidget(m_searchPane);
    present();
    m_engine->searchEngine()->queryWidget()->setFocus(Qt::ShortcutFocusReason);
}

void HelpWindow::openUsingHelp() {
    if (m_ready)
        openPage(topic("using_help.html"));
    else
        present();
}

void HelpWindow::openPage(const QUrl& page, const QString& status) {
    // Loading the page sends sourceChanged, so followTopic() has updated the title before the
    // window is presented.
    m_browser->setSource(page);
    // An empty status also clears what an earlier call left, such as the notice about an unknown
    // context.
    if (status.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(status);
    present();
}

void HelpWindow::present() {
    if (isVisible()) {
        // Already open, perhaps behind the main window.
        raise();
    } else {
        // Empty until the window has been closed once; the first showing therefore uses the size
        // set in the constructor.
        if (!m_geometry.isEmpty())
            restoreGeometry(m_geometry);
        show();
    }
    activateWindow();
}

void HelpWindow::followTopic(const QUrl& page) {
    // The browser reports the new source after loading it, so this is the title of the new page. A
    // page without one gets the plain window title.
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Grocella Help")
                                   : QStringLiteral("Grocella Help - %1").arg(title));
    // The contents follow the topic shown, however it was reached.
    QHelpContentWidget* contents = m_engine->contentWidget();
    // The index is invalid while the contents are still being read, or when the page is not listed
    // there. The selection then stays as it is; the contentsCreated handler calls this method
    // again once the list is ready.
    const QModelIndex entry = contents->indexOf(page);
    if (entry.isValid()) {
        // Setting the current entry does not activate it, so linkActivated is not sent and the
        // page is not opened a second time.
        contents->setCurrentIndex(entry);
        contents->scrollTo(entry);
    }
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // Taken while the window is still shown, for present() to restore. It is held only in this
    // object, so the place is remembered between showings but not between runs.
    m_geometry = saveGeometry();
    QMainWindow::closeEvent(event);
}

} // namespace grocella
