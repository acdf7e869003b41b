/*
 * Checks the help window against a copy of the built help collection: topics opened by context
 * number, the contents and search panes, the window's place after closing, and the fallbacks for a
 * missing topic or collection. initTestCase copies the collection and creates one QtHelp, which
 * the window tests share, so the page, pane and position left by one test are the starting point
 * of the next. Tests therefore bring the window into a known state first. The last two tests build
 * their own engine or QtHelp over fresh folders and leave the shared one alone.
 */
#include <algorithm>
#include <memory>
#include <set>

#include <QApplication>
#include <QFile>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "desktop/qt_help.h"
#include "desktop/qt_help_collection.h"
#include "desktop/qt_help_window.h"

using namespace grocella;

namespace {

// Every help context the program opens: the menu items, the dialogs, and the topics of the
// Help menu (help on the current window, Getting Started, Commands).
const int kContexts[] = {100,  110,  120, 128, 130, 140, 150, 160, 170, 174, 180, 184, 190,  200,
                         210,  220,  230, 240, 300, 310, 340, 348, 350, 358, 360, 362, 370,  380,
                         390,  392,  398, 400, 410, 412, 418, 420, 430, 440, 450, 460, 1010, 1005,
                         1025, 1030, 124, 144, 344, 354, 413, 434, 514, 524, 714, 724};

QString fileName(const QUrl& page) {
    return page.path().section(QLatin1Char('/'), -1);
}

} // namespace

// The help window over the collection the build makes from the topics in data/help.
class TestHelp : public QObject {
    Q_OBJECT

private:
    // The built help is copied, so that the search index the engine writes beside the
    // collection stays out of the build folder.
    QTemporaryDir m_helpFolder;
    // Handed to QtHelp as the place for a writable copy of the collection. With a writable help
    // folder the original is used instead, as theCollectionIsCopiedWhereItCanBeWritten checks.
    QTemporaryDir m_cacheFolder;
    // Declared after the folders, so that it is destroyed before they are removed from disk.
    std::unique_ptr<QtHelp> m_help;

    HelpWindow* window() const { return m_help->window(); }
    // Gives null when no child has both this type and this name.
    template <typename Widget> Widget* find(const char* name) const {
        return window()->findChild<Widget*>(QLatin1String(name));
    }
    QTextBrowser* browser() const { return find<QTextBrowser>("helpBrowser"); }
    QString status() const { return window()->statusBar()->currentMessage(); }
    QWidget* currentPane() const { return find<QTabWidget>("helpNavigationTabs")->currentWidget(); }

