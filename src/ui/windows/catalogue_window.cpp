/*
 * Joins a command drop-down and a catalogue list to the logic behind them. Widget signals run
 * through handle, which calls the logic's function, brings the list's colours in line with the
 * pending mark and emits handled; the logic answers through showSelection, showTop and the entry
 * that showCommand displays. The event filter tells the command list about focus, keys and wheel
 * ahead of the combo box's own reaction to them.
 */
#include "ui/windows/catalogue_window.h"

#include <utility>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "desktop/qt_text.h"
#include "shopping/command_list.h"
#include "ui/windows/catalogue_list_view.h"
#include "ui/widgets/dialog_support.h"
#include "ui/windows/list_scrolling.h"

namespace grocella {

// cursor is kept by reference and read again at each model reset, so it must outlive the window.
CatalogueWindow::CatalogueWindow(const QString& commandsName, const QString& listName,
                                 QAbstractItemModel* model, const ListCursor& cursor,
                                 CatalogueWindowLogic logic, QWidget* parent)
    : QWidget(parent), m_logic(std::move(logic)), m_commands(new QComboBox),
      m_list(new CatalogueListView), m_cursor(cursor) {
    m_commands->setObjectName(commandsName);
    m_list->setObjectName(listName);
    m_list->setModel(model);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_commands);
    layout->addWidget(m_list, 1);

    // The open drop-down is a view of its own: its keys arrive at the view and its mouse events at
    // the viewport, so both need the filter besides the combo box.
    m_commands->installEventFilter(this);
    m_commands->view()->installEventFilter(this);
    m_commands->view()->viewport()->installEventFilter(this);
    connect(m_commands, &QComboBox::currentIndexChanged, this,
            [this](int k) { handle([this, k] { showCommand(m_logic.commandChanged(k)); }); });

    connect(m_list, &CatalogueListView::userRowChanged, this,
            [this](int row) { handle([this, row] { m_logic.listSelected(row); }); });
    connect(m_list, &CatalogueListView::mousePressed, this,
            [this] { handle(m_logic.listPressed); });
    connect(m_list, &CatalogueListView::mouseReleased, this,
            [this] { handle(m_logic.listReleased); });
    connect(m_list, &QAbstractItemView::clicked, this, [this] { handle(m_logic.listClicked); });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this] { handle(m_logic.listDoubleClicked); });
    connect(m_list, &CatalogueListView::enterPressed, this, [this] { handle(m_logic.listEnter); });
    // Connected after setModel, so the view has dealt with the reset itself before followModel
    // puts the selection and top line back.
    connect(model, &QAbstractItemModel::modelReset, this, &CatalogueWindow::followModel);
}

CatalogueWindow::~CatalogueWindow() {
    // The children go after this part of the window: nothing they do then reaches the logic.
    m_commands->removeEventFilter(this);
    m_commands->view()->removeEventFilter(this);
    m_commands->view()->viewport()->removeEventFilter(this);
    m_commands->disconnect(this);
    m_list->disconnect(this);
    if (QAbstractItemModel* model = m_list->model())
        model->disconnect(this);
}

QListView* CatalogueWindow::list() const {
    return m_list;
}

void CatalogueWindow::load() {
    // Without the blocker, clearing and filling would move the current index and run
    // commandChanged.
    const QSignalBlocker blocker(m_commands);
    m_commands->clear();
    for (const std::string& text : m_logic.commandTexts())
        m_commands->addItem(fromCp1252(text));
    m_commands->setCurrentIndex(0);
}

void CatalogueWindow::showSelection(int row) {
    QItemSelectionModel* selection = m_list->selectionModel();
    // Row -1 gives an invalid index, which clears the current row along with the selection.
    const QModelIndex index = m_list->model()->index(row, 0);
    if (!index.isValid()) {
        selection->clear();
        return;
    }
    if (selection->currentIndex() != index)
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void CatalogueWindow::showTop(int row) {
    scrollRowToTop(m_list, row);
}

void CatalogueWindow::markChanged() {
    // Only a change of the pending state does anything. Without this test a second call during one
    // mark would save the reversed palette as the list's own, and the true colours would be lost.
    const bool pending = m_logic.markPending();
    if (pending == m_reversed)
        return;
    m_reversed = pending;
    if (!pending) {
        m_list->setPalette(m_ownPalette);
        return;
    }
    // The list's text colour becomes its background, the window's background its text.
    m_ownPalette = m_list->palette();
    QPalette reversed = m_ownPalette;
    reversed.setColor(QPalette::Base, m_ownPalette.color(QPalette::Text));
    reversed.setColor(QPalette::Text, palette().color(QPalette::Window));
    m_list->setPalette(reversed);
    m_list->setFocus();
}

// An empty handler is allowed: the mark is still followed and handled still emitted.
void CatalogueWindow::handle(const std::function<void()>& handler) {
    if (handler)
        handler();
    markChanged();
    emit handled();
}

void CatalogueWindow::showCommand(int k) {
    if (m_commands->currentIndex() == k)
        return;
    // The entry comes from the logic here, not from the user; unblocked, it would go back to
    // commandChanged.
    const QSignalBlocker blocker(m_commands);
    m_commands->setCurrentIndex(k);
}

void CatalogueWindow::followModel() {
    // A rebuilt list shows the selection and top line the catalogue keeps.
    showSelection(m_cursor.selected);
    // Set after the selection, because making a row current may scroll the list.
    showTop(m_cursor.top);
    handle(m_logic.catalogueReset);
}

// The filter runs before the combo box acts on an event. So a key is reported with the entry shown
// before it moves, and Enter or a click in the drop-down calls focused before the chosen entry
// arrives through currentIndexChanged. Wheel steps and drop-down keys pass on to their widgets;
// only Enter on the combo box itself is swallowed.
bool CatalogueWindow::eventFilter(QObject* watched, QEvent* event) {
    CommandList& commands = m_logic.commands;
    if (watched == m_commands) {
        if (event->type() == QEvent::FocusIn) {
            commands.focused();
        } else if (event->type() == QEvent::KeyPress) {
            const bool enter = isEnterKey(static_cast<QKeyEvent*>(event)->key());
            const int current = m_commands->currentIndex();
            handle([&] { showCommand(commands.keyPressed(enter, current)); });
            // Enter is the command list's own; the window does not receive it.
            return enter;
        } else if (event->type() == QEvent::Wheel) {
            // Turning the wheel over the list steps through it as the arrow keys do: browsing.
            commands.keyPressed(false, m_commands->currentIndex());
        }
    } else if (watched == m_commands->view() && event->type() == QEvent::KeyPress) {
        // Enter in the open drop-down chooses the highlighted entry.
        if (isEnterKey(static_cast<QKeyEvent*>(event)->key()))
            commands.focused();
    } else if (watched == m_commands->view()->viewport() &&
               event->type() == QEvent::MouseButtonRelease) {
        // And so does a click on it.
        commands.focused();
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogueWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Nothing is laid out before the window shows or while it (or the frame) is minimised.
    const QWidget* frame = parentWidget();
    if (!isVisible() || window()->isMinimized() || (frame && frame->isMinimized()))
        return;
    // Goes past handle, so a resize neither checks the mark nor emits handled; the logic is told
    // before the listeners of resized.
    if (m_logic.resized)
        m_logic.resized();
    emit resized();
}

} // namespace grocella
