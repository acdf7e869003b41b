// Feeds arbitrary bytes to the profile (INI) reader. Checks:
// - a file comes back byte for byte when written unchanged, as long as all its lines end the
//   same way (CR LF, or LF alone), and any file written once, changed or not, comes back
//   byte for byte;
// - a value written is read back as written (on one line, without its outer blanks, cut to
//   the read buffer), also from the saved file; every other value of the settings stays as
//   it was.
//
// Input: byte 0 picks the key written, byte 1 is the length of the value, that many bytes are
// the value (without its control characters, which no value the program writes holds: a line
// with one is a damaged line, neither read nor written to), and the rest is the file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/profile_file.h"

namespace {

using namespace grocella;
using fuzz::check;

using Key = std::pair<std::string_view, std::string_view>;

// Keys of the settings files, a few of them in two spellings of case.
constexpr std::array<Key, 16> kKeys{{{"control", "mktname1"},
                                     {"control", "slwords"},
                                     {"CONTROL", "MarketNum"},
                                     {"printer", "device"},
                                     {"printer", "fontsize"},
                                     {"Recent Files", "RecentFile1"},
                                     {"recent files", "RecentFile2"},
                                     {"layout", "formwidth"},
                                     {"layout", "itemscolor"},
                                     {"fonts", "items"},
                                     {"fonts", "itemssz"},
                                     {"intl", "iCurrDigits"},
                                     {"intl", "iStrTime"},
                                     {"init", "maxitems"},
                                     {"init", "switches"},
                                     {"Init", "ItemsWide"}}};

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

bool sameKey(const Key& a, const Key& b) {
    return sameName(a.first, b.first) && sameName(a.second, b.second);
}

// Whether every line break of bytes is CR LF, or every one a bare LF.
bool uniformBreaks(std::string_view bytes) {
    bool crlf = false;
    bool lf = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        (i > 0 && bytes[i - 1] == '\r' ? crlf : lf) = true;
    }
    return !(crlf && lf);
}

// The value as the reader gives it back after a write.
std::string expectedValue(std::string_view value) {
    std::string text(value);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    text.erase(text.begin(), first);
    return text.substr(0, kProfileBufferSize - 1);
}

// The values of the keys, each without carriage returns and the blanks before them at its
// end: the last line of a file may end in one without a line break, and it joins the break
// when a line is added after it.
std::vector<std::string> allValues(const ProfileDocument& document) {
    std::vector<std::string> values;
    for (const Key& key : kKeys) {
        std::string value = document.getString(key.first, key.second, "(missing)");
        const auto kept = value.find_last_not_of(" \t\r") + 1; // 0 when there is nothing else
        if (value.find('\r', kept) != std::string::npos)
            value.erase(kept);
        values.push_back(value);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 < data[1])
        return 0;
    const Key& written = kKeys[data[0] % kKeys.size()];
    std::string value = fuzz::bytesOf(data + 2, data[1]);
    std::erase_if(value, isBinaryByte);
    const std::string bytes = fuzz::bytesOf(data + 2 + data[1], size - 2 - data[1]);

    ProfileDocument document(bytes);
    if (uniformBreaks(bytes))
        check(document.bytes() == bytes);
    check(ProfileDocument(document.bytes()).bytes() == document.bytes());

    const std::vector<std::string> before = allValues(document);
    document.setString(written.first, written.second, value);
    const ProfileDocument reread(document.bytes());
    check(reread.bytes() == document.bytes());
    for (const ProfileDocument* after : {static_cast<const ProfileDocument*>(&document), &reread}) {
        const std::vector<std::string> values = allValues(*after);
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            if (sameKey(kKeys[k], written))
                check(values[k] == expectedValue(value));
            else
                check(values[k] == before[k]);
        }
    }

    // The single-value calls read and write through a whole load and save.
    fuzz::MemoryFileSystem files;
    const std::string path = "/data/grocella.ini";
    files.files[path] = bytes;
    check(WritePrivateProfileString(files, written.first, written.second, value, path) == 0);
    check(files.files.at(path) == document.bytes());
    std::string returned;
    GetPrivateProfileString(files, written.first, written.second, "", returned, kProfileBufferSize,
                            path);
    check(returned == expectedValue(value));
    return 0;
}
