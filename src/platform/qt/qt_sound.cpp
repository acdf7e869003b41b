#include "platform/qt/qt_sound.h"

#include <utility>

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace grocella {

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

void QtSound::setEventFiles(std::map<std::string, std::string> eventFiles) {
    m_eventFiles = std::move(eventFiles);
}

bool QtSound::playNamed(const std::string& eventName) {
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (const auto found = m_eventFiles.find(eventName);
        found != m_eventFiles.end() && !found->second.empty())
        effectFor(found->second).play();
    return true;
}

void QtSound::messageBeep(int /*type*/) {
    QApplication::beep();
}

void QtSound::beep() {
    QApplication::beep();
}

QSoundEffect& QtSound::effectFor(const std::string& file) {
    std::unique_ptr<QSoundEffect>& effect = m_effects[file];
    if (!effect) {
        // The effect loads in the background and starts as soon as it is ready; a file that
        // cannot be read simply stays silent.
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
    }
    return *effect;
}

} // namespace grocella
