/*
 * Shows a modal dialog for a type's description, abbreviation and two aisle numbers, and leaves
 * the decisions to the core object m_dialog. run opens the core on the caller's fields and blocks
 * in exec; typing goes straight into the core's texts, while keys, focus moves and clicks reach it
 * through eventFilter and clicked. After an operation, finish copies the core's state back to the
 * controls, then closes the dialog or moves the focus where the core asked. The check of a box
 * just left is held in m_pendingLeave until the focus change is over, and a key or an Ok click
 * settles it first.
 */
#include "ui/dialogs/type_dialog_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "catalogue/catalogue_dialogs.h"
#include "desktop/qt_key_codes.h"
#include "desktop/qt_text.h"
#include "ui/widgets/access_key_label.h"
#include "ui/widgets/dialog_support.h"
#include "ui/widgets/field_frame.h"

namespace grocella {

namespace {

// What a screen reader calls the dialog's menu bar, as it calls the frame's.
constexpr int kMenuBarName = 695;
// The start of the name a screen reader gives each market's aisle box.
constexpr int kAisleAtName = 685;

} // namespace

TypeDialogWindow::TypeDialogWindow(Application& app, QWidget* parent)
    : QDialog(parent),
      m_dialog(app.maintenance, app.catalogue, app.reporter, app.sounds, app.flags),
      m_reporter(app.reporter) {
    setObjectName(QStringLiteral("typeDialog"));
    setWindowTitle(QStringLiteral("Type Description"));
    setModal(true);

    m_descBox = box(QStringLiteral("DescBox"), TypeField::DescBox);
    m_abbrevBox = box(QStringLiteral("AbbrevBox"), TypeField::AbbrevBox);
    m_aisleaBox = box(QStringLiteral("AisleaBox"), TypeField::AisleaBox);
    m_aislebBox = box(QStringLiteral("AislebBox"), TypeField::AislebBox);
    m_statBox = label(QStringLiteral("StatBox"));
    m_store1 = label(QStringLiteral("Store1"));
    m_store2 = label(QStringLiteral("Store2"));
    // Only first texts: showFields replaces them, and the window title, with the core's at each
    // run.
    m_store1->setText(QStringLiteral("Store 1"));
    m_store2->setText(QStringLiteral("Store 2"));
    m_outMsg = label(QStringLiteral("outMsg"));
    // This label stays hidden. showFields still fills it, but run returns the message from the
    // core and not from here.
    m_outMsg->hide();

    auto* description = new QVBoxLayout;
    description->addWidget(m_descBox);
    auto* abbreviation = new QVBoxLayout;
    abbreviation->addWidget(m_abbrevBox);
    auto* aisles = new QGridLayout;
    aisles->addWidget(m_store1, 0, 0);
    aisles->addWidget(m_store2, 0, 1);
    aisles->addWidget(m_aisleaBox, 1, 0);
    aisles->addWidget(m_aislebBox, 1, 1);
    auto* record = new QVBoxLayout;
    record->addWidget(m_statBox);

    auto* fields = new QGridLayout;
    fields->addWidget(frame(QStringLiteral("&DESCRIPTION"), description, m_descBox), 0, 0, 1, 2);
    fields->addWidget(frame(QStringLiteral("A&BBREVIATION"), abbreviation, m_abbrevBox), 1, 0);
    fields->addWidget(frame(QStringLiteral("&AISLE NUMBERS"), aisles, m_aisleaBox), 1, 1);
    fields->addWidget(frame(QStringLiteral("Record Number"), record, nullptr), 2, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    const QString captions[] = {QStringLiteral("&Ok"), QStringLiteral("&Cancel"),
                                QStringLiteral("&Help")};
    // The index is the button's identity in clicked: 0 is Ok, 1 is Cancel and 2 is Help. The
    // captions must keep this order.
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("CmdBtn%1").arg(index));
        // Enter moves on to the next field; no button is pressed by it.
        button->setAutoDefault(false);
        // With the filter on the buttons too, F1 and the core's key handling work while a button
        // has the focus, and the core learns that no box has it.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] { clicked(index); });
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    // Holds the window at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The access keys of the fields, beside those of their frames.
    const std::pair<QString, QWidget*> access[] = {{QStringLiteral("&description"), m_descBox},
                                                   {QStringLiteral("a&bbrev"), m_abbrevBox},
                                                   {QStringLiteral("&aisle"), m_aisleaBox}};
    int number = 1;
    for (const auto& [caption, buddy] : access) {
        auto* key = new AccessKeyLabel(caption, buddy, this);
        key->setObjectName(QStringLiteral("Label%1").arg(number++));
    }

    const QPalette colours = greyPalette(palette());
    setPalette(colours);
    setAutoFillBackground(true);
    buildEditMenu(colours, fromCp1252(app.reporter.MsgText(kMenuBarName)));
}

void TypeDialogWindow::buildEditMenu(const QPalette& colours, const QString& barName) {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(barName);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // The menu opens as a window of its own, which does not take the dialog's colours.
    edit->setPalette(colours);
    const QString captions[] = {QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                                QStringLiteral("&Paste")};
    // The index tells editCommand what to do: 0 cuts, 1 copies and 2 pastes.
    for (int index = 0; index < 3; ++index) {
        QAction* action = edit->addAction(captions[index]);
        action->setObjectName(QStringLiteral("EditCCP%1").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { editCommand(index); });
    }
    // The bar is hung on the dialog's top layout, so the constructor must have created that layout
    // before it calls this method.
    QDialog::layout()->setMenuBar(bar);
}

QLineEdit* TypeDialogWindow::box(const QString& name, TypeField field) {
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->installEventFilter(this);
    // textEdited is sent for the user's edits but not for setText, so filling the boxes from the
    // core does not write the same texts back through the conversion.
    connect(line, &QLineEdit::textEdited, this,
            [this, field](const QString& typed) { m_dialog.text(field) = toCp1252(typed); });
    return line;
}

QLabel* TypeDialogWindow::label(const QString& name) {
    auto* text = new QLabel(this);
    text->setObjectName(name);
    // Texts from the records are shown as they are; without this, one that looks like markup would
    // be rendered as rich text.
    text->setTextFormat(Qt::PlainText);
    return text;
}

QGroupBox* TypeDialogWindow::frame(const QString& caption, QLayout* contents, QWidget* field) {
    auto* group = new FieldFrame(caption, field, this);
    group->setLayout(contents);
    return group;
}

// Gives null for any value but the four boxes. followFocusRequest and editCommand take that null
// as "nothing to do".
QLineEdit* TypeDialogWindow::boxOf(TypeField field) const {
    switch (field) {
    case TypeField::DescBox:
        return m_descBox;
    case TypeField::AbbrevBox:
        return m_abbrevBox;
    case TypeField::AisleaBox:
        return m_aisleaBox;
    case TypeField::AislebBox:
        return m_aislebBox;
    default:
        return nullptr;
    }
}

// The reverse of boxOf. The three buttons give None, by which eventFilter tells them from the
// boxes.
TypeField TypeDialogWindow::fieldOf(const QObject* watched) const {
    for (const TypeField field :
         {TypeField::DescBox, TypeField::AbbrevBox, TypeField::AisleaBox, TypeField::AislebBox})
        if (watched == boxOf(field))
            return field;
    return TypeField::None;
}

std::string TypeDialogWindow::run(TypeDialogFields& fields) {
    // A check left over from an earlier opening must not run against the new fields.
    m_pendingLeave.reset();
    m_dialog.open(fields);
    showFields();
    // Blocks until finish or reject ends the dialog. The result code is not used; the caller
    // learns the outcome from the core's message.
    exec();
    return m_dialog.outMsg;
}

void TypeDialogWindow::showFields() {
    setWindowTitle(fromCp1252(m_dialog.caption));
    setTextIfChanged(m_descBox, m_dialog.DescBox);
    setTextIfChanged(m_abbrevBox, m_dialog.AbbrevBox);
    setTextIfChanged(m_aisleaBox, m_dialog.AisleaBox);
    setTextIfChanged(m_aislebBox, m_dialog.AislebBox);
    m_statBox->setText(fromCp1252(m_dialog.StatBox));
    m_store1->setText(fromCp1252(m_dialog.Store1));
    m_store2->setText(fromCp1252(m_dialog.Store2));
    // The two boxes share their frame's caption: each is named by the market above it, so
    // that a screen reader tells them apart.
    const QString aisleAt = fromCp1252(m_reporter.MsgText(kAisleAtName));
    // Built from the label texts set just above, so these two lines must stay after them.
    m_aisleaBox->setAccessibleName(aisleAt + m_store1->text());
    m_aislebBox->setAccessibleName(aisleAt + m_store2->text());
    m_outMsg->setText(fromCp1252(m_dialog.outMsg));
}

// Carries out the focus move the core asked for, if any. The core hears of the arrival before the
// texts are shown, since it may change them, and the selection comes last because setting a text
// clears it.
void TypeDialogWindow::followFocusRequest() {
    const TypeField field = m_dialog.takeFocusRequest();
    QLineEdit* target = boxOf(field);
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
    m_dialog.gotFocus(field);
    showFields();
    target->selectAll();
}

// The common end of an operation on the core. The fields are shown even when the dialog is about
// to close, and a focus request is followed only while it stays open.
void TypeDialogWindow::finish() {
    showFields();
    if (m_dialog.closed()) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    followFocusRequest();
}

// Runs from the event queue after a focus move by the user. eventFilter queues it for the four
// boxes alone, so target is not null here.
void TypeDialogWindow::entered(TypeField field) {
    QLineEdit* target = boxOf(field);
    // The check of the box left before may have sent the focus back there.
    if (!isVisible() || !target->hasFocus())
        return;
    m_dialog.gotFocus(field);
    showFields();
    // A mouse click places the cursor after the focus has arrived; this runs once it has.
    target->selectAll();
}

// Returns true when no check is waiting. Both the queued call and the next key or click come here,
// and whichever is first does the work: if a key settles the box, the queued call later finds
// nothing to do.
bool TypeDialogWindow::settleLeave() {
    if (!m_pendingLeave || !isVisible())
        return true;
    const TypeField field = *m_pendingLeave;
    // Cleared before the check runs: a message box shown by the check serves events, and the
    // queued call could otherwise check the same box a second time.
    m_pendingLeave.reset();
    const bool kept = m_dialog.lostFocus(field);
    finish();
    return kept;
}

bool TypeDialogWindow::dialogKey(const QKeyEvent* event) {
    // Help comes before the check of the box left, so a text that would be refused does not keep
    // the user from it.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(m_dialog.helpContext);
        return true;
    }
    // A key that comes before the check of the box just left sees the checked text.
    if (!settleLeave())
        return true;
    const bool control = event->modifiers() & Qt::ControlModifier;
    KeyResult result = m_dialog.KeyDown(virtualKeyCode(event->key()), control);
    const QString typed = event->text();
    // The core sees a key twice, first as a key code and then, if it let that pass, as a
    // character. Only a single ASCII character takes the second step: "a" does, while "é" (233)
    // goes on to the box, as do keys without text such as the arrows.
    if (result == KeyResult::Pass && typed.size() == 1 && typed.at(0).unicode() < 128)
        result = m_dialog.KeyPress(static_cast<char>(typed.at(0).unicode()));
    switch (result) {
    case KeyResult::Pass:
        return false;
    // The key is used up here, and the focus moves to the next control in the tab order instead.
    case KeyResult::Tab:
        showFields();
        focusNextChild();
        return true;
    // The core has dealt with the key and may have closed the dialog or asked for another box, so
    // finish looks at both.
    case KeyResult::Swallow:
        finish();
        return true;
    }
    return false;
}

