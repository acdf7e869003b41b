#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

namespace grocella::test {

// File dialogs answered from a script; every dialog shown is recorded. A dialog cancels when
// the script is empty.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Shown {
        bool saving;
        FileDialogRequest request;
    };
    FileDialogAnswer showOpen(const FileDialogRequest& request) override {
        return answer(false, request);
    }
    FileDialogAnswer showSave(const FileDialogRequest& request) override {
        return answer(true, request);
    }
    // Queues the choice of path.
    void choose(const std::string& path) {
        answers.push_back({0, {}, path, path.substr(path.find_last_of('/') + 1)});
    }
    void cancel() { answers.push_back({FileDialogErr::Cancel, "Cancel was selected.", {}, {}}); }

    std::deque<FileDialogAnswer> answers;
    std::vector<Shown> shown;

private:
    FileDialogAnswer answer(bool saving, const FileDialogRequest& request) {
        shown.push_back({saving, request});
        if (answers.empty())
            return {FileDialogErr::Cancel, "Cancel was selected.", {}, {}};
        FileDialogAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
};

} // namespace grocella::test
