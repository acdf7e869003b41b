/*
 * Appends lines to a log file that is opened by the first write; after close, the next write opens
 * the file named for the day then current.
 */
#include "report/daily_log.h"

#include "platform/clock.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"

namespace grocella {

DailyLog::~DailyLog() = default;

std::string DailyLog::todaysPath() const {
    const int day = m_clock.now().day;
    // Day 7 gives "07" and day 31 gives "31", so the same names return each month.
    return m_folder + "grocell" + static_cast<char>('0' + day / 10 % 10) +
           static_cast<char>('0' + day % 10) + ".log";
}

int DailyLog::writeLine(std::string_view line) {
    if (!m_file) {
        int error = 0;
        m_file = m_files.openAppend(todaysPath(), error);
        // A failed open without an error code still returns a non-zero value, because 0 tells the
        // caller that the line was written.
        if (!m_file)
            return error != 0 ? error : FileErr::PathFileAccess;
    }
    std::string withEnd(line);
    withEnd += "\r\n";
    return m_file->write(withEnd);
}

void DailyLog::close() {
    m_file.reset();
}

} // namespace grocella
