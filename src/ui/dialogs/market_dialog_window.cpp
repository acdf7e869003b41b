/*
 * Puts the core's MarketDialog on the screen and hands the user's input back to it. A control
 * stores its choice in the core or calls one of its operations; showFields then copies the core's
 * fields to the controls, and followFocusRequest moves the focus where the core asked. Key presses
 * and focus changes come in through an event filter on the list, the text box and the buttons. The
 * controls are built once, so showDialog refreshes them before it starts the modal loop.
 */
#include "ui/dialogs/market_dialog_window.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "shopping/market_dialog.h"
#include "ui/widgets/dialog_support.h"

namespace grocella {

namespace {

// The focus moved from one control of the dialog to another, as opposed to coming back with
// the dialog's activation.
bool movedWithinDialog(const QFocusEvent* event) {
    // Closing a context menu of the text box returns the focus with PopupFocusReason. Counting
    // that as a move would clear the list's selection and select the whole text again.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

MarketDialogWindow::MarketDialogWindow(MarketDialog& dialog, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_list(new QListWidget(this)),
      m_textBox(new QLineEdit(this)) {
    const MarketDialogTexts texts = m_dialog.texts();
    setObjectName(QStringLiteral("GMarket"));
    setWindowTitle(fromCp1252(texts.caption));
    setModal(true);

    m_list->setObjectName(QStringLiteral("MktList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two empty rows, filled later: the height below is measured on row 0, and showFields writes
    // to items 0 and 1 without creating them.
    m_list->addItems({QString(), QString()});
    // Room for the two names and no more.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * 2 + m_list->frameWidth() * 2 + 4);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &MarketDialogWindow::listSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_dialog.listSelected(m_list->row(item));
        m_dialog.select();
        showFields();
        followFocusRequest();
    });

    m_textBox->setObjectName(QStringLiteral("TextBox"));
    m_textBox->setMaxLength(29); // what the catalogue file keeps of a name
    m_textBox->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so showFields can fill the box
    // without writing back to the core.
    connect(m_textBox, &QLineEdit::textEdited, this,
            [this](const QString& typed) { m_dialog.TextBox = toCp1252(typed); });

    auto* listLabel = new QLabel(fromCp1252(texts.listLabel), this);
    listLabel->setObjectName(QStringLiteral("Label1"));
    listLabel->setBuddy(m_list);
    // A list, unlike a line edit, is not named by its label for a screen reader.
    m_list->setAccessibleName(spokenCaption(listLabel->text()));
    auto* nameLabel = new QLabel(fromCp1252(texts.nameLabel), this);
    nameLabel->setObjectName(QStringLiteral("Label2"));
    nameLabel->setBuddy(m_textBox);

    QPushButton* select = button(QStringLiteral("CmdSelect"), texts.select);
    QPushButton* changeName = button(QStringLiteral("CmdChgName"), texts.changeName);
    QPushButton* ok = button(QStringLiteral("CmdOkCan0"), texts.ok);
    QPushButton* cancel = button(QStringLiteral("CmdOkCan1"), texts.cancel);
    m_help = button(QStringLiteral("CmdHelp"), texts.help);
    connect(select, &QPushButton::clicked, this, [this] {
        m_dialog.select();
        showFields();
        followFocusRequest();
    });
    connect(changeName, &QPushButton::clicked, this, [this] {
        m_dialog.changeName();
        showFields();
        followFocusRequest();
    });
    connect(ok, &QPushButton::clicked, this, &MarketDialogWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &MarketDialogWindow::reject);
    connect(m_help, &QPushButton::clicked, this, [this] { m_dialog.help(); });

    auto* fields = new QVBoxLayout;
    fields->addWidget(listLabel);
    fields->addWidget(m_list);
    fields->addWidget(nameLabel);
    fields->addWidget(m_textBox);
    fields->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : {select, changeName, ok, cancel, m_help})
        buttons->addWidget(each);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A market is taken, named, renamed, and then the dialog ended.
    setTabOrder(m_list, select);
    setTabOrder(select, m_textBox);
    setTabOrder(m_textBox, changeName);
    setTabOrder(changeName, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_help);

    setPalette(greyPalette(palette()));
    setAutoFillBackground(true);
}

QPushButton* MarketDialogWindow::button(const QString& name, const std::string& caption) {
    auto* each = new QPushButton(fromCp1252(caption), this);
    each->setObjectName(name);
    // Enter moves on to the next control; no button is pressed by it.
    each->setAutoDefault(false);
    each->installEventFilter(this);
    return each;
}

// The result of exec is not needed: ok and reject have told the core how the dialog ended before
// the loop returns.
void MarketDialogWindow::showDialog() {
    showFields();
    exec();
}

// The list's signals are blocked because changing the selection here would run
// listSelectionChanged and write to the core while its fields are being read. A negative
// MktListSelected means that no market is selected.
void MarketDialogWindow::showFields() {
    const QSignalBlocker blocker(m_list);
    for (int row = 0; row < 2; ++row)
        m_list->item(row)->setText(fromCp1252(m_dialog.MktList[static_cast<std::size_t>(row)]));
    if (m_dialog.MktListSelected >= 0)
        m_list->setCurrentRow(m_dialog.MktListSelected);
    else
        m_list->clearSelection();
    m_textBox->setText(fromCp1252(m_dialog.TextBox));
}

void MarketDialogWindow::followFocusRequest() {
    switch (m_dialog.takeFocusRequest()) {
    case MarketFocus::MktList:
        // The delayed call made when the Help button loses the focus can arrive after the dialog
        // was hidden, hence the test.
        if (m_list->isVisible())
            m_list->setFocus(Qt::OtherFocusReason);
        break;
    case MarketFocus::TextBox:
        m_textBox->setFocus(Qt::OtherFocusReason);
        break;
    case MarketFocus::Next:
        focusNextChild();
        break;
    case MarketFocus::None:
        break;
    }
}

// Passes the row, 0 or 1, or -1 when nothing is selected, the same convention that showFields
// reads back.
void MarketDialogWindow::listSelectionChanged() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    m_dialog.listSelected(selected.isEmpty() ? -1 : m_list->row(selected.first()));
}

// A true result makes eventFilter swallow the key, so Enter reaches neither the control nor
// QDialog's own handling of it.
bool MarketDialogWindow::dialogKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_F1:
        m_dialog.help();
        return true;
    default:
        return false;
    }
}

