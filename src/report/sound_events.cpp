#include "report/sound_events.h"

#include "platform/sound.h"

namespace grocella {

SoundEvents::SoundEvents(Sound& sound)
    : m_sound(sound), m_table{{
                          {},
                          {"GrocellaStop", 16},
                          {"GrocellaQuestion", 32},
                          {"GrocellaExclaim", 48},
                          {"GrocellaOk", 64},
                          {"GrocellaPick", 0},
                          {"GrocellaBegin", 0},
                          {"GrocellaEnd", 0},
                          {"GrocellaCancel", 0},
                          {"GrocellaChoose", 0},
                      }} {}

void SoundEvents::SoundEvent(int event) {
    if (event == SoundEv::Initialise) {
        // The probe is heard as the system asterisk when wave output works.
        m_sound.playNamed("SystemAsterisk");
        m_waveOutput = m_sound.hasWaveOutput();
        return;
    }
    if (event < SoundEv::Stop || event > SoundEv::Choose)
        return;

    const SoundEventEntry& entry = m_table[static_cast<std::size_t>(event)];
    const int type = entry.beepType;
    switch (SoundSupport) {
    case SoundLevel::Full:
        // A wave sound that fails to start is not worth a report.
        m_sound.playNamed(entry.name);
        break;
    case SoundLevel::SystemSounds:
        if (type > 0)
            m_sound.messageBeep(type);
        break;
    case SoundLevel::Click:
        if (type > 0)
            m_sound.messageBeep(-1);
        break;
    case SoundLevel::Beep:
        // The information type has no plain-beep form, so Ok is silent here.
        if (type > 0 && type < 64)
            m_sound.beep();
        break;
    default:
        break;
    }
}

void SoundEvents::beepShort() {
    m_sound.beep();
}

} // namespace grocella
