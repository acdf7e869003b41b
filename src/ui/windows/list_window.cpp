/*
 * Joins the command box and the entry list to the core's list logic. What the user does goes out
 * through signal connections and an event filter; what the core decides comes back through
 * showSelection, showTop and the command box's shown entry. Both directions use the same widgets,
 * so each change made for the core is shielded by m_applying or a signal blocker, or it would
 * return to the core as a user's choice.
 */
#include "ui/windows/list_window.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/application.h"
#include "desktop/qt_text.h"
#include "ui/widgets/dialog_support.h"
#include "ui/windows/list_scrolling.h"

namespace grocella {

ListWindow::ListWindow(Application& app, QAbstractItemModel* model, QWidget* parent)
    : QWidget(parent), m_app(app), m_commands(new QComboBox(this)), m_list(new QListView(this)) {
    setObjectName(QStringLiteral("picksPane"));
    m_commands->setObjectName(QStringLiteral("comboPicks"));
    m_list->setObjectName(QStringLiteral("picksList"));
    m_list->setModel(model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_commands);
    layout->addWidget(m_list, 1);

    m_commands->installEventFilter(this);
    // A scroll area gets its mouse events on the viewport, so a filter on the list itself would
    // miss the releases.
    m_list->viewport()->installEventFilter(this);
    connect(m_commands, &QComboBox::currentIndexChanged, this, &ListWindow::commandChosen);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_applying)
                    m_app.listWindow.lineChosen(current.isValid() ? current.row() : -1);
            });
    // The line the user scrolled to the top.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // An empty list has no index at the origin and reports row -1, which becomes 0.
        if (!m_applying)
            m_app.shoppingList.setTop(std::max(0, m_list->indexAt(QPoint(0, 0)).row()));
    });
    // pressed comes once the press has moved the selection, so the details are the new line's.
    connect(m_list, &QAbstractItemView::pressed, this,
            [this](const QModelIndex&) { m_app.listWindow.mousePressed(); });
    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex&) { m_app.listWindow.clicked(); });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { requestEditor(m_app.listWindow.doubleClicked()); });
}

// The first entry added to an empty box becomes current by itself; the blocker keeps that from
// running a command.
void ListWindow::load() {
    const QSignalBlocker blocker(m_commands);
    m_commands->clear();
    for (const std::string& text : m_app.listWindow.commandEntries())
        m_commands->addItem(fromCp1252(text));
    showShownCommand();
}

void ListWindow::showSelection(int row) {
    m_applying = true;
    const QModelIndex index = m_list->model()->index(row, 0);
    // Row -1 gives an invalid index, as does a row past the end, and both clear the selection and
    // the current line.
    if (index.isValid())
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        m_list->selectionModel()->clear();
    m_applying = false;
}

void ListWindow::showTop(int row) {
    m_applying = true;
    scrollRowToTop(m_list, row);
    m_applying = false;
}

void ListWindow::commandChosen(int entry) {
    // The core decides which entry the box shows after a command, so the box is set from it again
    // before the editor is asked for.
    const bool show = m_app.listWindow.commandChosen(entry);
    showShownCommand();
    requestEditor(show);
}

void ListWindow::showShownCommand() {
    // Without the blocker, setCurrentIndex would call commandChosen again.
    const QSignalBlocker blocker(m_commands);
    m_commands->setCurrentIndex(m_app.listWindow.shownCommand());
}

void ListWindow::requestEditor(bool show) {
    if (show)
        emit listEditorRequested();
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_commands) {
        if (event->type() == QEvent::FocusIn) {
            m_app.listWindow.commandListEntered();
        } else if (event->type() == QEvent::KeyPress) {
            const bool show =
                m_app.listWindow.commandListKey(isEnterKey(static_cast<QKeyEvent*>(event)->key()));
            showShownCommand();
            requestEditor(show);
        }
    } else if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        m_app.listWindow.mouseReleased();
    }
    // Nothing is swallowed here: the box and the list still handle the events that the core was
    // told of.
    return QWidget::eventFilter(watched, event);
}

} // namespace grocella
