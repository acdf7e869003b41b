/*
 * Reads the whole message file into a map by number and hands out single texts from it. A number
 * met twice keeps its last text, and a failed read leaves the map as it was.
 */
#include "platform/message_library.h"

#include "platform/cp1252.h"
#include "platform/file_system.h"

#include <algorithm>
#include <charconv>

namespace grocella {

int MessageLibrary::load(FileSystem& files, const std::string& path) {
    std::string bytes;
    if (const int error = files.readAll(path, bytes); error != 0)
        return error;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The number must fill the whole stretch before the tab: "12" and "-3" are taken, "12 "
        // and "a12" are passed over.
        const auto tab = line.find('\t');
        int number = 0;
        if (tab != std::string_view::npos && tab > 0) {
            const auto [rest, failure] = std::from_chars(line.data(), line.data() + tab, number);
            if (failure == std::errc() && rest == line.data() + tab)
                m_texts[number] = utf8ToCp1252(line.substr(tab + 1));
        }
        start = end + 1;
    }
    return 0;
}

int MessageLibrary::Msgstring(int n, std::string& buffer) const {
    constexpr std::size_t kBufferSize = 256;
    // The buffer is 256 characters long even for a missing message, so the returned count tells
    // where the text ends.
    buffer.assign(kBufferSize, '\0');
    const auto found = m_texts.find(n);
    if (found == m_texts.end())
        return 0;
    const std::size_t count = std::min(found->second.size(), kBufferSize);
    std::copy_n(found->second.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

} // namespace grocella
