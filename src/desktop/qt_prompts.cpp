#include "desktop/qt_prompts.h"

#include <algorithm>
#include <optional>

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QString>

#include "desktop/input_dialog.h"
#include "desktop/qt_text.h"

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

// A box goes over the middle of its owner, the main window, once that is on the screen. While
// the program starts it is not, and Qt would centre the box over the hidden window's place at
// the top left; then the box goes to the middle of the screen.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The box knows its final size only once QMessageBox has laid it out here.
        QMessageBox::showEvent(event);
        QRect area;
        if (const QWidget* owner = parentWidget(); owner && owner->isVisible())
            area = owner->window()->frameGeometry();
        else if (const QScreen* screen = this->screen())
            area = screen->availableGeometry();
        else
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(std::max(frame.left(), 0), std::max(frame.top(), 0));
    }
};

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
    CentredMessageBox box(iconOf(flags), boxText(caption), boxText(text), QMessageBox::NoButton,
                          m_parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // A screen reader names the picture by the box it heads, as it does the About box's.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(box.windowTitle());
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(flags);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    const bool second = (flags & MsgFlags::DefaultButton2) != 0 && buttons.size() > 1;
    box.setDefaultButton(second ? buttons[1] : buttons.front());
    return answerOf(box.exec());
}

bool QtPrompts::inputBox(const InputRequest& request, std::string& text) {
    // Before the main window exists a box of its own serves, as there is no owner to keep one.
    std::optional<InputDialog> unowned;
    if (!m_parent)
        unowned.emplace();
    else if (!m_inputBox)
        m_inputBox = new InputDialog(m_parent);
    InputDialog& dialog = m_parent ? *m_inputBox : *unowned;
    dialog.setWindowTitle(boxText(request.caption));
    dialog.setPrompt(boxText(request.prompt));
    dialog.setButtonTexts(boxText(request.okText), boxText(request.cancelText));
    dialog.setText(boxText(text));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = toCp1252(dialog.text());
    return true;
}

} // namespace grocella
