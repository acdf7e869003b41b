/*
 * Shows the core's questions as modal Qt boxes and hands the answers back in the core's own terms.
 * For a message box, the flags word is split by masks into an icon, a set of buttons and a default
 * button, and the button pressed is mapped back to a MsgAnswer. Texts pass through boxText on the
 * way in, and a typed answer goes through toCp1252 on the way out.
 */
#include "platform/qt/qt_prompts.h"

#include <QMessageBox>
#include <QString>

#include "platform/qt/qt_text.h"
#include "ui/input_dialog.h"

namespace grocella {

namespace {

// The core ends its lines with CR LF; the box wants a plain line feed.
QString boxText(const std::string& text) {
    return fromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon iconOf(int flags) {
    switch (flags & MsgFlags::IconMask) {
    case MsgFlags::Stop:
        return QMessageBox::Critical;
    case MsgFlags::Question:
        return QMessageBox::Question;
    case MsgFlags::Exclamation:
        return QMessageBox::Warning;
    case MsgFlags::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The buttons in their order on the box.
QList<QMessageBox::StandardButton> buttonsOf(int flags) {
    switch (flags & MsgFlags::ButtonMask) {
    case MsgFlags::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgFlags::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgFlags::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    default:
        return {QMessageBox::Ok};
    }
}

int answerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Ok;
    }
}

} // namespace

int QtPrompts::messageBox(const std::string& text, int flags, const std::string& caption) {
    QMessageBox box(iconOf(flags), boxText(caption), boxText(text), QMessageBox::NoButton,
                    m_parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // Left to itself Qt guesses whether a text is rich text, and one holding markup characters
    // could be rendered instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(flags);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    // The second button becomes the default only where there is one, so an OK-only box ignores
    // DefaultButton2. The buttons must already be on the box, as Qt looks the default up among
    // them.
    const bool second = (flags & MsgFlags::DefaultButton2) != 0 && buttons.size() > 1;
    box.setDefaultButton(second ? buttons[1] : buttons.front());
    return answerOf(box.exec());
}

bool QtPrompts::inputBox(const InputRequest& request, std::string& text) {
    InputDialog dialog(m_parent);
    dialog.setWindowTitle(boxText(request.caption));
    dialog.setPrompt(boxText(request.prompt));
    dialog.setButtonTexts(boxText(request.okText), boxText(request.cancelText));
    dialog.setText(boxText(text));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The text is both the first answer offered and the result; a cancelled dialog leaves the
    // caller's string as it was.
    text = toCp1252(dialog.text());
    return true;
}

} // namespace grocella
