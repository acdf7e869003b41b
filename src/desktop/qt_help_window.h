#pragma once

#include <QByteArray>
#include <QMainWindow>

class QHelpEngine;
class QTabWidget;
class QUrl;

namespace grocella {

class HelpBrowser;

// The help window: the topic on the right; the contents, the index and the full-text search
// in tabs on the left; a status line that says when a topic was not found.
class HelpWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Opens the help collection of helpFolder, through a copy in cacheFolder when helpFolder
    // cannot be written to. Without a collection the window shows why there is no help.
    HelpWindow(const QString& helpFolder, const QString& cacheFolder);
    ~HelpWindow() override;

    // Opens the topic of a help context; an unknown context opens the contents page and says
    // so on the status line.
    void openContext(int context);
    void openContents();
    void openSearch();
    void openUsingHelp();

    QHelpEngine& engine() const { return *m_engine; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildNavigation();
    QWidget* buildIndexPane();
    QWidget* buildSearchPane();
    void buildActions();
    void openPage(const QUrl& page, const QString& status = {});
    void present();
    void followTopic(const QUrl& page);

    QHelpEngine* m_engine;
    HelpBrowser* m_browser;
    QTabWidget* m_navigation = nullptr;
    QWidget* m_contentsPane = nullptr;
    QWidget* m_searchPane = nullptr;
    bool m_ready = false;
    QByteArray m_geometry;
};

} // namespace grocella
