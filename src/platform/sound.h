#pragma once

#include <string>

namespace grocella {

// The desktop's sound output.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts the wave sound assigned to a named sound event without waiting for it; returns
    // whether a sound was started.
    virtual bool playNamed(const std::string& eventName) = 0;
    // Whether wave sounds can be heard at all: an audio output and the means to play to it.
    virtual bool hasWaveOutput() = 0;
    // A message beep of the standard type (16, 32, 48, 64; -1 the standard beep).
    virtual void messageBeep(int type) = 0;
    // The window system's plain beep.
    virtual void beep() = 0;
};

// For runs without a desktop: nothing sounds, and no wave output is found.
class SilentSound final : public Sound {
public:
    bool playNamed(const std::string&) override { return false; }
    bool hasWaveOutput() override { return false; }
    void messageBeep(int) override {}
    void beep() override {}
};

} // namespace grocella
