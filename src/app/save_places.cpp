#include "app/save_places.h"

#include <algorithm>
#include <utility>

#include "platform/file_system.h"
#include "shopping/list_file_format.h"

namespace grocella {

namespace {

// Enough for the lists and print files of a household; the oldest place is let go first.
constexpr std::size_t kKeptPlaces = 16;

} // namespace

void SavePlaces::open(const std::string& dataFolder) {
    m_record = dataFolder + kRecordName;
    m_paths.clear();
    std::string bytes;
    if (m_files.readAll(m_record, bytes) != 0)
        return;
    for (std::string& path : splitLines(bytes)) {
        if (m_paths.size() == kKeptPlaces)
            break;
        if (!path.empty())
            m_paths.push_back(std::move(path));
    }
}

void SavePlaces::note(const std::string& path) {
    // A path with a line break could not be read back as one line.
    if (m_record.empty() || path.find_first_of("\r\n") != std::string::npos ||
        std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end())
        return;
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kKeptPlaces)
        m_paths.pop_back();
    std::string bytes;
    for (const std::string& noted : m_paths)
        bytes += noted + "\n";
    // The record only helps a later clean-up: a record that cannot be written does not hold up
    // the save, which reports its own failure.
    m_files.saveAll(m_record, bytes);
}

} // namespace grocella
