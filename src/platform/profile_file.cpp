/*
 * Holds a settings file as a list of lines without their breaks, so that one value can be changed
 * while comments, blank lines and the order of the rest stay. A lookup finds the section header
 * first and then the key below it; the first match wins, and names compare without regard to ASCII
 * case. The free functions at the end load the file anew on each call and keep nothing between
 * calls; a write loads, changes one line and saves the whole.
 */
#include "platform/profile_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "platform/cp1252.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/number_format.h"

namespace grocella {

namespace {

constexpr auto npos = std::string::npos;

// A carriage return that mixed line ends leave in a line counts as a blank, as a write turns it
// into one: a value then reads the same before and after it is written back.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z are folded; accented letters must match byte for byte.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The name of a section header line "[name]".
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // Text after the bracket is ignored, so "[a] x" is section "a". Without a closing bracket the
    // line is no header and may still be a key: "[a=1" has the key "[a".
    const auto close = line.find(']');
    if (close == npos)
        return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

bool isComment(std::string_view line) {
    line = trimmed(line);
    return !line.empty() && line.front() == ';';
}

// The key of a "key=value" line.
std::optional<std::string_view> keyOf(std::string_view line) {
    // Comments and headers are ruled out first, as "; a=1" and "[a=b]" contain an equals sign too.
    if (isComment(line) || sectionOf(line))
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == npos)
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

std::string_view valueOf(std::string_view line) {
    // The first equals sign splits the line, so "a=b=c" has the value "b=c". This is meant for
    // lines that keyOf accepts: without the sign npos + 1 is 0 and the whole line would come back.
    return trimmed(line.substr(line.find('=') + 1));
}

bool isDamagedLine(std::string_view line) {
    // A binary byte condemns even a comment or a well-formed key line. Otherwise a line is damaged
    // when it has text but is no comment, header or key.
    if (std::any_of(line.begin(), line.end(), isBinaryByte))
        return true;
    return !trimmed(line).empty() && !isComment(line) && !sectionOf(line) && !keyOf(line);
}

std::string singleLine(std::string_view value) {
    std::string text(value);
    // A break inside a value would start a new line in the file and could read back as another key
    // or a header.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

ProfileDocument::ProfileDocument(std::string_view bytes) {
    // The first break decides for the whole document, since bytes() writes the same one
    // everywhere; a file with mixed line ends comes out uniform.
    const auto firstBreak = bytes.find('\n');
    if (firstBreak != npos && (firstBreak == 0 || bytes[firstBreak - 1] != '\r'))
        m_lineBreak = "\n";
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end != npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line written with a bare line feed cannot end in a carriage return: it would read
        // back as a CR LF break, one carriage return shorter, and the file would change again
        // at the next save.
        while (end != npos && m_lineBreak == "\n" && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        if (end == npos) {
            // Remembers that no break followed the last line, so that bytes() adds none: "a\nb" is
            // written back without a final break.
            m_lastLineOpen = true;
            break;
        }
        bytes.remove_prefix(end + 1);
    }
}

int ProfileDocument::load(FileSystem& files, const std::string& path, ProfileDocument& document) {
    std::string bytes;
    const int error = files.readAll(path, bytes);
    document = ProfileDocument(error == 0 ? std::string_view(bytes) : std::string_view());
    // A missing file counts as an empty one, which lets a first write create it. After any other
    // error the document is empty as well, so a caller that means to save must look at the result
    // first.
    return error == FileErr::NotFound ? 0 : error;
}

int ProfileDocument::save(FileSystem& files, const std::string& path) const {
    return files.saveAll(path, bytes());
}

std::string ProfileDocument::bytes() const {
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        if (i + 1 < m_lines.size() || !m_lastLineOpen)
            out += m_lineBreak;
    }
    return out;
}

bool ProfileDocument::damaged() const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const std::string& line) { return isDamagedLine(line); });
}

void ProfileDocument::dropDamagedLines() {
    std::erase_if(m_lines, [](const std::string& line) { return isDamagedLine(line); });
}

std::size_t ProfileDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // A damaged line is no section or key of the file, however it looks: it is neither
        // read nor written to, and a replace drops it.
        const auto name = sectionOf(m_lines[i]);
        if (name && sameName(*name, section) && !isDamagedLine(m_lines[i]))
            return i;
    }
    return npos;
}

std::size_t ProfileDocument::findKey(std::size_t header, std::string_view key) const {
    // A damaged header still ends the section here, so keys below it are not taken for keys of the
    // section above.
    for (std::size_t i = header + 1; i < m_lines.size() && !sectionOf(m_lines[i]); ++i) {
        const auto name = keyOf(m_lines[i]);
        if (name && sameName(*name, key) && !isDamagedLine(m_lines[i]))
            return i;
    }
    return npos;
}

