#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grocella {

class Sound;

// The nine named sound events, and the code that probes the hardware.
namespace SoundEv {
inline constexpr int Stop = 1;
inline constexpr int Question = 2;
inline constexpr int Exclaim = 3;
inline constexpr int Ok = 4;
inline constexpr int Pick = 5;
inline constexpr int Begin = 6;
inline constexpr int End = 7;
inline constexpr int Cancel = 8;
inline constexpr int Choose = 9;
inline constexpr int Initialise = 100;
} // namespace SoundEv

// The sound levels of the View menu.
namespace SoundLevel {
inline constexpr int Beep = 0;
inline constexpr int Click = 1;
inline constexpr int SystemSounds = 2;
inline constexpr int Full = 3;
} // namespace SoundLevel

struct SoundEventEntry {
    std::string name; // the sound-event name the user assigns a wave file to
    int beepType = 0; // the message-beep type; 0 for events that only sound as waves
};

// Plays the program's sound events at the chosen level.
class SoundEvents {
public:
    explicit SoundEvents(Sound& sound);

    // 1..9 plays the event at the current level; SoundEv::Initialise probes for wave output.
    void SoundEvent(int event);

    // The short beep of the hint history reaching its oldest message.
    void beepShort();

    int SoundSupport = SoundLevel::Full;

    // Whether the probe found wave output; without it (and until the probe has run) "Full"
    // and "System Sounds" cannot be chosen.
    bool waveOutput() const { return m_waveOutput; }
    const std::array<SoundEventEntry, 10>& table() const { return m_table; }

private:
    Sound& m_sound;
    std::array<SoundEventEntry, 10> m_table;
    bool m_waveOutput = false;
};

} // namespace grocella
