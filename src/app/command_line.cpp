#include "app/command_line.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/text_case.h"

namespace grocella {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Where the folder of an option such as "-U[" lies in the line: from after the bracket to the
// next "]" or the end.
struct FolderSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<FolderSpan> folderSpan(std::string_view upperLine, std::string_view option) {
    const auto start = upperLine.find(option);
    if (start == std::string_view::npos)
        return std::nullopt;
    const auto begin = start + option.size();
    return FolderSpan{begin, std::min(upperLine.find(']', begin), upperLine.size())};
}

std::optional<std::string> folderOf(std::string_view line, const std::optional<FolderSpan>& span) {
    if (!span)
        return std::nullopt;
    std::string folder(line.substr(span->begin, span->end - span->begin));
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

CommandLine parseCommandLine(std::string_view line, std::string_view passPhrase) {
    line = trimmed(line);
    const std::string upperLine = upperCase(line);
    const auto dataSpan = folderSpan(upperLine, "-U[");
    const auto helpSpan = folderSpan(upperLine, "-H[");

    // A folder such as "~/catalogue/" must not switch logging on: the switch words and the
    // pass phrase are looked for in the line with the folders blanked out.
    std::string switchText = upperLine;
    for (const auto& span : {dataSpan, helpSpan}) {
        if (span)
            std::fill(switchText.begin() + static_cast<std::ptrdiff_t>(span->begin),
                      switchText.begin() + static_cast<std::ptrdiff_t>(span->end), ' ');
    }
    const auto has = [&](std::string_view word) {
        return switchText.find(word) != std::string::npos;
    };

    CommandLine result;
    result.dataFolder = folderOf(line, dataSpan);
    result.helpFolder = folderOf(line, helpSpan);
    result.trace = has("TRACE");
    result.log = has("LOG");
    if (!passPhrase.empty() && has(upperCase(passPhrase))) {
        result.debug = has("DEBUG");
        result.develop = has("DEVELOP");
    }
    return result;
}

std::string readPassPhrase(const char* environmentValue, FileSystem& files,
                           const std::string& appPath) {
    if (environmentValue) {
        if (const std::string_view value = trimmed(environmentValue); !value.empty())
            return std::string(value);
    }
    std::string bytes;
    if (files.readAll(appPath + "passphrase", bytes) != 0)
        return {};
    const std::string_view text = bytes;
    return std::string(trimmed(text.substr(0, text.find('\n'))));
}

} // namespace grocella
