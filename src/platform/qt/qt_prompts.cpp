#include "platform/qt/qt_prompts.h"

#include <QMessageBox>
#include <QString>

#include "platform/cp1252.h"
#include "ui/input_dialog.h"

namespace grocella {

namespace {

QString fromCp1252(const std::string& text) {
    // The core ends its lines with CR LF; the box wants a plain line feed.
    return QString::fromStdString(cp1252ToUtf8(text))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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
    QMessageBox box(iconOf(flags), fromCp1252(caption), fromCp1252(text), QMessageBox::NoButton,
                    m_parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(flags);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    const bool second = (flags & MsgFlags::DefaultButton2) != 0 && buttons.size() > 1;
    box.setDefaultButton(second ? buttons[1] : buttons.front());
    return answerOf(box.exec());
}

bool QtPrompts::inputBox(const InputRequest& request, std::string& text) {
    InputDialog dialog(m_parent);
    dialog.setWindowTitle(fromCp1252(request.caption));
    dialog.setPrompt(fromCp1252(request.prompt));
    dialog.setButtonTexts(fromCp1252(request.okText), fromCp1252(request.cancelText));
    dialog.setText(fromCp1252(text));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = utf8ToCp1252(dialog.text().toStdString());
    return true;
}

} // namespace grocella
