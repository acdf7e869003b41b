#pragma once

#include <string>

#include "support/scripted_file_dialogs.h"
#include "settings/settings_file.h"
#include "shopping/list_files.h"
#include "shopping_fixture.h"

namespace grocella::test {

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
    SettingsFile settingsFile{settings, catalogue.MarketNames, sounds, reporter, files, dataPath};
    ListFiles listFiles{{list, totals, settingsFile, settings, flags, reporter, sounds, files,
                         dialogs, clock, regional, limits},
                        version,
                        dataPath};
    int recentChanges = 0;
};

} // namespace grocella::test
