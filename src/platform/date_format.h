#pragma once

#include "platform/clock.h"

#include <string>
#include <string_view>

namespace grocella {

// The record stamp "mmmddyyhhmm": three-letter month, day, two-digit year, hour, minute
// ("Dec22260236").
std::string formatStamp(const DateTime& time);

// Formats a date and time with a pattern of these fields (anything else is copied):
//   d dd ddd dddd   day, two-digit day, weekday abbreviated, weekday in full
//   M MM MMM MMMM   month, two-digit month, month abbreviated, month in full
//   yy yyyy         year in two or four digits
//   h hh            hour on the 12-hour clock when the pattern has AM/PM, else 0..23
//   H HH            hour 0..23
//   m mm  s ss      minute, second
//   AMPM AM/PM ap   the half of the day: "AM"/"PM" ("am"/"pm" for ap)
//   'text'          quoted text copied as it stands
std::string formatDateTime(const DateTime& time, std::string_view pattern);

} // namespace grocella
