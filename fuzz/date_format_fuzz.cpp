// Feeds arbitrary patterns (such as the settings file's time format) to the date and time
// formatter. Checks:
// - text without fields or quotes is copied as it stands, and any text in quotes too;
// - with a half-day field, the 12-hour fields show 1 to 12 and the field shows AM or PM;
// - the record stamp is always its 11 characters.
//
// Input: 8 bytes of date and time (year, month, day, hour, minute, second, weekday, each
// brought into its range), then the pattern.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/date_format.h"

namespace {

using namespace grocella;
using fuzz::check;

bool hasField(std::string_view pattern) {
    return pattern.find_first_of("dMyhHms'") != std::string_view::npos ||
           pattern.find("AMPM") != std::string_view::npos ||
           pattern.find("AM/PM") != std::string_view::npos ||
           pattern.find("ap") != std::string_view::npos;
}

void checkTwelveHour(const DateTime& time) {
    const std::string text = formatDateTime(time, "h|hh|AMPM");
    const int hour = std::stoi(text.substr(0, text.find('|')));
    check(hour >= 1 && hour <= 12 && hour % 12 == time.hour % 12);
    check(text.ends_with(time.hour < 12 ? "|AM" : "|PM"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8)
        return 0;
    DateTime time;
    time.year = 1900 + (data[0] | data[1] << 8) % 8100;
    time.month = data[2] % 12 + 1;
    time.day = data[3] % 31 + 1;
    time.hour = data[4] % 24;
    time.minute = data[5] % 60;
    time.second = data[6] % 60;
    time.weekday = data[7] % 7;
    const std::string pattern = fuzz::bytesOf(data + 8, size - 8);

    const std::string text = formatDateTime(time, pattern);
    if (!hasField(pattern))
        check(text == pattern);
    if (pattern.find('\'') == std::string::npos)
        check(formatDateTime(time, "'" + pattern + "'") == pattern);
    checkTwelveHour(time);
    check(formatStamp(time).size() == 11);
    return 0;
}
