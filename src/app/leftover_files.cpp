/*
 * Finds and deletes the temporaries that interrupted saves left beside their target files. Full
 * paths are first grouped by folder, so that each folder is listed once for all its saved names. A
 * file counts as removed only when its whole name fits one of them and the file system reports
 * success.
 */
#include "app/leftover_files.h"

#include <algorithm>
#include <map>

#include "platform/file_system.h"

namespace grocella {

namespace {

// The characters mkstemp fills the name with.
bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr std::size_t kUniqueLength = 6;

} // namespace

bool isTemporaryOf(std::string_view name, std::string_view savedName) {
    const std::size_t markAt = savedName.size();
    // The exact length comes first and keeps the later substr calls in range: with a dot as the
    // mark, "a.dat" needs 5 + 1 + 6 = 12 characters.
    if (name.size() != markAt + kTemporaryMark.size() + kUniqueLength ||
        !name.starts_with(savedName) ||
        name.substr(markAt, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const std::string_view unique = name.substr(markAt + kTemporaryMark.size());
    return std::all_of(unique.begin(), unique.end(), isNameCharacter);
}

int removeLeftoverTemporaries(FileSystem& files, const std::string& folder,
                              const std::vector<std::string>& savedNames) {
    std::vector<std::string> names;
    if (files.listFiles(folder, names) != 0)
        return 0;
    int removed = 0;
    for (const std::string& name : names) {
        const bool temporary =
            std::any_of(savedNames.begin(), savedNames.end(),
                        [&name](const std::string& saved) { return isTemporaryOf(name, saved); });
        if (temporary && files.removeUnlessLocked(folder + name) == 0)
            ++removed;
    }
    return removed;
}

int removeLeftoverTemporariesBeside(FileSystem& files, const std::vector<std::string>& savedPaths) {
    std::map<std::string, std::vector<std::string>> namesByFolder;
    for (const std::string& path : savedPaths) {
        const std::size_t slash = path.rfind('/');
        // A path without a slash, or with nothing behind it, is skipped. The folder keeps its
        // slash because folder and name are later joined directly.
        if (slash != std::string::npos && slash + 1 < path.size())
            namesByFolder[path.substr(0, slash + 1)].push_back(path.substr(slash + 1));
    }
    int removed = 0;
    for (const auto& [folder, names] : namesByFolder)
        removed += removeLeftoverTemporaries(files, folder, names);
    return removed;
}

} // namespace grocella
