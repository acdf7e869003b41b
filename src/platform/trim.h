#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grocella {

// The length of a text without its trailing blanks. A catalogue's load trims tens of
// thousands of descriptions, and a search back character by character, stopping at a
// different place each time, cost a large share of it. So, where SSE2 is at hand (every
// x86-64), the text is compared sixteen characters at a time and its end is found from a
// mask of the non-blanks without a branch that could be mispredicted.
inline std::size_t lengthWithoutTrailingBlanks(std::string_view text) {
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    if (text.size() >= kBlock) {
        // A bit for each of the sixteen characters from at that is not a blank.
        const auto nonBlanks = [text](std::size_t at) -> std::uint64_t {
            const __m128i block =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            const int blanks = _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')));
            return static_cast<std::uint16_t>(~blanks);
        };
        // Two blocks at a time, the last ones overlapping at the end of the text, make one
        // mask whose highest bit is the last non-blank. A set bit below the mask keeps the
        // count of leading zeros defined without a test; the product drops an empty mask.
        const std::size_t last = text.size() - kBlock;
        std::size_t end = 0;
        for (std::size_t at = 0;; at += 2 * kBlock) {
            const std::size_t first = std::min(at, last);
            const std::size_t second = std::min(first + kBlock, last);
            const std::uint64_t mask = nonBlanks(first) | nonBlanks(second) << (second - first);
            const auto width = static_cast<std::size_t>(63 - std::countl_zero(mask << 1 | 1));
            end = std::max(end, (first + width) * static_cast<std::size_t>(width != 0));
            if (second == last)
                return end;
        }
    }
#endif
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return end;
}

// Blanks (spaces) cut from the ends of a text, as the fixed-width fields and typed answers
// are read.
inline std::string trimTrailingBlanks(std::string_view text) {
    return std::string(text.substr(0, lengthWithoutTrailingBlanks(text)));
}

inline std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : trimTrailingBlanks(text.substr(first));
}

} // namespace grocella
