#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grocella {

// The leading-space number form: a non-negative number is preceded by one space, a negative
// one by its minus sign (" 5", "-1", " 9.75").
std::string leadingSpace(std::int64_t number);
// The same for a decimal value given as scaled / 10^decimals (decimals >= 0), without trailing
// zeros of the fraction (" 9.75", " 3", "-0.5").
std::string leadingSpace(std::int64_t scaled, int decimals);

// Formats the decimal value scaled / 10^decimals (decimals >= 0) with a digit mask such as
// "##0", "###.00", "000", "00000", " ####0" or "###,###.## MB":
//   "0"  a digit, shown even when it is a leading or trailing zero;
//   "#"  a digit, left out when it is a leading zero before the point or a trailing zero after;
//   "."  the decimal point (the fraction is rounded half away from zero to the mask's places);
//        it is shown even when no fraction digit follows it, as in 5 with "#.##" -> "5.";
//   ","  thousands grouping of the integer part;
//   anything else is copied as it stands.
// Integer digits beyond the mask's placeholders are kept, as in 12345 with "###" -> "12345".
// A negative value is preceded by "-", unless every digit shown is zero. An empty mask gives
// the plain number ("9.75", "-3").
std::string formatMask(std::int64_t scaled, int decimals, std::string_view mask);

// A decimal number read exactly from text: its digits without the point, and how many of them
// follow the point ("-1.250" is {true, "1250", 3}).
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int decimals = 0;
};

// Reads a number written in the user's regional form: blanks around it, an optional sign, then
// at least one digit with at most one decimalSeparator among the digits. Any other text (an
// empty one, grouping separators, exponents, currency symbols) is not a number.
std::optional<DecimalNumber> readNumber(std::string_view text, char decimalSeparator);

// The number times 10^places, rounded to the nearest integer with an exact half going to the
// even one (0.125 at 2 places is 12, 0.375 is 38); nothing when that does not fit in 64 bits.
std::optional<std::int64_t> scaledHalfEven(const DecimalNumber& number, int places);

// The leading-number conversion of settings values and fixed-width fields: leading blanks
// are skipped, then an optional sign, digits with at most one point and an optional exponent
// are taken up to the first character that cannot belong to the number. An empty or
// non-numeric text gives 0.
double leadingNumber(std::string_view text);

} // namespace grocella
