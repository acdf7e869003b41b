#include "desktop/qt_help_browser.h"

#include <QHelpEngineCore>
#include <QUrl>

namespace grocella {

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine) {
    setObjectName(QStringLiteral("helpBrowser"));
    // The topics only link to each other; nothing is handed to an outside program.
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name) {
    // Only the compiled topics are shown: a link elsewhere opens nothing.
    if (name.scheme() != QLatin1String("qthelp"))
        return {};
    return m_engine.fileData(name);
}

} // namespace grocella
