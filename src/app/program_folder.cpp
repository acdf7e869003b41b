/*
 * Chooses between two candidate folders by looking for one known file, and falls back on the first
 * candidate.
 */
#include "app/program_folder.h"

#include <filesystem>

#include "platform/file_system.h"

namespace grocella {

std::string programDataFolder(const std::string& programFolder, FileSystem& files) {
    const std::filesystem::path beside = std::filesystem::path(programFolder) / "";
    // For /usr/bin this gives /usr/share/grocella/; the ".." is folded as text, without following
    // symbolic links.
    const std::filesystem::path installed = (beside / "../share/grocella/").lexically_normal();
    for (const auto& folder : {beside, installed}) {
        if (files.exists((folder / "messages.txt").string()))
            return folder.string();
    }
    return beside.string();
}

} // namespace grocella
