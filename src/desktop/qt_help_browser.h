#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace grocella {

// Shows help topics: pages, style sheets and pictures come from the help engine's compiled
// topics, by their qthelp: address.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngineCore& m_engine;
};

} // namespace grocella
