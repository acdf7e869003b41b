#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace grocella {

class Clock;

// The daily log: "grocell" + two-digit day of the month + ".log" in the data folder. One
// handle for the whole program, opened on the first line and kept until closed; the name is
// fixed when it opens, so lines after midnight stay in the previous day's file.
class DailyLog {
public:
    DailyLog(FileSystem& files, const Clock& clock) : m_files(files), m_clock(clock) {}
    ~DailyLog();

    void setFolder(const std::string& dataPath) { m_folder = dataPath; }
    // Appends line + CR LF, opening the file first when it is not open; 0 or a file error.
    int writeLine(std::string_view line);
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // The file name for today in the data folder.
    std::string todaysPath() const;

private:
    FileSystem& m_files;
    const Clock& m_clock;
    std::string m_folder;
    std::unique_ptr<AppendFile> m_file;
};

} // namespace grocella
