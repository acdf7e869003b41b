#pragma once

#include <QMenu>

#include "app/sound_menu.h"

namespace grocella {

// The pop-up of sound tests, shown over the main window while a sound level is being tried.
class SoundTestMenu final : public QMenu, public SoundTestPopup {
    Q_OBJECT

public:
    explicit SoundTestMenu(QWidget* parent);

    // The menu whose items this pop-up shows and reports to; set before the first pop-up.
    void setSoundMenu(SoundMenu* soundMenu) { m_soundMenu = soundMenu; }

    void popUpAndWait() override;

private:
    void build();

    SoundMenu* m_soundMenu = nullptr;
};

} // namespace grocella
