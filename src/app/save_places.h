#pragma once

#include <string>
#include <vector>

namespace grocella {

class FileSystem;

// The files the program saves beyond the fixed ones of its data folder: lists saved under
// names of the user's, print files in other folders. Each is noted in a small file of the data
// folder before it is first saved, so that a start after a crash knows where a save cut short
// may have left its temporary file.
class SavePlaces {
public:
    explicit SavePlaces(FileSystem& files) : m_files(files) {}

    // Reads the record of the data folder (ending with a separator).
    void open(const std::string& dataFolder);
    // Notes path before it is saved; the record is written when path is new to it.
    void note(const std::string& path);
    // The noted files, the most recently noted first.
    const std::vector<std::string>& paths() const { return m_paths; }

    // The record's name in the data folder.
    static constexpr const char* kRecordName = ".grocella.places";

private:
    FileSystem& m_files;
    std::string m_record;
    std::vector<std::string> m_paths;
};

} // namespace grocella
