#pragma once

#include <string>

#include <QPalette>

class QFocusEvent;
class QLineEdit;

namespace grocella {

// Light grey behind black text on every control, set outright so that a dark desktop theme
// leaves the dialogs readable.
QPalette greyPalette(QPalette colours);

// A focus change the user made (Tab, a click, an access key), as opposed to one the program
// made or the dialog losing the activation to a message box or a menu: only these run a box's
// checks.
bool userFocusMove(const QFocusEvent* event);

// Shows text in box unless it shows it already: setting the same text again would lose the
// selection and the cursor.
void setTextIfChanged(QLineEdit* box, const std::string& text);

// Enter on the main keyboard or the keypad.
inline bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace grocella
