/*
 * Passes each help request to a single HelpWindow, which ensureWindow() makes on first use. quit()
 * closes that window without destroying it, or does nothing if there is none, so a later request
 * finds it as it was left.
 */
#include "desktop/qt_help.h"

#include <utility>

#include <QStandardPaths>

#include "desktop/qt_help_window.h"

namespace grocella {

QtHelp::QtHelp(QString helpFolder, QString cacheFolder)
    : m_helpFolder(std::move(helpFolder)), m_cacheFolder(std::move(cacheFolder)) {
    if (m_cacheFolder.isEmpty())
        m_cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

// Defined here because the unique_ptr needs the complete HelpWindow type to delete it.
QtHelp::~QtHelp() = default;

void QtHelp::showContext(int context) {
    ensureWindow().openContext(context);
}

void QtHelp::showContents() {
    ensureWindow().openContents();
}

void QtHelp::showSearch() {
    ensureWindow().openSearch();
}

void QtHelp::showUsingHelp() {
    ensureWindow().openUsingHelp();
}

void QtHelp::quit() {
    if (m_window)
        m_window->close();
}

HelpWindow& QtHelp::ensureWindow() {
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(m_helpFolder, m_cacheFolder);
    return *m_window;
}

} // namespace grocella
