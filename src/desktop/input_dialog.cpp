/*
 * Lays out a prompt, a line edit and a button box in a column, and leaves the closing result to
 * QDialog's accept() and reject(). The setters only pass text to the child widgets, and text()
 * reads the line as it stands, whichever way the box was closed. Each showing ends by focusing the
 * line, and that focus in turn selects its text.
 */
#include "desktop/input_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace grocella {

namespace {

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

InputDialog::InputDialog(QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_input(new SelectingLineEdit(this)) {
    setObjectName(QStringLiteral("inputDialog"));
    m_prompt->setObjectName(QStringLiteral("promptLabel"));
    m_prompt->setFrameShape(QFrame::StyledPanel);
    m_prompt->setWordWrap(true);
    m_prompt->setTextFormat(Qt::PlainText);
    m_input->setObjectName(QStringLiteral("inputLineEdit"));
    // The prompt names the box for a screen reader.
    m_prompt->setBuddy(m_input);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter in the line edit presses the default button, so it accepts the box.
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_input);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void InputDialog::setPrompt(const QString& prompt) {
    m_prompt->setText(prompt);
}

void InputDialog::setButtonTexts(const QString& okText, const QString& cancelText) {
    m_ok->setText(okText);
    m_cancel->setText(cancelText);
}

void InputDialog::setText(const QString& text) {
    m_input->setText(text);
}

QString InputDialog::text() const {
    return m_input->text();
}

void InputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Half the box's size is taken off the screen's centre to get the top left corner: with an
    // available area of 1920 by 1040 and a box of 360 by 140, (959, 519) less (179, 69) gives
    // (780, 450).
    if (const QScreen* screen = this->screen(); screen && !m_placed)
        move(screen->availableGeometry().center() - rect().center());
    m_placed = true;
    // A box shown again could still have its focus on a button, and then typing would not replace
    // the offered text.
    m_input->setFocus(Qt::OtherFocusReason);
}

} // namespace grocella
