#pragma once

#include <string>

#include <QPointer>

#include "platform/prompts.h"

class QWidget;

namespace grocella {

class InputDialog;

// Message boxes over QMessageBox and the program's own input box. Texts arrive and leave in
// the Windows character set.
class QtPrompts final : public Prompts {
public:
    // The window the boxes are centred over and modal to; none until the main window exists.
    // Until it is shown, message boxes are centred on the screen.
    void setParent(QWidget* parent) { m_parent = parent; }

    int messageBox(const std::string& text, int flags, const std::string& caption) override;
    bool inputBox(const InputRequest& request, std::string& text) override;

private:
    QWidget* m_parent = nullptr;
    // Made once over the parent, which owns it, and afterwards only shown and hidden, so that
    // it opens again where the user left it.
    QPointer<InputDialog> m_inputBox;
};

} // namespace grocella
