/*
 * Pins down the two ways a DateTime becomes text: the fixed stamp and the pattern-driven
 * formatDateTime. The times are constants, so the results do not depend on the clock, and the
 * expected names are English. The table covers field widths, the 12-hour clock and quoted text,
 * and the last test goes through the month and weekday names.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date_format.h"

namespace grocella {
namespace {

// Tuesday, December 22, 2026, 14:05:09.
constexpr DateTime Afternoon{2026, 12, 22, 14, 5, 9, 2};

// The parts are joined without separators and padded to a fixed width; seconds are dropped, not
// rounded, so 14:07:59 gives 1407.
TEST(DateFormatTest, StampIsMonthDayYearHourMinute) {
    EXPECT_EQ(formatStamp(DateTime{2026, 12, 22, 2, 36, 0, 2}), "Dec22260236");
    EXPECT_EQ(formatStamp(DateTime{2000, 1, 5, 14, 7, 59, 3}), "Jan05001407");
    EXPECT_EQ(formatStamp(DateTime{2009, 9, 30, 23, 0, 0, 3}), "Sep30092300");
}

struct PatternRow {
    DateTime time;
    const char* pattern;
    const char* expected;
};

// Case matters: M is the month and m the minute. With a half-day field, h turns 14 into 2 and 0
// into 12, while H stays 14. A quoted 'ap' is plain text, so h remains 14 there, and a quote left
// open runs to the end.
TEST(DateFormatTest, FormatDateTimeFillsEachField) {
    const std::vector<PatternRow> rows = {
        {Afternoon, "M/d/yy", "12/22/26"},
        {Afternoon, "dddd, MMMM d, yyyy", "Tuesday, December 22, 2026"},
        {Afternoon, "ddd MMM dd", "Tue Dec 22"},
        {Afternoon, "d.M.yyyy", "22.12.2026"},
        {DateTime{2005, 1, 5, 9, 3, 4, 3}, "MM/dd/yy", "01/05/05"},
        {DateTime{2005, 1, 5, 9, 3, 4, 3}, "M/d/yy H:m:s", "1/5/05 9:3:4"},
        {DateTime{2005, 1, 5, 9, 3, 4, 3}, "HH:mm:ss", "09:03:04"},
        // 12-hour clock only with a half-day field.
        {Afternoon, "h:mm:ss AMPM", "2:05:09 PM"},
        {Afternoon, "hh AM/PM", "02 PM"},
        {Afternoon, "h:mm ap", "2:05 pm"},
        {Afternoon, "hh:mm", "14:05"},
        {Afternoon, "HH:mm AMPM", "14:05 PM"},
        {DateTime{2026, 12, 22, 0, 0, 0, 2}, "h:mm AMPM", "12:00 AM"},
        {DateTime{2026, 12, 22, 12, 30, 0, 2}, "h:mm AMPM", "12:30 PM"},
        {DateTime{2026, 12, 22, 11, 59, 0, 2}, "h:mm ap", "11:59 am"},
        // Quoted text is copied and holds no fields.
        {Afternoon, "'at' H", "at 14"},
        {Afternoon, "h 'ap'", "14 ap"},
        {Afternoon, "'dd", "dd"},
    };
    for (const PatternRow& row : rows)
        EXPECT_EQ(formatDateTime(row.time, row.pattern), row.expected) << row.pattern;
}

TEST(DateFormatTest, NamesCoverEveryMonthAndWeekday) {
    const std::vector<const char*> months = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        const DateTime time{2026, month, 1, 0, 0, 0, 0};
        EXPECT_EQ(formatDateTime(time, "MMMM"), months[static_cast<std::size_t>(month - 1)]);
    }
    const std::vector<const char*> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int weekday = 0; weekday <= 6; ++weekday) {
        // The date stays the same while the weekday runs from 0, Sunday, to 6, so the name must
        // come from the field and not be worked out from the date.
        const DateTime time{2026, 1, 1, 0, 0, 0, weekday};
        EXPECT_EQ(formatDateTime(time, "ddd"), days[static_cast<std::size_t>(weekday)]);
    }
}

} // namespace
} // namespace grocella
