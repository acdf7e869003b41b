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
struct ImportRun;
struct LineFields;

// Directions of ExpImp.
inline constexpr int EXPIMP_EXPORT = 0;
inline constexpr int EXPIMP_IMPORT = 1;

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

    // 0 writes the catalogue to ExpImpFile; any other value replaces it with the file's.
    void ExpImp(int direction);
    std::string ExpImpFile() const { return m_dataPath + "expimp"; }

private:
    void exportCatalogue();
    std::string exportText(int& types, int& items);
    void importCatalogue();
    // One line of the file; false once the import gives up.
    bool importLine(const std::string& text, ImportRun& run);
    bool importType(const LineFields& fields, ImportRun& run);
    bool importItem(const std::string& line, const LineFields& fields, ImportRun& run);
    std::int16_t importPrice(const std::string& priceColumns);
    std::int16_t importUnit(const std::string& name, ImportRun& run);
    // Notices and counts a full items table.
    bool itemsTableFull(ImportRun& run);
    // The end entry, the counters, the database write and the closing report.
    void completeImport(const ImportRun& run);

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
