#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grocella {

class BusyPointer;
class CatalogueObserver;
class Database;
class FileSystem;
class IniControl;
class Maintenance;
class Reporter;
class SoundEvents;
struct Catalogue;
struct DbState;
struct ProgramFlags;
struct Settings;

// Directions of ExpImp.
inline constexpr int EXPIMP_EXPORT = 0;

// The catalogue as a plain text file, one line per type and per item, and the catalogue
// rebuilt from such a file.
class CatalogueExchange {
public:
    CatalogueExchange(Catalogue& catalogue, Database& database, DbState& state,
                      Maintenance& maintenance, IniControl& iniControl, Reporter& reporter,
                      SoundEvents& sounds, FileSystem& files, BusyPointer& pointer,
                      const ProgramFlags& flags, const Settings& settings,
                      const std::string& dataPath);

    void setObserver(CatalogueObserver* observer) { m_observer = observer; }

    // 0 writes the catalogue to ExpImpFile.
    void ExpImp(int direction);
    std::string ExpImpFile() const { return m_dataPath + "expimp"; }

private:
    void exportCatalogue();
    std::string exportText(int& types, int& items);

    Catalogue& m_catalogue;
    Database& m_database;
    DbState& m_state;
    Maintenance& m_maintenance;
    IniControl& m_iniControl;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    FileSystem& m_files;
    BusyPointer& m_pointer;
    const ProgramFlags& m_flags;
    const Settings& m_settings;
    const std::string& m_dataPath;
    CatalogueObserver* m_observer = nullptr;
};

} // namespace grocella
