#pragma once

#include <functional>

#include <QStringList>

#include "platform/file_dialogs.h"

class QWidget;

namespace grocella {

class Prompts;

// The open and save dialogs over QFileDialog. Qt's own dialog is used rather than the
// desktop's native one, so that every desktop gets the same filters, checks and Help button.
class QtFileDialogs final : public FileDialogs {
public:
    // Notices of the dialogs go through prompts, like every other message box.
    explicit QtFileDialogs(Prompts& prompts) : m_prompts(prompts) {}

    // The window the dialogs are centred over and modal to.
    void setParent(QWidget* parent) { m_parent = parent; }
    // Opens a help context; without it the dialogs show no Help button.
    void setHelpHandler(std::function<void(int context)> showHelp) {
        m_showHelp = std::move(showHelp);
    }

    FileDialogAnswer showOpen(const FileDialogRequest& request) override;
    FileDialogAnswer showSave(const FileDialogRequest& request) override;

private:
    FileDialogAnswer show(const FileDialogRequest& request, bool saving);

    Prompts& m_prompts;
    QWidget* m_parent = nullptr;
    std::function<void(int context)> m_showHelp;
};

// A dialog filter in Qt's form, one "Description (patterns)" for each pair. The pattern "*.*"
// becomes "*", which matches names without a dot as well.
QStringList qtNameFilters(const std::vector<FileFilter>& filters);

} // namespace grocella
