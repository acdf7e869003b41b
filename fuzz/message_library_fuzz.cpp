// Feeds arbitrary bytes to the message library as its file. Every line "number<TAB>text" gives
// the text of its number (the last such line wins), converted to the Windows character set
// and cut to the 256 characters of the buffer. The conversion itself round-trips: a Windows
// text turned into UTF-8 and back is unchanged, apart from the five bytes the character set
// leaves undefined, which read as "?".

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/message_library.h"

namespace {

using namespace grocella;
using fuzz::check;

// The messages of the lines that are plainly a number, a tab and a text.
std::map<int, std::string> plainMessages(std::string_view bytes) {
    std::map<int, std::string> messages;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto tab = line.find('\t');
        const std::string_view number = line.substr(0, tab);
        const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
        if (tab == std::string_view::npos || digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        int value = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
            messages[value] = std::string(line.substr(tab + 1));
    }
    return messages;
}

void checkConversion(std::string_view text) {
    std::string expected(text);
    for (char& c : expected) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            c = '?';
    }
    check(utf8ToCp1252(cp1252ToUtf8(text)) == expected);
    check(utf8ToCp1252(text).size() <= text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    checkConversion(bytes);

    fuzz::MemoryFileSystem files;
    files.files["/data/messages.txt"] = bytes;
    MessageLibrary library;
    check(library.load(files, "/data/messages.txt") == 0);
    for (const auto& [number, text] : plainMessages(bytes)) {
        std::string buffer;
        const int count = library.Msgstring(number, buffer);
        check(buffer.size() == 256);
        const std::string converted = utf8ToCp1252(text);
        check(count == static_cast<int>(std::min<std::size_t>(converted.size(), 256)));
        check(buffer.compare(0, static_cast<std::size_t>(count), converted, 0,
                             static_cast<std::size_t>(count)) == 0);
    }
    return 0;
}
