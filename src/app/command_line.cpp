#include "app/command_line.h"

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

// The folder of an option such as "-U[": from after the bracket to the next "]" or the end.
std::optional<std::string> folderOption(std::string_view line, std::string_view upperLine,
                                        std::string_view option) {
    const auto start = upperLine.find(option);
    if (start == std::string_view::npos)
        return std::nullopt;
    const auto begin = start + option.size();
    const auto end = line.find(']', begin);
    std::string folder(line.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

CommandLine parseCommandLine(std::string_view line, std::string_view passPhrase) {
    line = trimmed(line);
    const std::string upperLine = upperCase(line);
    const auto has = [&](std::string_view word) {
        return upperLine.find(word) != std::string::npos;
    };

    CommandLine result;
    result.dataFolder = folderOption(line, upperLine, "-U[");
    result.helpFolder = folderOption(line, upperLine, "-H[");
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
