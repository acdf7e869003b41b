#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grocella {

class FileSystem;

// Whether name is a temporary file that a save of savedName makes next to it: savedName, a
// dot and the six letters or digits that make the name unique. A save stopped half-way (the
// program killed, the power gone) leaves such a file behind.
bool isTemporaryOf(std::string_view name, std::string_view savedName);

// Deletes from folder (ending with a separator) the temporary files of saves of savedNames
// that no running save holds; returns how many it deleted.
int removeLeftoverTemporaries(FileSystem& files, const std::string& folder,
                              const std::vector<std::string>& savedNames);
// The same beside each of the saved files, wherever they lie: in each file's folder, only the
// temporaries of the files named there.
int removeLeftoverTemporariesBeside(FileSystem& files, const std::vector<std::string>& savedPaths);

} // namespace grocella