    // Searches as the user does, in the search pane, and returns the topics found.
    QList<QHelpSearchResult> searchFor(const QString& words) {
        QHelpSearchEngine* search = window()->engine().searchEngine();
        // The spy must be listening before Return is pressed, or a search that finishes quickly
        // would go unnoticed and the wait would run out.
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        // The line edit inside Qt's query widget is found by its type, as it is a part of that
        // widget and not one named by the help window.
        auto* input = find<QHelpSearchQueryWidget>("helpSearchQuery")->findChild<QLineEdit*>();
        input->setText(words);
        QTest::keyClick(input, Qt::Key_Return);
        // A search that does not finish in five seconds counts as finding nothing, which lets the
        // caller simply try again.
        if (!finished.wait(5000))
            return {};
        return search->searchResults(0, search->searchResultCount());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_helpFolder.isValid() && m_cacheFolder.isValid());
        // The .qhc file is the collection and the .qch file holds the compiled pages, so both are
        // needed side by side. The names are appended directly, which means GROCELLA_HELP_DIR has
        // to end in a slash.
        for (const char* name : {"grocella.qhc", "grocella.qch"})
            QVERIFY(QFile::copy(QStringLiteral(GROCELLA_HELP_DIR) + QLatin1String(name),
                                m_helpFolder.filePath(QLatin1String(name))));
        // The copies must be in place before QtHelp is pointed at the folder.
        m_help = std::make_unique<QtHelp>(m_helpFolder.path(), m_cacheFolder.path());
    }

    void cleanupTestCase() { m_help.reset(); }

    void everyContextOpensATopicOfItsOwn() {
        std::set<QString> pages;
        for (const int context : kContexts) {
            m_help->showContext(context);
            const QString what = QStringLiteral("context %1").arg(context);
            QVERIFY2(window()->isVisible(), qPrintable(what));
            const QUrl page = browser()->source();
            QVERIFY2(page.scheme() == QLatin1String("qthelp"), qPrintable(what));
            // The contents page is where an unknown context lands, so reaching it here would mean
            // that the number has no topic.
            QVERIFY2(fileName(page) != QLatin1String("index.html"), qPrintable(what));
            // The insert reports false for a page already in the set, which means that two
            // contexts lead to the same topic.
            QVERIFY2(pages.insert(page.toString()).second,
                     qPrintable(what + QStringLiteral(" shares ") + page.toString()));
            QVERIFY2(!browser()->documentTitle().isEmpty(), qPrintable(what));
            // The length rules out a page that exists but holds little more than a heading.
            QVERIFY2(browser()->toPlainText().size() > 200, qPrintable(what));
            // A message in the status bar is how the window reports an unknown context, so it must
            // stay empty for a known one.
            QVERIFY2(status().isEmpty(), qPrintable(what + QStringLiteral(": ") + status()));
            QVERIFY2(window()->windowTitle().contains(browser()->documentTitle()),
                     qPrintable(what));
        }
        // Every topic shares one style sheet, compiled in with the pages.
        QVERIFY(!browser()
                     ->loadResource(QTextDocument::StyleSheetResource,
                                    browser()->source().resolved(QUrl(QStringLiteral("help.css"))))
                     .toByteArray()
                     .isEmpty());
    }

    void anUnknownContextOpensTheContentsAndSaysSo() {
        m_help->showContext(9999);
        QCOMPARE(fileName(browser()->source()), QStringLiteral("index.html"));
        QVERIFY(status().contains(QStringLiteral("9999")));
        // A known context afterwards has to clear the message, or the old warning would stand
        // beside a valid page.
        m_help->showContext(1025);
        QVERIFY(status().isEmpty());
    }

    void contentsShowTheTreeAndTheContentsPage() {
        // Going to the search pane first makes sure that showContents really has to switch panes.
        m_help->showSearch();
        m_help->showContents();
        QCOMPARE(fileName(browser()->source()), QStringLiteral("index.html"));
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Grocella Help"));
        auto* contents = find<QWidget>("helpContents");
        QCOMPARE(currentPane(), contents);
        QVERIFY(contents->isVisible());
    }

    void searchShowsFocusedAndFindsTopicsByWord() {
        m_help->showContents();
        m_help->showSearch();
        auto* query = find<QHelpSearchQueryWidget>("helpSearchQuery");
        QCOMPARE(currentPane(), find<QWidget>("helpSearchPane"));
        QVERIFY(query->isVisible());
        // The focus lands on a widget inside the query widget, and only after events have been
        // processed, hence the ancestor check and the wait.
        QTRY_VERIFY(query->isAncestorOf(QApplication::focusWidget()));

        // The index is built in the background when the window opens.
        QList<QHelpSearchResult> found;
        // Each attempt runs a whole new search, since one made before the index is ready finds
        // nothing. The assignment inside the condition keeps the last result list for the checks
        // below.
        QTRY_VERIFY_WITH_TIMEOUT(!(found = searchFor(QStringLiteral("abbreviation"))).isEmpty(),
                                 20000);
        // The topic is looked up by file name because its rank among the hits is not what is being
        // tested.
        const auto typeDialog = std::find_if(found.begin(), found.end(), [](const auto& result) {
            return fileName(result.url()) == QLatin1String("dialog_type_add.html");
        });
        QVERIFY(typeDialog != found.end());

        // Emitting the signal stands in for a click on that hit, and the browser has to follow it.
        emit find<QHelpSearchResultWidget>("helpSearchResults")->requestShowLink(typeDialog->url());
        QCOMPARE(browser()->source(), typeDialog->url());
    }

    void usingHelpOpensItsTopic() {
        m_help->showUsingHelp();
        QCOMPARE(fileName(browser()->source()), QStringLiteral("using_help.html"));
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Using Help"));
    }

    void quitClosesAndTheWindowComesBackWhereItWas() {
        m_help->showContents();
        window()->setGeometry(60, 70, 640, 480);
        // The geometry is read back after it is set, because the window system may adjust what was
        // asked for.
        const QRect placed = window()->geometry();
        m_help->quit();
        QVERIFY(!window()->isVisible());

        // The window is brought back by a different command from the one that first showed it, so
        // the position has to survive whichever way it is reopened here.
        m_help->showContext(1030);
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->geometry(), placed);
        m_help->quit();
        QVERIFY(!window()->isVisible());
    }

    void theCollectionIsCopiedWhereItCanBeWritten() {
        const QString original = m_helpFolder.filePath(QString::fromLatin1(kHelpCollectionName));
        QCOMPARE(writableHelpCollection(m_helpFolder.path(), m_cacheFolder.path()), original);
        QTemporaryDir empty;
        // A folder without a collection gives an empty path, not a path to a file that is not
        // there.
        QCOMPARE(writableHelpCollection(empty.path(), m_cacheFolder.path()), QString());

        // The copy lives elsewhere and still finds the topics beside the original.
        QTemporaryDir cache;
        // The target lies in a fresh temporary folder where nothing called help exists yet, so the
        // copy has to create what it needs.
        const QString copy = copyHelpCollection(original, cache.filePath(QStringLiteral("help")));
        QVERIFY(!copy.isEmpty());
        QVERIFY(copy.startsWith(cache.path()));
        QHelpEngineCore engine(copy);
        QVERIFY(engine.setupData());
        // Pages are looked up by an identifier made of ctx- and the context number, so context
        // 1025 is ctx-1025.
        const QList<QHelpLink> topics = engine.documentsForIdentifier(QStringLiteral("ctx-1025"));
        QCOMPARE(topics.size(), 1);
        // Page data comes from the compiled .qch file. Reading it through the copied collection
        // shows that the reference to that file still holds from the new place.
        QVERIFY(!engine.fileData(topics.first().url).isEmpty());
    }

    void withoutACollectionTheWindowSaysHelpIsNotAvailable() {
        QTemporaryDir empty;
        QtHelp help(empty.path(), m_cacheFolder.path());
        help.showContext(1025);
        QVERIFY(help.window()->isVisible());
        auto* page = help.window()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        QVERIFY(page->toPlainText().contains(QStringLiteral("Help is not available")));
        // The page names the folder that was searched, which tells the user where the help was
        // expected.
        QVERIFY(page->toPlainText().contains(empty.path()));
        QVERIFY(!help.window()->statusBar()->currentMessage().isEmpty());
        help.quit();
        QVERIFY(!help.window()->isVisible());
    }
};

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
