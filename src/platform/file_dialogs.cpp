/*
 * Cuts a dialog filter at the bars into descriptions and pattern lists, then cuts each list at its
 * semicolons.
 */
#include "platform/file_dialogs.h"

#include "platform/trim.h"

namespace grocella {

namespace {

// Returns at least one part and keeps empty ones: "a||b" gives three. The parts are views into
// text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

} // namespace

std::vector<FileFilter> parseFileFilter(std::string_view filter) {
    std::vector<FileFilter> filters;
    if (filter.empty())
        return filters;
    const std::vector<std::string_view> parts = split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry{std::string(parts[i]), {}};
        for (const std::string_view pattern : split(parts[i + 1], ';')) {
            std::string trimmed = trimBlanks(pattern);
            // Drops empty patterns, as in "*.a;;*.b"; a description whose patterns are all empty
            // is still kept.
            if (!trimmed.empty())
                entry.patterns.push_back(std::move(trimmed));
        }
        filters.push_back(std::move(entry));
    }
    return filters;
}

} // namespace grocella
