#pragma once

#include <string>

namespace grocella {

class FileSystem;

// The folder of the program's own files (message library, starter catalogue, help
// collection, pass phrase file), ending with "/". In a build tree they lie beside the program;
// installed, the program is in bin/ and they are in share/grocella/. The folder that holds
// messages.txt wins, the program's own first; when neither does, the program's own folder,
// where the start then reports the missing messages. programFolder is absolute, so nothing is
// looked up through the current folder.
std::string programDataFolder(const std::string& programFolder, FileSystem& files);

} // namespace grocella
