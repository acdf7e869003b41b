#pragma once

#include <array>
#include <set>
#include <string>

namespace grocella {

class FileSystem;
class ProfileDocument;
class Reporter;
class SoundEvents;
struct Settings;

// Reads and writes the user preferences: "grocella.ini" in the data folder with its
// [control], [printer], [Recent Files], [layout] and [fonts] sections, and the two saved
// layouts "grocell1.ini" and "grocell2.ini". Each call reads its file once and saves it at
// most once, keeping every line of the file that it does not write. The windows show the
// values afterwards; nothing here touches a window.
class SettingsFile {
public:
    // dataPath is the data folder (ending with a separator); it is read at each call, so it
    // may be set after construction. marketNames are the catalogue's, which a floor above
    // passes in.
    SettingsFile(Settings& settings, std::array<std::string, 2>& marketNames, SoundEvents& sounds,
                 Reporter& reporter, FileSystem& files, const std::string& dataPath);

    // 0 reads "grocella.ini" completely (the market names into the catalogue's, the sound level
    // into the sound events); any other mode reads only the layout, from "grocell2.ini" for 2
    // and "grocell1.ini" otherwise. Missing files and keys give the defaults; a damaged file
    // is read as far as it can be, and the user is told.
    void GetIni(int mode);
    // 0 writes [control], [printer] and the layout to "grocella.ini"; a mode below 0 records
    // listFile, the current shopping-list file, as the most recent file and writes the layout
    // there; 1 and 2 write the layout to "grocell1.ini" or "grocell2.ini". A damaged file is
    // replaced only when the user agrees. Returns 0 or the file error, which has been reported.
    int WriteIni(int mode, const std::string& listFile = {});
    // Whether the last WriteIni had anything to change in its file: false when the file
    // already held every value it wrote (or a kept damaged file was left alone), true when
    // the file could not be read.
    bool lastWriteHeldChanges() const { return m_lastWriteHeldChanges; }

private:
    void readControl(const ProfileDocument& file);
    void readPrinter(const ProfileDocument& file);
    void readRecentFiles(const ProfileDocument& file);
    void readLayout(const ProfileDocument& file);
    void readFonts(const ProfileDocument& file);
    void writeControl(ProfileDocument& file) const;
    void writePrinter(ProfileDocument& file) const;
    void writeRecentFiles(ProfileDocument& file, const std::string& listFile);
    void writeLayout(ProfileDocument& file) const;
    void writeFonts(ProfileDocument& file) const;

    Settings& m_settings;
    std::array<std::string, 2>& m_marketNames;
    SoundEvents& m_sounds;
    Reporter& m_reporter;
    FileSystem& m_files;
    const std::string& m_dataPath;
    // The damaged files the user chose to keep: not asked about again while the program runs.
    std::set<std::string> m_keptDamaged;
    bool m_lastWriteHeldChanges = false;
};

} // namespace grocella
