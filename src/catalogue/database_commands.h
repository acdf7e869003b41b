#pragma once

#include <string>

namespace grocella {

class BusyPointer;
class Database;
class IniControl;
struct Catalogue;
struct DbState;
class Reporter;
class SoundEvents;
struct ProgramFlags;

// The File and Development menu commands that drive the database file.
class DatabaseCommands {
public:
    DatabaseCommands(Database& database, Catalogue& catalogue, DbState& state,
                     IniControl& iniControl, Reporter& reporter, SoundEvents& sounds,
                     ProgramFlags& flags, BusyPointer& pointer);

    // File menu, FileProc(0), (1), (3), (4).
    void updateDatabase();
    void recoverToPriorDatabase();
    void singleTypeProcessing();
    void normalTypeItems();
    // The File menu opens: fifty or more change notices are written.
    void fileMenuOpened();

    // Development menu, DevProc(0), (3), (4).
    void openDatabase();
    void createNewDatabase();
    void newVersionOfDatabase();

private:
    void reload(const std::string& name, bool recovering);
    bool showsDescription(int message);

    Database& m_database;
    Catalogue& m_catalogue;
    DbState& m_state;
    IniControl& m_iniControl;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    ProgramFlags& m_flags;
    BusyPointer& m_pointer;
};

} // namespace grocella