// The core is told first and the focus is moved while the dialog is still visible; accept then
// hides it and ends exec.
void MarketDialogWindow::ok() {
    m_dialog.ok();
    followFocusRequest();
    accept();
}

// Escape and the window's close button also arrive here, as QDialog sends both through reject, so
// the core's cancel runs for them as for the Cancel button.
void MarketDialogWindow::reject() {
    m_dialog.cancel();
    followFocusRequest();
    QDialog::reject();
}

bool MarketDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (dialogKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (watched == m_textBox && movedWithinDialog(static_cast<QFocusEvent*>(event))) {
            m_dialog.textBoxFocused();
            // The core has just been told through textBoxFocused; unblocked, clearing the
            // selection would also send it row -1.
            const QSignalBlocker blocker(m_list);
            m_list->clearSelection();
            // A mouse click places the cursor after the focus has arrived; select once it has.
            QTimer::singleShot(0, m_textBox, &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        if (watched == m_help) {
            // Once the focus has moved on: a focus change while one is running goes astray.
            QTimer::singleShot(0, this, [this] {
                m_dialog.helpButtonLeft();
                followFocusRequest();
            });
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MarketDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred at the first opening alone; later ones keep the place the user gave it. A 400 by 300
    // dialog on an available area of 1920 by 1040 at the origin goes to 959 - 199 = 760 and 519 -
    // 149 = 370.
    if (!m_placed) {
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    // Each opening, as each ending, leaves the focus on the list.
    m_dialog.takeFocusRequest();
    m_list->setFocus(Qt::OtherFocusReason);
}

} // namespace grocella