// Help and Cancel are handled before the pending check, so a refused text cannot hold the user in
// the dialog. Only Ok goes on to the check and the core's command below.
void TypeDialogWindow::clicked(int index) {
    if (index == 2) {
        emit helpRequested(m_dialog.helpContext);
        return;
    }
    if (index == 1) {
        reject();
        return;
    }
    // A click that comes before the check of the box just left is refused with the box.
    if (!settleLeave())
        return;
    m_dialog.CmdBtn(index);
    finish();
}

void TypeDialogWindow::editCommand(int index) {
    // The core names the box the command applies to; with none, the command does nothing.
    const TypeField field = m_dialog.EditCCP(index);
    QLineEdit* target = boxOf(field);
    if (!target)
        return;
    switch (index) {
    case 0:
        target->cut();
        break;
    case 1:
        target->copy();
        break;
    case 2:
        // With no text on the clipboard, for instance only a picture, a paste would still delete
        // the selected text.
        if (!QApplication::clipboard()->text().isEmpty())
            target->paste();
        break;
    default:
        break;
    }
    m_dialog.text(field) = toCp1252(target->text());
}

// Cancel and closing the window from its frame both end here. The waiting check is dropped, and
// the core is told of the cancel unless it has already closed, so that its message is settled
// before run returns it.
void TypeDialogWindow::reject() {
    m_pendingLeave.reset();
    if (!m_dialog.closed())
        m_dialog.CmdBtn(1);
    showFields();
    QDialog::reject();
}

