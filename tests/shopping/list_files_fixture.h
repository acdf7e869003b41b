#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "settings/settings_file.h"
#include "shopping/list_files.h"
#include "shopping_fixture.h"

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

// List files over the sample catalogue's shopping list, with the settings file, the list
// files and the dialogs in a temporary data folder. Nothing is fetched yet.
struct ListFilesFixture : ShoppingFixture {
    ListFilesFixture() {
        listFiles.recentFilesChanged = [this] { ++recentChanges; };
    }

    std::string path(const std::string& name) const { return dataPath + name; }
    std::string defaultFile() const { return path("SHOPPING.SML"); }
    // Shows recent files as the settings file would have them at start.
    void showRecent(const std::vector<std::string>& paths) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            settings.RecentFiles[i + 1] = {"&" + std::to_string(i + 1) + " " + paths[i], true};
        settings.RecentFiles[0].visible = true;
    }
    std::vector<std::string> recentPaths() const {
        std::vector<std::string> paths;
        for (int i = 1; i <= kRecentFileCount; ++i)
            if (settings.RecentFiles[static_cast<std::size_t>(i)].visible)
                paths.push_back(settings.recentFilePath(i));
        return paths;
    }

    std::string dataPath = folder.path();
    std::string version = "1.36";
    ScriptedFileDialogs dialogs;
    SettingsFile settingsFile{settings, catalogue, sounds, reporter, files, dataPath};
    ListFiles listFiles{{list, totals, settingsFile, settings, flags, reporter, sounds, files,
                         dialogs, clock, regional, limits},
                        version,
                        dataPath};
    int recentChanges = 0;
};

} // namespace grocella::test
