#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grocella {

// The results of the common file dialog besides 0 (a file was chosen).
namespace FileDialogErr {
inline constexpr int Cancel = 32755;         // the user cancelled the dialog
inline constexpr int BufferTooSmall = 20476; // the chosen path is longer than maxFileSize allows
} // namespace FileDialogErr

// What the open and save dialogs show and enforce. Texts are in the Windows character set;
// folder and file names are file-system bytes, as the program's paths are.
struct FileDialogRequest {
    std::string title;
    // Pairs of a description and its patterns, all separated by "|"; a pair's patterns are
    // separated by ";": "List Files (*.SML)|*.SML|All Files (*.*)|*.*".
    std::string filter;
    int filterIndex = 1;    // the pair chosen at first, counted from 1
    std::string defaultExt; // appended, after a dot, to a typed name without an extension
    std::string initialFolder;
    std::string fileName;  // the name proposed
    int maxFileSize = 256; // the room for the chosen path, its terminating NUL included
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool overwritePrompt = false;
    bool showHelp = false; // a Help button that opens helpContext
    int helpContext = 0;
};

// The outcome of a dialog: error 0 with the full path and its file name (the title), or
// FileDialogErr::Cancel, or another error number with its message.
struct FileDialogAnswer {
    int error = 0;
    std::string message;
    std::string path;
    std::string title;
};

// The window system's common dialogs for choosing a file to open or to save.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileDialogAnswer showOpen(const FileDialogRequest& request) = 0;
    virtual FileDialogAnswer showSave(const FileDialogRequest& request) = 0;
};

// One description and its patterns out of a dialog filter.
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Splits a dialog filter into its pairs; a description left without patterns at the end is
// dropped, and blanks around patterns are ignored.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

} // namespace grocella
