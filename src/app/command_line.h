#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grocella {

class FileSystem;

// What the program's command line asks for.
struct CommandLine {
    std::optional<std::string> dataFolder; // -U[folder], ending with "/"
    std::optional<std::string> helpFolder; // -H[folder], ending with "/"
    bool trace = false;                    // TRACE: trace level 1
    bool log = false;                      // LOG: logging on
    bool debug = false;                    // DEBUG: the Debug menu
    bool develop = false;                  // DEVELOP: the Development menu
};

// Reads the options and switch words from the whole command line. The options and words are
// found without regard to case; a folder keeps its letter case, runs to the next "]" (or to
// the end of the line when there is none) and gets a final "/" when it has none. An empty
// folder ("-U[]") stays empty, so that it is refused as a bad path rather than taken as "/".
// The switch words count anywhere in the line, also inside a longer word, except inside the
// folders of -U[...] and -H[...]. DEBUG and DEVELOP count only when the line also holds the
// development pass phrase (found, like the words, without regard to case and outside the
// folders); an empty pass phrase never matches.
CommandLine parseCommandLine(std::string_view line, std::string_view passPhrase);

// The environment variable that holds the development pass phrase.
inline constexpr const char* kPassPhraseVariable = "GROCELLA_PASSPHRASE";

// The development pass phrase of this installation: environmentValue (the value of
// kPassPhraseVariable, null when it is not set) when it is not blank, else the first line of
// the file "passphrase" in appPath, else empty. Surrounding blanks are dropped.
std::string readPassPhrase(const char* environmentValue, FileSystem& files,
                           const std::string& appPath);

} // namespace grocella
