#pragma once

#include <QMainWindow>
#include <QTimer>

class QLabel;
class QListView;
class QMdiArea;
class QMdiSubWindow;
class QScrollBar;
class QStringListModel;

namespace grocella {

class Application;
class CatalogueNotifier;
class HintLabel;
class ItemsListModel;
class TypesListModel;

// The frame: the menus, the four child windows (items, types, shopping list, amounts) in its
// multiple-document area, and the status bar with the message history, hint line and clock.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Connects the hint line and the catalogue's notices to app; build it before app starts so
    // that the start-up already reports here.
    explicit MainWindow(Application& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Takes what the start-up read (the title, the message texts, the history size) and starts
    // the clock. Called once, after the application has started.
    void load();

    // The font of the catalogue lists, in which the core measures their lines.
    QFont listFont() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* addChildWindow(const QString& windowName, QListView* list);
    void createMenus();
    void createStatusBar();
    void arrangeChildWindows();
    void setCatalogueWidths(int itemsWidth, int picksWidth);
    void updateClock();
    void fileExit();
    int twipsToPixels(int twips) const;

    Application& m_app;
    CatalogueNotifier* m_notifier;
    ItemsListModel* m_itemsModel;
    TypesListModel* m_typesModel;
    QStringListModel* m_picksModel;
    QStringListModel* m_amountsModel;

    QMdiArea* m_mdiArea;
    QListView* m_itemsList;
    QMdiSubWindow* m_itemsWindow;
    QMdiSubWindow* m_typesWindow;
    QMdiSubWindow* m_picksWindow;
    QMdiSubWindow* m_amountsWindow;

    QScrollBar* m_historyScrollBar = nullptr;
    HintLabel* m_hintLabel = nullptr;
    QLabel* m_clockLabel = nullptr;
    QTimer m_clockTimer;

    // The widths the catalogue's load gave the items and shopping-list windows, in twips.
    int m_itemsWidth = 3000;
    int m_picksWidth = 3400;
    bool m_arranged = false;
    bool m_closingByProgram = false;
};

} // namespace grocella
