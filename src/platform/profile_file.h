#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grocella {

class FileSystem;

// The size of the buffer a profile text value is read into; a value is at most one character
// shorter, as the buffer also holds its terminating character.
inline constexpr std::size_t kProfileBufferSize = 255;

// A private-profile (INI) file in memory, read and written with the Windows rules the settings
// rely on:
// - "[name]" lines start sections and "key=value" lines give values; sections and keys are
//   matched without regard to (ASCII) case, and the first of two equal sections or keys wins;
// - blanks around keys and values are not part of them, and a carriage return inside a line
//   reads as a blank, as it is written;
// - lines starting with ";", blank lines and any other line are kept as they are, so a file
//   comes back byte for byte apart from the values written into it.
// Lines are read with CR LF or a bare LF. A document keeps the break of its file's first line
// for every line it writes, so a file edited elsewhere with bare line feeds stays that way; a
// new file gets CR LF.
class ProfileDocument {
public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string_view bytes);

    // Reads path into document; a missing file gives an empty document. Returns 0 or a file
    // error number (the document is then empty).
    static int load(FileSystem& files, const std::string& path, ProfileDocument& document);
    // Replaces the file with bytes() in one save; on failure the old file stays as it was.
    int save(FileSystem& files, const std::string& path) const;
    std::string bytes() const;
    // Whether the file read shows damage rather than editing by hand: a line with control
    // characters that no text line holds (binary junk, the zero bytes a crash can leave), or a
    // line that is none of blank, comment, "[section]" and "key=value" (a file cut inside a
    // line, stray text).
    bool damaged() const;
    // Removes the damaged lines, for a file the user agreed to replace.
    void dropDamagedLines();

    // The value as it is read into a buffer of bufferSize characters: at most bufferSize - 1
    // of them. A missing section or key gives defaultValue without its trailing blanks, so a
    // default of blanks gives an empty text; a key that is present with nothing after "="
    // gives an empty text.
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue,
                          std::size_t bufferSize = kProfileBufferSize) const;
    // The signed whole number the value starts with ("-1", "12 pt" gives 12); defaultValue when
    // the key is missing; 0 when the value does not start with a number. Numbers beyond the
    // range of int give its nearest end.
    int getInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The value read as text (default defaultText) and converted by leadingNumber.
    double getNumber(std::string_view section, std::string_view key,
                     std::string_view defaultText) const;

    // Replaces the value of the key where it stands, keeping the line up to its "=" as it is;
    // a missing key is added after the last key of its section, a missing section at the end.
    // A line break inside value is written as a blank, so that a value can never add lines of
    // its own to the file.
    void setString(std::string_view section, std::string_view key, std::string_view value);

private:
    std::size_t findSection(std::string_view section) const;
    std::size_t findKey(std::size_t header, std::string_view key) const;
    void insertLine(std::size_t position, std::string text);

    std::vector<std::string> m_lines;
    std::string m_lineBreak = "\r\n";
    bool m_lastLineOpen = false; // the file's last line had no line break
};


// Single reads and writes of a profile file, each a whole load (and save) of the file. Where
// several values are read or written together, load one ProfileDocument instead.
//
// Copies the value (see ProfileDocument::getString) into returned and gives its length.
int GetPrivateProfileString(FileSystem& files, std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::string& returned, std::size_t size,
                            const std::string& path);
int GetPrivateProfileInt(FileSystem& files, std::string_view section, std::string_view key,
                         int defaultValue, const std::string& path);
// Writes the value, creating the file, section or key when missing. Returns 0 or the file
// error number of the load or the save; a file that cannot be read is not overwritten.
int WritePrivateProfileString(FileSystem& files, std::string_view section, std::string_view key,
                              std::string_view value, const std::string& path);

} // namespace grocella
