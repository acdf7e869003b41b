#pragma once

#include <string>

namespace grocella {

// The user's regional conventions, filled once at start from the desktop's locale. The
// defaults are the US conventions, which the tests use.
struct Regional {
    std::string shortDate = "M/d/yy";            // the "short date" format
    std::string longDate = "dddd, MMMM d, yyyy"; // the "long date" format
    std::string longTime = "h:mm:ss AMPM";       // the "long time" format
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
    std::string currencySymbol = "$";
    int currencyPosition = 0; // where the symbol goes: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
};

} // namespace grocella
