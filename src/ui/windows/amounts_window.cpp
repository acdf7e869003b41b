/*
 * Passes the user's choices to the core's AmountsList and then shows what the core holds. A row
 * change, a click on the current row or a key press reaches the core first; showCore() then copies
 * added entries and the core's selection into the list and ends with refresh() for the labels.
 * m_applying keeps the window's own list changes from going back to the core as choices.
 * m_pressChangedRow links a mouse press to its click, so that one click is not reported twice.
 */
#include "ui/windows/amounts_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "app/application.h"
#include "desktop/qt_text.h"
#include "shopping/picking.h"
#include "ui/widgets/dialog_support.h"

namespace grocella {

namespace {

// Plain text keeps a caption with markup characters from being read as rich text.
QLabel* newLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AmountsWindow::AmountsWindow(Application& app, QWidget* parent)
    : QWidget(parent), m_app(app), m_model(new QStringListModel(this)), m_list(new QListView(this)),
      m_pick(new QPushButton(this)), m_comment(new QPushButton(this)),
      m_amount(newLabel(QStringLiteral("AmntCurBox"), this)),
      m_total(newLabel(QStringLiteral("TotalBox"), this)),
      m_market(newLabel(QStringLiteral("MktName"), this)) {
    setObjectName(QStringLiteral("amountsPane"));
    m_list->setObjectName(QStringLiteral("amountsList"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pick->setObjectName(QStringLiteral("pickButton"));
    m_comment->setObjectName(QStringLiteral("commentButton"));
    m_amount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_amount->setAlignment(Qt::AlignCenter);
    m_total->setAlignment(Qt::AlignCenter);
    m_market->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pick);
    buttons->addWidget(m_comment);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_amount);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_total);
    layout->addWidget(m_market);
    layout->addLayout(buttons);

    // Keys arrive at the list itself but mouse presses at its viewport, so both are watched.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // setModel() gives the list a new selection model, so this connection has to come after it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_applying || !current.isValid())
                    return;
                m_pressChangedRow = true;
                m_app.amounts.selectionChanged(current.row());
                showCore();
            });
    // A click on the entry already selected chooses it again (entry 0 asks again).
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // With row 3 current, a press on row 5 has already reported 5 through the row change, so
        // its click stops here; a press on row 3 changes nothing, and its click reports 3.
        if (m_pressChangedRow || !index.isValid())
            return;
        m_app.amounts.selectionChanged(index.row());
        showCore();
    });
    connect(m_pick, &QPushButton::clicked, this, [this] {
        m_app.amounts.pickClicked(PICK_PLAIN);
        refresh();
    });
    connect(m_comment, &QPushButton::clicked, this, [this] {
        m_app.amounts.pickClicked(PICK_COMMENT);
        refresh();
    });
}

void AmountsWindow::load() {
    const Reporter& reporter = m_app.reporter;
    m_pick->setText(fromCp1252(reporter.MsgText(254)));
    m_comment->setText(fromCp1252(reporter.MsgText(255)));
    m_applying = true;
    // With no rows left, showCore() starts at row 0 and copies every entry again.
    m_model->setStringList({});
    m_applying = false;
    showCore();
}

std::array<QWidget*, 4> AmountsWindow::styledControls() const {
    return {m_list, m_amount, m_total, m_market};
}

void AmountsWindow::showCore() {
    const std::vector<std::string>& entries = m_app.amounts.entries();
    m_applying = true;
    // Only rows past the end are added: with 5 rows shown and 7 entries, rows 5 and 6. Rows
    // already there keep their text until load() empties the list.
    for (int row = m_model->rowCount(); row < static_cast<int>(entries.size()); ++row) {
        m_model->insertRows(row, 1);
        m_model->setData(m_model->index(row, 0),
                         fromCp1252(entries[static_cast<std::size_t>(row)]));
    }
    const QModelIndex selected = m_model->index(m_app.amounts.selected(), 0);
    // A selection outside the rows gives an invalid index and leaves the list as it is.
    if (selected.isValid() && selected != m_list->currentIndex())
        m_list->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    // The row change is signalled inside setCurrentIndex(), so the flag may fall only after it.
    m_applying = false;
    refresh();
}

void AmountsWindow::refresh() {
    const AmountsList& amounts = m_app.amounts;
    m_amount->setText(fromCp1252(amounts.amountText()));
    m_total->setVisible(amounts.totalShown());
    m_total->setText(fromCp1252(amounts.totalText()));
    m_total->setToolTip(fromCp1252(amounts.totalTip()));
    m_market->setText(fromCp1252(amounts.marketName()));
}

void AmountsWindow::showTotal(const QString& text) {
    m_total->setText(text);
    m_total->setToolTip(fromCp1252(m_app.amounts.totalTip()));
}

bool AmountsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The filter runs before the list handles the press, so a row change caused by this press
        // can still set the flag again.
        m_pressChangedRow = false;
        m_app.amounts.mousePressed();
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The core hears the key before the list acts on it, and the list still gets the key
        // afterwards.
        m_app.amounts.keyPressed(isEnterKey(key));
        showCore();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace grocella
