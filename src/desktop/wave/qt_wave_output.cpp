// The grocella-sound module: wave playback through Qt Multimedia.

#include <map>
#include <memory>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "desktop/wave_output.h"

namespace grocella {
namespace {

class QtWaveOutput final : public WaveOutput {
public:
    bool available() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void play(const QString& file) override {
        std::unique_ptr<QSoundEffect>& effect = m_effects[file];
        if (!effect) {
            // The effect loads in the background and starts as soon as it is ready.
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
        }
        effect->play();
    }

private:
    // One effect per file, kept so that a sound goes on playing after the call returns.
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

} // namespace
} // namespace grocella

extern "C" Q_DECL_EXPORT grocella::WaveOutput* grocella_create_wave_output() {
    return new grocella::QtWaveOutput;
}
