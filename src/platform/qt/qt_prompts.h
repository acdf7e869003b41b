#pragma once

#include <string>

#include "platform/prompts.h"

class QWidget;

namespace grocella {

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
};

} // namespace grocella
