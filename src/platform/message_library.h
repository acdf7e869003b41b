#pragma once

#include <map>
#include <string>

namespace grocella {

class FileSystem;

// The numbered message texts: a UTF-8 file of lines "number<TAB>text", kept here in the
// Windows character set like every other text of the core.
class MessageLibrary {
public:
    // Reads the file; returns 0 or a file error number. Lines that do not start with a
    // number and a tab are skipped.
    int load(FileSystem& files, const std::string& path);
    void set(int number, const std::string& text) { m_texts[number] = text; }

    // Copies the text of message n into buffer (256 characters) and returns the number of
    // characters copied; 0 when the library has no such message.
    int Msgstring(int n, std::string& buffer) const;

private:
    std::map<int, std::string> m_texts;
};

} // namespace grocella
