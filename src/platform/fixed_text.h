#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/trim.h"

namespace grocella {

// A character field of a fixed-width record: longer texts are cut, shorter ones padded with
// spaces, so the field always holds exactly N bytes.
template <std::size_t N> class FixedText {
public:
    FixedText() { m_chars.fill(' '); }
    FixedText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        // A record's field arrives at its full width: one copy of a known size.
        if (text.size() >= N) {
            std::memcpy(m_chars.data(), text.data(), N);
            return;
        }
        m_chars.fill(' ');
        std::copy_n(text.begin(), text.size(), m_chars.begin());
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    std::string_view raw() const { return {m_chars.data(), N}; }

    // The text without its trailing padding, as readers show and compare it.
    std::string trimmed() const {
        return std::string(raw().substr(0, lengthWithoutTrailingBlanks(raw())));
    }

    bool isBlank() const { return raw().find_first_not_of(' ') == std::string_view::npos; }

    static constexpr std::size_t width = N;

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> m_chars;
};

} // namespace grocella
