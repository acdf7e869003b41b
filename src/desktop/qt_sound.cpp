#include "desktop/qt_sound.h"

#include <utility>

#include <QApplication>
#include <QString>

#include "desktop/wave_output.h"

namespace grocella {

namespace {

// Beside the program in the build tree; in lib/grocella/plugins/ when installed (a folder
// directly under lib/ would make the Debian package run ldconfig for nothing).
const QString kModuleFolders[] = {QStringLiteral("/"), QStringLiteral("/../lib/grocella/plugins/")};
const QString kModuleName = QStringLiteral("grocella-sound");

} // namespace

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

void QtSound::setEventFiles(std::map<std::string, std::string> eventFiles) {
    m_eventFiles = std::move(eventFiles);
}

bool QtSound::playNamed(const std::string& eventName) {
    const auto found = m_eventFiles.find(eventName);
    if (found == m_eventFiles.end() || found->second.empty() || !hasWaveOutput())
        return false;
    m_output->play(QString::fromStdString(found->second));
    return true;
}

bool QtSound::hasWaveOutput() {
    WaveOutput* wave = output();
    return wave && wave->available();
}

void QtSound::messageBeep(int /*type*/) {
    QApplication::beep();
}

void QtSound::beep() {
    QApplication::beep();
}

WaveOutput* QtSound::output() {
    if (m_moduleTried)
        return m_output.get();
    m_moduleTried = true;
    // Only the program's own folders are searched, never the library path or the current
    // folder.
    for (const QString& folder : kModuleFolders) {
        m_module.setFileName(QCoreApplication::applicationDirPath() + folder + kModuleName);
        if (!m_module.load())
            continue;
        if (const auto create =
                reinterpret_cast<CreateWaveOutput>(m_module.resolve(kCreateWaveOutputSymbol))) {
            m_output.reset(create());
            return m_output.get();
        }
        m_module.unload();
    }
    return nullptr;
}

} // namespace grocella
