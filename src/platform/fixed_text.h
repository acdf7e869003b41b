#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace grocella {

// A character field of a fixed-width record: longer texts are cut, shorter ones padded with
// spaces, so the field always holds exactly N bytes.
template <std::size_t N> class FixedText {
public:
    FixedText() { m_chars.fill(' '); }
    FixedText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        m_chars.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), N), m_chars.begin());
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    std::string_view raw() const { return {m_chars.data(), N}; }

    // The text without its trailing padding, as readers show and compare it.
    std::string trimmed() const {
        std::string_view view = raw();
        const auto end = view.find_last_not_of(' ');
        return end == std::string_view::npos ? std::string() : std::string(view.substr(0, end + 1));
    }

    bool isBlank() const { return raw().find_first_not_of(' ') == std::string_view::npos; }

    static constexpr std::size_t width = N;

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> m_chars;
};

} // namespace grocella
