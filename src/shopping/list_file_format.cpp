/*
 * Converts list files between raw bytes and lines, and the header line between text and its
 * fixed-width fields. isDamagedList looks at the raw bytes, because splitLines drops the line ends
 * it needs.
 */
#include "shopping/list_file_format.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "shopping/pick_line.h"

namespace grocella {

namespace {

// The characters of line from the 0-based offset on, at most width of them.
std::string_view field(std::string_view line, std::size_t offset, std::size_t width) {
    // substr throws for an offset past the end, so a header that is too short gives empty fields
    // instead.
    return offset < line.size() ? line.substr(offset, width) : std::string_view();
}

} // namespace

std::string SlHeaderRec::line() const {
    std::string text;
    text.reserve(SlHeaderLength);
    for (const std::string_view part : {tag.raw(), created.raw(), createdver.raw(), updated.raw(),
                                        updatedver.raw(), total1.raw(), total2.raw()})
        text += part;
    return text;
}

void SlHeaderRec::read(std::string_view line) {
    // Each offset is the sum of the widths before it (5 + 11 = 16, 16 + 4 = 20) and must match the
    // order in line(). The tag in columns 0 to 4 is not read.
    created = field(line, 5, 11);
    createdver = field(line, 16, 4);
    updated = field(line, 20, 11);
    updatedver = field(line, 31, 4);
    total1 = field(line, 35, 8);
    total2 = field(line, 43, 8);
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Only a carriage return before a line feed is removed. A final line feed adds no empty
        // line, but blank lines in between are kept.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

bool isDamagedList(std::string_view bytes) {
    if (std::any_of(bytes.begin(), bytes.end(), isBinaryByte))
        return true;
    const auto lastBreak = bytes.rfind('\n');
    const std::string_view open =
        lastBreak == std::string_view::npos ? bytes : bytes.substr(lastBreak + 1);
    // Text after the last line feed is accepted only at full length: a header if it is the sole
    // line, otherwise an entry. Other lengths mean that the file was cut off.
    const std::size_t whole = lastBreak == std::string_view::npos ? SlHeaderLength : PickLineLength;
    return !open.empty() && open.size() != whole;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace grocella
