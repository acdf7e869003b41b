#pragma once

#include <cstdint>
#include <string>

namespace grocella {

class Reporter;

// Extended prices and totals: fixed point with four decimals (1.25 is held as 12500).
using Amount = std::int64_t; // value × 10000
inline constexpr Amount AmountScale = 10000;

// The requests of PRICEPROC.
inline constexpr int PP_TOTEXT = 0;
inline constexpr int PP_FROMTEXT = 1;
inline constexpr int PP_EXTEND = 2;

// What price conversion depends on. With CurrDigits 2 a stored price counts hundredths of the
// currency unit (125 is 1.25); with any other value it counts whole units. Texts are read and
// written with the regional decimal separator.
struct PriceContext {
    Reporter& reporter;
    int CurrDigits = 2;
    char decimalSeparator = '.';
};

// Converts between stored prices and their text, and extends a price by a quantity. The texts
// are formatted with the last width characters of "0000000000.00" (CurrDigits 2) or of
// "0000000000000" (width 6: "001.25" or "000125").
//   PP_TOTEXT    text = price as text.
//   PP_FROMTEXT  price = the number in text in stored units, an exact half rounded to even;
//                a text that is not a number or a price out of range is reported and gives 0.
//   PP_EXTEND    result = price × the number in quantity, exactly to four decimals (an exact
//                half of the last one rounded to even), and text = result as text; a quantity
//                that is not a number is reported and counts as 0.
// Any other request does nothing. Errors go to ErrorRoutine("PRICEPROC").
void PRICEPROC(const PriceContext& context, int request, std::int16_t& price, std::string& text,
               int width, const std::string& quantity, Amount& result);

} // namespace grocella
