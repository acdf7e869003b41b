/*
 * Turns a date and time into text, either as the fixed record stamp or by walking a pattern from
 * left to right. In a pattern, a run of one letter is one field and its length picks the form;
 * quoted text and half-day markers are recognised before runs are. The names are English whatever
 * the locale.
 */
#include "platform/date_format.h"

#include <array>
#include <cstddef>

namespace grocella {

namespace {

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Wraps any month into the table: 13 gives January and 0 gives December. The added 12 is needed
// because % keeps the sign of a negative number.
std::string_view monthName(int month) {
    return MonthNames[static_cast<std::size_t>(((month - 1) % 12 + 12) % 12)];
}

// Wraps like monthName: 7 gives Sunday, -1 gives Saturday.
std::string_view dayName(int weekday) {
    return DayNames[static_cast<std::size_t>((weekday % 7 + 7) % 7)];
}

// Pads but never cuts, so 5 gives "05" and 123 stays "123".
std::string twoDigits(int number) {
    const std::string digits = std::to_string(number);
    return digits.size() < 2 ? "0" + digits : digits;
}

// A number field: one letter shows the plain number, two or more at least two digits.
std::string numberField(int number, std::size_t letters) {
    return letters == 1 ? std::to_string(number) : twoDigits(number);
}

// A name field: 1 letter the number, 2 two digits, 3 the abbreviation, 4 or more the name.
std::string nameField(int number, std::string_view name, std::size_t letters) {
    if (letters <= 2)
        return numberField(number, letters);
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

// The length of the half-day field at the start of text, 0 when there is none.
std::size_t halfDayLength(std::string_view text) {
    // Case matters: "am/pm" is no half-day field, and each "m" in it would show the minute.
    for (const std::string_view field : {"AM/PM", "AMPM", "ap"}) {
        if (text.starts_with(field))
            return field.size();
    }
    return 0;
}

// Skips quoted text, so that a marker inside quotes does not switch the hours to the 12-hour
// clock. An unclosed quote ends the search, as formatDateTime copies everything after it.
bool hasHalfDayField(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\'') {
            // Leaves i on the closing quote; the loop's own step moves past it.
            i = pattern.find('\'', i + 1);
            if (i == std::string_view::npos)
                return false;
        } else if (halfDayLength(pattern.substr(i)) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// With fields in range the stamp is always 3 + 2 + 2 + 2 + 2 = 11 characters. It has no
// separators, so the padding is what keeps the fields apart.
std::string formatStamp(const DateTime& time) {
    return std::string(monthName(time.month).substr(0, 3)) + twoDigits(time.day) +
           twoDigits(time.year % 100) + twoDigits(time.hour) + twoDigits(time.minute);
}

std::string formatDateTime(const DateTime& time, std::string_view pattern) {
    // Decided for the whole pattern beforehand, because the marker usually follows the hour it
    // affects, as in "h:mm AM/PM".
    const bool twelveHour = hasHalfDayField(pattern);
    const bool afternoon = time.hour >= 12;
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted text is copied; an unclosed quote runs to the end of the pattern.
            std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos)
                close = pattern.size();
            text += pattern.substr(i + 1, close - i - 1);
            // After an unclosed quote this is one past the end, which the loop condition accepts
            // as finished. Two quotes in a row copy nothing.
            i = close + 1;
            continue;
        }
        // Must come before the runs are counted, or the "M" in "AMPM" would be taken for the
        // month.
        if (const std::size_t length = halfDayLength(pattern.substr(i)); length > 0) {
            if (pattern[i] == 'a')
                text += afternoon ? "pm" : "am";
            else
                text += afternoon ? "PM" : "AM";
            i += length;
            continue;
        }
        // A run ends where the letter changes, so "hhmm" is two fields and "yyyy" is one.
        std::size_t letters = 1;
        while (i + letters < pattern.size() && pattern[i + letters] == c)
            ++letters;
        switch (c) {
        case 'd':
            text += nameField(time.day, dayName(time.weekday), letters);
            break;
        case 'M':
            text += nameField(time.month, monthName(time.month), letters);
            break;
        case 'y':
            // For 2005, "y" gives 5, "yy" gives 05, and three or more letters give 2005.
            text +=
                letters <= 2 ? numberField(time.year % 100, letters) : std::to_string(time.year);
            break;
        case 'h':
            // The 12-hour clock shows 12 for noon and midnight.
            text += numberField(twelveHour ? (time.hour + 11) % 12 + 1 : time.hour, letters);
            break;
        case 'H':
            text += numberField(time.hour, letters);
            break;
        case 'm':
            text += numberField(time.minute, letters);
            break;
        case 's':
            text += numberField(time.second, letters);
            break;
        default:
            text.append(letters, c);
            break;
        }
        i += letters;
    }
    return text;
}

} // namespace grocella
