#include "ui/widgets/hint_label.h"

#include <QString>

#include "desktop/qt_text.h"

namespace grocella {

HintLabel::HintLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("hintLabel"));
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void HintLabel::showHint(const std::string& caption, bool underlined) {
    QFont underlinedFont = font();
    underlinedFont.setUnderline(underlined);
    setFont(underlinedFont);
    setText(fromCp1252(caption));
    announce();
    // Long work keeps the event loop busy; the line must show before it goes on.
    repaint();
}

void HintLabel::showAside(const std::string& caption) {
    m_asideText = text();
    m_asideUnderlined = font().underline();
    showHint(caption, false);
}

void HintLabel::restoreAside() {
    QFont asideFont = font();
    asideFont.setUnderline(m_asideUnderlined);
    setFont(asideFont);
    setText(m_asideText);
    announce();
}

void HintLabel::announce() {
    // The line's name says what it is; a screen reader hears each new hint as the change of
    // its description.
    setAccessibleDescription(text());
}

void HintLabel::historyPositionChanged(int position) {
    emit historyPositionShown(position);
}

} // namespace grocella
