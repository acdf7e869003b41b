/*
 * Carries the window layout between the main window and a numbered layout file, with
 * settings.layout as the stop in between. Saving fills it from the view before the file is
 * written; retrieving reads the file before the view applies it. Turning either order round would
 * pass on the previous layout.
 */
#include "app/layout_commands.h"

#include "app/application.h"
#include "app/main_commands.h"
#include "platform/busy_pointer.h"
#include "platform/number_format.h"

namespace grocella {

namespace {

constexpr int kLayoutRetrieved = 400;
constexpr int kLayoutSaved = 402;
constexpr int kStatusRead = 320;
constexpr int kStatusSaved = 321;

} // namespace

LayoutCommands::LayoutCommands(Application& app, MainView& view) : m_app(app), m_view(view) {}

void LayoutCommands::save(int n) {
    m_app.services.pointer.setBusy(true);
    m_view.readLayout(m_app.settings.layout);
    m_app.settingsFile.WriteIni(n);
    m_app.reporter.HINT(m_app.reporter.MsgText(kLayoutSaved) + leadingSpace(n));
    m_app.services.pointer.setBusy(false);
    m_app.sounds.SoundEvent(SoundEv::Ok);
}

void LayoutCommands::retrieve(int n) {
    m_app.services.pointer.setBusy(true);
    m_app.settingsFile.GetIni(n);
    m_view.applyLayout(m_app.settings.layout);
    // The button bar's visibility is kept in settings.layout too, so its check mark has to be
    // shown again after the file is read.
    m_view.commandStateChanged();
    m_app.reporter.HINT(m_app.reporter.MsgText(kLayoutRetrieved) + leadingSpace(n));
    m_app.sounds.SoundEvent(SoundEv::Ok);
    m_app.services.pointer.setBusy(false);
}

void LayoutCommands::showStatus() {
    m_app.sounds.SoundEvent(SoundEv::Ok);
    const Reporter& reporter = m_app.reporter;
    m_app.reporter.HINT(reporter.MsgText(kStatusRead) + leadingSpace(m_app.settings.LayoutRead) +
                        reporter.MsgText(kStatusSaved) + leadingSpace(m_app.settings.LayoutSaved));
}

} // namespace grocella
