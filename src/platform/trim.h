#pragma once

#include <string>
#include <string_view>

namespace grocella {

// Blanks (spaces) cut from the ends of a text, as the fixed-width fields and typed answers
// are read.
inline std::string trimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

inline std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : trimTrailingBlanks(text.substr(first));
}

} // namespace grocella
