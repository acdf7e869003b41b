/*
 * Edits shopping list entries through the core's ListEditor, whose string fields the controls
 * mirror. Typing goes into the editor at once, but what the editor changes comes back only when
 * showFields copies its fields out. Page keys, the quantity check and a refused Ok therefore
 * follow one order: call the editor, then showFields, then followFocusRequest. Ok and Cancel both
 * pass through the editor before the window closes.
 */
#include "ui/dialogs/list_editor_dialog.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "desktop/qt_text.h"
#include "ui/widgets/access_key_label.h"
#include "ui/widgets/dialog_support.h"
#include "ui/widgets/field_frame.h"

namespace grocella {

namespace {

// The help topic of the editor, as the Edit menu's command has it.
constexpr int kEditorHelpContext = 210;

// A line edit that selects its whole text whenever it gets the focus.
class SelectingLineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // A mouse click places the cursor after the focus has arrived; select once it has.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

} // namespace

ListEditorDialog::ListEditorDialog(Application& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_editor(app.listEditor) {
    setObjectName(QStringLiteral("listEditorDialog"));
    setWindowTitle(QStringLiteral("Edit Shopping List"));
    setModal(true);
    setProperty("helpContext", kEditorHelpContext);

    // No tab order is set, so Qt uses the order of creation: quantity, description, comments, then
    // Ok, Cancel and Help. Enter moves along the same chain, so making these controls in another
    // order changes both.
    m_qtyBox = field(QStringLiteral("QtyBox"), &ListEditor::QtyBox);
    m_descBox = field(QStringLiteral("DescBox"), &ListEditor::DescBox);
    m_cmtBox = field(QStringLiteral("CmtBox"), &ListEditor::CmtBox);
    m_measBox = label(QStringLiteral("MeasBox"));
    m_statusBox = label(QStringLiteral("StatusBox"));

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    int number = 0;
    for (QPushButton* button : {ok, cancel, help}) {
        button->setObjectName(QStringLiteral("CmdBtn%1").arg(number++));
        // Enter moves on to the next field; no button is pressed by it.
        button->setAutoDefault(false);
        // The buttons are filtered too, so that Enter, Page Up, Page Down and F1 do the same on
        // them as in the boxes. Space still presses a button.
        button->installEventFilter(this);
    }
    connect(ok, &QPushButton::clicked, this, &ListEditorDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &ListEditorDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(kEditorHelpContext); });

    auto* fields = new QGridLayout;
    fields->addWidget(frame(QStringLiteral("&Quantity"), m_qtyBox), 0, 0);
    fields->addWidget(frame(QStringLiteral("Unit of Measure"), m_measBox), 0, 1);
    fields->addWidget(frame(QStringLiteral("Entry Number"), m_statusBox), 0, 2);
    fields->addWidget(frame(QStringLiteral("&Description"), m_descBox), 1, 0, 1, 3);
    fields->addWidget(frame(QStringLiteral("Co&mments"), m_cmtBox), 2, 0, 1, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Bar"));
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Sunken);

    // A widget of its own, so that pricingChanged can hide the headings and both market rows in
    // one step.
    m_pricePanel = new QWidget(this);
    m_pricePanel->setObjectName(QStringLiteral("pricePanel"));
    m_mktA = label(QStringLiteral("lblMktA"));
    m_mktB = label(QStringLiteral("lblMktB"));
    m_aisleA = label(QStringLiteral("lblAisleA"));
    m_aisleB = label(QStringLiteral("lblAisleB"));
    m_priceA = label(QStringLiteral("lblPriceA"));
    m_priceB = label(QStringLiteral("lblPriceB"));
    auto* panel = new QGridLayout(m_pricePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(new QLabel(QStringLiteral("AISLE"), m_pricePanel), 0, 1, Qt::AlignRight);
    panel->addWidget(new QLabel(QStringLiteral("COST"), m_pricePanel), 0, 2, Qt::AlignRight);
    // The six labels were made as children of the dialog. Adding them to this layout makes them
    // children of the panel, so they are hidden with it.
    panel->addWidget(m_mktA, 1, 0);
    panel->addWidget(m_aisleA, 1, 1, Qt::AlignRight);
    panel->addWidget(m_priceA, 1, 2, Qt::AlignRight);
    panel->addWidget(m_mktB, 2, 0);
    panel->addWidget(m_aisleB, 2, 1, Qt::AlignRight);
    panel->addWidget(m_priceB, 2, 2, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bar);
    layout->addWidget(m_pricePanel);
    // The editor is as tall as what it shows: without prices it ends at the bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The access keys of the fields, beside those of their frames.
    const std::pair<QString, QWidget*> access[] = {{QStringLiteral("&Quan"), m_qtyBox},
                                                   {QStringLiteral("&Unit"), nullptr},
                                                   {QStringLiteral("&des"), m_descBox},
                                                   {QStringLiteral("&ment"), m_cmtBox}};
    number = 0;
    // The names run from labAccess0 to labAccess3 in the order of the array. The unit's entry has
    // a null buddy, as that field is a label and takes no typing.
    for (const auto& [caption, buddy] : access) {
        auto* key = new AccessKeyLabel(caption, buddy, this);
        key->setObjectName(QStringLiteral("labAccess%1").arg(number++));
    }

    setPalette(greyPalette(palette()));
    setAutoFillBackground(true);
}

QLineEdit* ListEditorDialog::field(const QString& name, std::string ListEditor::*text) {
    auto* box = new SelectingLineEdit(this);
    box->setObjectName(name);
    box->installEventFilter(this);
    // textEdited is sent for the user's typing but not for setText, so filling the boxes in
    // showFields does not write back to the editor.
    connect(box, &QLineEdit::textEdited, this,
            [this, text](const QString& typed) { m_editor.*text = toCp1252(typed); });
    return box;
}

QLabel* ListEditorDialog::label(const QString& name) {
    auto* text = new QLabel(this);
    text->setObjectName(name);
    text->setTextFormat(Qt::PlainText);
    return text;
}

QGroupBox* ListEditorDialog::frame(const QString& caption, QWidget* field) {
    auto* box = new FieldFrame(caption, field, this);
    auto* layout = new QVBoxLayout(box);
    // The layout makes the frame the field's parent, so field must not be null.
    layout->addWidget(field);
    return box;
}

// Shows whatever the editor holds at the time of the call; no entry is loaded here. The panel and
// the fields are set first because exec blocks until the dialog closes.
void ListEditorDialog::showEditor() {
    pricingChanged();
    showFields();
    exec();
}

void ListEditorDialog::pricingChanged() {
    m_pricePanel->setVisible(m_editor.tall());
}

// Overwrites the boxes even while the user is in one. No typing is lost, since each edit is
// already in the editor, but setText moves the cursor to the end and drops the selection and the
// undo history.
void ListEditorDialog::showFields() {
    m_qtyBox->setText(fromCp1252(m_editor.QtyBox));
    m_descBox->setText(fromCp1252(m_editor.DescBox));
    m_cmtBox->setText(fromCp1252(m_editor.CmtBox));
    m_measBox->setText(fromCp1252(m_editor.MeasBox));
    m_statusBox->setText(fromCp1252(m_editor.StatusBox));
    m_mktA->setText(fromCp1252(m_editor.lblMktA));
    m_mktB->setText(fromCp1252(m_editor.lblMktB));
    m_aisleA->setText(fromCp1252(m_editor.lblAisleA));
    m_aisleB->setText(fromCp1252(m_editor.lblAisleB));
    m_priceA->setText(fromCp1252(m_editor.lblPriceA));
    m_priceB->setText(fromCp1252(m_editor.lblPriceB));
}

// Must run after showFields, whose setText would undo the selection made here.
void ListEditorDialog::followFocusRequest() {
    if (!m_editor.takeQtyBoxFocus())
        return;
    m_qtyBox->setFocus(Qt::OtherFocusReason);
    // Needed when the box already has the focus: setFocus then sends no focus event, so the box's
    // own selecting does not run.
    m_qtyBox->selectAll();
}

// Returns true when the key is used up, which keeps it from the control that has the focus.
bool ListEditorDialog::dialogKey(const QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Leaving the quantity box this way sends it a FocusOut, which can lead to checkQuantity
        // just as Tab can.
        focusNextChild();
        return true;
    case Qt::Key_PageDown:
        // The page keys break out to the refresh below because the editor may now hold another
        // entry; Enter and F1 change no field and return at once. Paging does not itself move the
        // focus, so it does not queue checkQuantity.
        control ? m_editor.lastEntry() : m_editor.nextEntry();
        break;
    case Qt::Key_PageUp:
        control ? m_editor.firstEntry() : m_editor.previousEntry();
        break;
    case Qt::Key_F1:
        emit helpRequested(kEditorHelpContext);
        return true;
    default:
        return false;
    }
    showFields();
    followFocusRequest();
    return true;
}

void ListEditorDialog::checkQuantity() {
    // The check waits for the focus change to finish; by then the editor may have ended.
    if (!isVisible())
        return;
    // Works on the text that textEdited has already stored. The editor may change fields or ask
    // for the focus back, hence the two calls after it.
    m_editor.leaveQtyBox();
    showFields();
    followFocusRequest();
}

void ListEditorDialog::ok() {
    // The editor decides whether the dialog may close. On false it stays open, showing the
    // editor's fields again and moving to the quantity if asked.
    if (m_editor.ok()) {
        accept();
        return;
    }
    showFields();
    followFocusRequest();
}

// Cancel, Escape and the close box all arrive here, so the editor hears of each. A quantity check
// still queued then finds the window hidden and does nothing.
void ListEditorDialog::reject() {
    m_editor.cancel();
    QDialog::reject();
}

bool ListEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && dialogKey(static_cast<QKeyEvent*>(event)))
        return true;
    // The event is only watched, not used up, so the box still handles its own loss of focus. The
    // timer puts the check off because it may move the focus, which must not happen in the middle
    // of this change.
    if (watched == m_qtyBox && event->type() == QEvent::FocusOut &&
        movesBetweenControls(static_cast<QFocusEvent*>(event)))
        QTimer::singleShot(0, this, &ListEditorDialog::checkQuantity);
    return QDialog::eventFilter(watched, event);
}

void ListEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        // The screen's centre less half the window's size gives the corner to move to. For a free
        // area of 1920 by 1080 at 0,0 and a window of 400 by 300, the centres are 959,539 and
        // 199,149, so it goes to 760,390.
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        // Set even when there is no screen, so centring is tried on the first showing only.
        m_placed = true;
    }
    // The window is kept between openings, so without this it could open on the control last used.
    m_qtyBox->setFocus(Qt::OtherFocusReason);
}

} // namespace grocella
