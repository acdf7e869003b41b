/*
 * Rebuilds the pop-up from the sound menu's current test items at each showing, blocks until it
 * closes, and reports a choice by index.
 */
#include "ui/windows/sound_test_menu.h"

#include <QAction>

#include "desktop/qt_text.h"

namespace grocella {

SoundTestMenu::SoundTestMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("soundTestMenu"));
}

void SoundTestMenu::build() {
    clear();
    const auto& items = m_soundMenu->testItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].caption.empty()) {
            addSeparator();
            continue;
        }
        QAction* action = addAction(fromCp1252(items[i].caption));
        action->setObjectName(QStringLiteral("actionSoundTest%1").arg(i));
        action->setEnabled(items[i].enabled);
        // Separators use up an index too: with captions A, empty, B, choosing B reports 2.
        const int item = static_cast<int>(i);
        connect(action, &QAction::triggered, this,
                [this, item] { m_soundMenu->testItemChosen(item); });
    }
}

void SoundTestMenu::popUpAndWait() {
    if (!m_soundMenu)
        return;
    build();
    const QWidget* over = parentWidget();
    const QPoint centre = over->mapToGlobal(over->rect().center());
    // exec() takes the top-left corner: centre (500, 400) and a 200 by 100 menu give (400, 350).
    exec(centre - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

} // namespace grocella
