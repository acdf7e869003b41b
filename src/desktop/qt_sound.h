#pragma once

#include <map>
#include <memory>
#include <string>

#include <QLibrary>

#include "platform/sound.h"

namespace grocella {

class WaveOutput;

// Wave sounds through the grocella-sound module; every beep type is the desktop's beep.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // The wave file assigned to each sound-event name.
    void setEventFiles(std::map<std::string, std::string> eventFiles);

    // The event's wave file plays when it has one and there is an audio output. An event
    // without a file is silent by the user's choice: the sound libraries are not opened for it.
    bool playNamed(const std::string& eventName) override;
    bool hasWaveOutput() override;
    void messageBeep(int type) override;
    void beep() override;

private:
    // The module's output, opened on the first call; null when the module cannot be opened.
    WaveOutput* output();

    std::map<std::string, std::string> m_eventFiles;
    QLibrary m_module;
    std::unique_ptr<WaveOutput> m_output;
    bool m_moduleTried = false;
};

} // namespace grocella
