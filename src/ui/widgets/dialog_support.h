#pragma once

#include <string>

#include <QPalette>
#include <QString>

class QFocusEvent;
class QLineEdit;
class QWidget;

namespace grocella {

// Light grey behind black text on every control, set outright so that a dark desktop theme
// leaves the dialogs readable.
QPalette greyPalette(QPalette colours);

// A focus change the user made (Tab, a click, an access key), as opposed to one the program
// made or the dialog losing the activation to a message box or a menu: only these run a box's
// checks.
bool userFocusMove(const QFocusEvent* event);

// The focus going from one control of a dialog to another, the program's own moves between
// fields included, as opposed to the dialog losing the activation to a message box or a popup.
bool movesBetweenControls(const QFocusEvent* event);

// Shows text in box unless it shows it already: setting the same text again would lose the
// selection and the cursor.
void setTextIfChanged(QLineEdit* box, const std::string& text);

// Places dialog centred over the main window that owns it (over its screen when it has no
// owner), kept inside the desktop's top left corner. Dialogs do this on their first showing
// and open where the user left them after that.
void centreOverMainWindow(QWidget* dialog);

// A caption as a screen reader says it: without the ampersands that mark its access key.
QString spokenCaption(const QString& caption);

// Enter on the main keyboard or the keypad.
inline bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace grocella
