#pragma once

#include <string>
#include <string_view>

namespace grocella {

// Measures texts in the font of the catalogue lists, in twips (1440 per inch).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidthTwips(const std::string& text) const = 0;
    // A width that textWidthTwips(text) never exceeds, found much faster than the width
    // itself: a search for the widest of many texts measures only those whose bound is
    // wider than the widest so far.
    virtual int widthBoundTwips(std::string_view text) const = 0;
};

// A fixed-pitch measure for tests and for runs without a window: 120 twips a character.
class FixedPitchMeasure final : public TextMeasure {
public:
    int textWidthTwips(const std::string& text) const override {
        return static_cast<int>(text.size()) * 120;
    }
    int widthBoundTwips(std::string_view text) const override {
        return static_cast<int>(text.size()) * 120;
    }
};

} // namespace grocella
