#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sound.h"

class QSoundEffect;

namespace grocella {

// Wave sounds through Qt Multimedia; every beep type is the desktop's beep.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // The wave file assigned to each sound-event name.
    void setEventFiles(std::map<std::string, std::string> eventFiles);

    // Without an audio output nothing can sound. With one, the event's file plays when it has
    // one, and the call counts as started either way: unassigned events are silent by the
    // user's choice, not for want of wave output.
    bool playNamed(const std::string& eventName) override;
    void messageBeep(int type) override;
    void beep() override;

private:
    QSoundEffect& effectFor(const std::string& file);

    std::map<std::string, std::string> m_eventFiles;
    // One effect per file, kept so that a sound goes on playing after the call returns.
    std::map<std::string, std::unique_ptr<QSoundEffect>> m_effects;
};

} // namespace grocella
