/*
 * Small helpers shared by dialogs: colours, the sorting of focus changes by their reason,
 * placement, and text for boxes and screen readers.
 */
#include "ui/widgets/dialog_support.h"

#include <algorithm>

#include <QColor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "desktop/qt_text.h"

namespace grocella {

QPalette greyPalette(QPalette colours) {
    const QColor lightGrey(192, 192, 192);
    // setColor() without a colour group sets the active, inactive and disabled colours alike, so
    // disabled controls get black text too.
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        colours.setColor(role, lightGrey);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        colours.setColor(role, Qt::black);
    return colours;
}

bool userFocusMove(const QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

bool movesBetweenControls(const QFocusEvent* event) {
    // OtherFocusReason is what a plain setFocus() call reports, so this adds the program's own
    // moves to the user's.
    return userFocusMove(event) || event->reason() == Qt::OtherFocusReason;
}

void centreOverMainWindow(QWidget* dialog) {
    QRect place = dialog->frameGeometry();
    if (const QWidget* owner = dialog->parentWidget())
        place.moveCenter(owner->window()->frameGeometry().center());
    else if (const QScreen* screen = dialog->screen())
        place.moveCenter(screen->availableGeometry().center());
    // Only the left and top edges are held. A dialog 500 wide over an owner centred at x = 200
    // would start near -50 and is moved to 0, which keeps its title bar within reach.
    dialog->move(std::max(place.left(), 0), std::max(place.top(), 0));
}

void setTextIfChanged(QLineEdit* box, const std::string& text) {
    const QString shown = fromCp1252(text);
    if (box->text() != shown)
        box->setText(shown);
}

QString spokenCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    // An ampersand is skipped and the character after it taken as it is: "&Save && Exit" becomes
    // "Save & Exit". A single ampersand at the very end is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one ampersand shown as it is.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        plain += caption[i];
    }
    return plain;
}

} // namespace grocella
