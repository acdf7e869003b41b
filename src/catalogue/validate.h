#pragma once

#include <string>
#include <string_view>

namespace grocella {

class Reporter;

// What the checks of aisle numbers, prices and quantities depend on.
struct ValidateContext {
    Reporter& reporter;
    int CurrDigits = 2;               // 2: prices in hundredths, up to 327.67
    std::string AmtFormat = "###.00"; // the quantity format
    char decimalSeparator = '.';
};

// Checks text as kind "aisle" (1 to 999), "price" (0 to the largest storable price) or "qty"
// (above 0, at most 999.99, and not formatted away by AmtFormat). formatted receives the
// value as the box should show it, an invalid entry replaced by the kind's default (aisle 10,
// price or quantity 1); message receives the reason, or " " when the text is valid. A text
// that is not a number counts as 0. Any other kind is valid and, while trace level 1 is on,
// reported to the developer.
bool Validate(const ValidateContext& context, std::string_view kind, const std::string& text,
              std::string& formatted, std::string& message);

} // namespace grocella
