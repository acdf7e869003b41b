#pragma once

#include <memory>

#include <QString>

#include "platform/help.h"

namespace grocella {

class HelpWindow;

// The program's help over the Qt Help collection in the help folder. The window and its help
// engine are made when help is first asked for, and live until the program ends.
class QtHelp final : public Help {
public:
    // helpFolder holds the collection (normally the program's folder); cacheFolder takes a
    // copy of it when helpFolder cannot be written to (empty: the per-user cache folder).
    explicit QtHelp(QString helpFolder, QString cacheFolder = {});
    ~QtHelp() override;
    QtHelp(const QtHelp&) = delete;
    QtHelp& operator=(const QtHelp&) = delete;

    void showContext(int context) override;
    void showContents() override;
    void showSearch() override;
    void showUsingHelp() override;
    void quit() override;

    // The help window once help has been shown, otherwise null.
    HelpWindow* window() const { return m_window.get(); }

private:
    HelpWindow& ensureWindow();

    QString m_helpFolder;
    QString m_cacheFolder;
    std::unique_ptr<HelpWindow> m_window;
};

} // namespace grocella
