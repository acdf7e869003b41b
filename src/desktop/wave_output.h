#pragma once

#include <QString>

namespace grocella {

// Wave playback, built as a module of its own (grocella-sound) that the program opens the
// first time a sound is asked for: the audio libraries behind it are many, and linking them
// into the program would make every start-up wait for them.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Whether the desktop has an audio output to play on.
    virtual bool available() = 0;
    // Starts the wave file without waiting for it; a file that cannot be read stays silent.
    virtual void play(const QString& file) = 0;
};

// The module's one entry point: a new output, owned by the caller.
using CreateWaveOutput = WaveOutput* (*)();
inline constexpr char kCreateWaveOutputSymbol[] = "grocella_create_wave_output";

} // namespace grocella