std::string ProfileDocument::getString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue,
                                       std::size_t bufferSize) const {
    std::string_view value = defaultValue;
    // The default loses its trailing blanks but keeps leading ones, while a value from the file is
    // trimmed at both ends. A key with nothing after the equals sign gives an empty text, not the
    // default.
    while (!value.empty() && isBlank(value.back()))
        value.remove_suffix(1);
    if (const auto header = findSection(section); header != npos) {
        if (const auto line = findKey(header, key); line != npos)
            value = valueOf(m_lines[line]);
    }
    // One place of the buffer is set aside for a terminating zero: size 5 cuts "abcdef" to "abcd".
    // Size 0 is handled apart because the unsigned subtraction would wrap to a huge length.
    return singleLine(value.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

int ProfileDocument::getInt(std::string_view section, std::string_view key,
                            int defaultValue) const {
    const auto header = findSection(section);
    const auto line = header == npos ? npos : findKey(header, key);
    if (line == npos)
        return defaultValue;
    std::string_view text = valueOf(m_lines[line]);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    constexpr long long limit = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Capping at one above the int maximum keeps long digit runs from overflowing, and leaves
        // just enough for the most negative int: "-2147483648" is exact, "2147483648" becomes
        // 2147483647. Text without leading digits gives 0, not the default.
        magnitude = std::min(magnitude * 10 + (c - '0'), limit + 1);
    }
    if (negative)
        return static_cast<int>(-magnitude);
    return static_cast<int>(std::min(magnitude, limit));
}

double ProfileDocument::getNumber(std::string_view section, std::string_view key,
                                  std::string_view defaultText) const {
    return leadingNumber(getString(section, key, defaultText));
}

void ProfileDocument::insertLine(std::size_t position, std::string text) {
    if (position == m_lines.size()) {
        // The last line gets its line break now, so the rule of the constructor applies.
        if (m_lastLineOpen && m_lineBreak == "\n" && !m_lines.empty())
            m_lines.back().erase(m_lines.back().find_last_not_of('\r') + 1);
        // The added line becomes the last one and is written with a break, even if the file had
        // none at its end.
        m_lastLineOpen = false;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position), std::move(text));
}

void ProfileDocument::setString(std::string_view section, std::string_view key,
                                std::string_view value) {
    const std::string text = singleLine(value);
    const auto header = findSection(section);
    if (header == npos) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!m_lines.empty() && !trimmed(m_lines.back()).empty())
            insertLine(m_lines.size(), std::string());
        insertLine(m_lines.size(), "[" + std::string(section) + "]");
        insertLine(m_lines.size(), std::string(key) + "=" + text);
        return;
    }
    if (const auto line = findKey(header, key); line != npos) {
        std::string& found = m_lines[line];
        // Cutting behind the equals sign keeps the key's spelling and indentation; setting "Key =
        // 1" to 2 gives "Key =2".
        found.resize(found.find('=') + 1);
        found += text;
        return;
    }
    // After the section's last key, so that blank lines and comments that lead into the next
    // section stay in front of it.
    std::size_t position = header + 1;
    // A section without keys takes the new one right below its header. With "[a]", "x=1", a blank
    // line and "[b]", position ends at 2, in front of the blank line.
    for (std::size_t i = header + 1; i < m_lines.size() && !sectionOf(m_lines[i]); ++i) {
        if (keyOf(m_lines[i]))
            position = i + 1;
    }
    insertLine(position, std::string(key) + "=" + text);
}


int GetPrivateProfileString(FileSystem& files, std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::string& returned, std::size_t size,
                            const std::string& path) {
    ProfileDocument document;
    // A file that cannot be read leaves the document empty, so the default comes back as it does
    // for a missing key.
    ProfileDocument::load(files, path, document);
    returned = document.getString(section, key, defaultValue, size);
    return static_cast<int>(returned.size());
}

int GetPrivateProfileInt(FileSystem& files, std::string_view section, std::string_view key,
                         int defaultValue, const std::string& path) {
    ProfileDocument document;
    ProfileDocument::load(files, path, document);
    return document.getInt(section, key, defaultValue);
}

int WritePrivateProfileString(FileSystem& files, std::string_view section, std::string_view key,
                              std::string_view value, const std::string& path) {
    ProfileDocument document;
    // Going on after a failed read would replace the whole file with this one section and key.
    if (const int error = ProfileDocument::load(files, path, document); error != 0)
        return error;
    document.setString(section, key, value);
    return document.save(files, path);
}

} // namespace grocella