// Watches the four boxes and the three buttons. Returning true keeps a key from the control; focus
// events are only noted and always go on to it.
bool TypeDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (dialogKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (userFocusMove(static_cast<QFocusEvent*>(event))) {
            const TypeField field = fieldOf(watched);
            if (field == TypeField::None)
                m_dialog.gotFocus(TypeField::None);
            else
                QTimer::singleShot(0, this, [this, field] { entered(field); });
        }
        break;
    case QEvent::FocusOut:
        if (userFocusMove(static_cast<QFocusEvent*>(event)) &&
            fieldOf(watched) != TypeField::None) {
            // The check may show a message box; it waits until the focus change is over.
            m_pendingLeave = fieldOf(watched);
            // The old box loses the focus before the new one gains it, so this call is queued
            // ahead of entered. By the time entered runs, a refused text may already have taken
            // the focus back.
            QTimer::singleShot(0, this, [this] { settleLeave(); });
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TypeDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOnFirstShow();
    // open ran before the window was on the screen; the focus it may have asked for is given now.
    followFocusRequest();
}

void TypeDialogWindow::placeOnFirstShow() {
    if (m_placed)
        return;
    // Later openings leave the window where the user last put it.
    m_placed = true;
    // Centred over the main window, else over the screen; never off its top or left edge.
    QRect area;
    if (const QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = this->screen())
        area = screen->availableGeometry();
    else
        return;
    const QSize size = frameGeometry().size();
    // An owner at x 100, 1000 wide, puts a dialog 400 wide at 400. An owner at x 0, 300 wide,
    // would give -50, which becomes 0.
    move(std::max(0, area.x() + (area.width() - size.width()) / 2),
         std::max(0, area.y() + (area.height() - size.height()) / 2));
}

} // namespace grocella
