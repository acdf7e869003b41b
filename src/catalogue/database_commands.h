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
    // The catalogue's file could not be loaded or says it is empty: each backup that holds a
    // catalogue is offered, as Recover to Prior Database would load it.
    void offerBackupsAfterFailedLoad();

    // Development menu, DevProc(0), (3), (4).
    void openDatabase();
    void createNewDatabase();
    void newVersionOfDatabase();

private:
    // Asks for each backup in turn whether to load it, with onlyFilled only for those that
    // hold a catalogue; true when the user chose one.
    bool offerBackups(bool onlyFilled);
    // Empties the lists and loads DbLoadFile in single-list mode or not; on failure the
    // catalogue, the mode and the pending changes are put back as they were. True when it
    // loaded.
    bool reload(const std::string& name, bool recovering, bool singleList);
    // reload as a step of the undo stack named step with detail; one that could not load is
    // no step.
    void reloadAsStep(int step, const std::string& detail, const std::string& name, bool recovering,
                      bool singleList);
    // Loads DbLoadFile in single-list mode or not, first emptying the lists when asked. A
    // failed load puts the catalogue, its mode and the pending changes back as they were, so
    // nothing half loaded is shown or later written over the file. Returns the load's result.
    int loadOrKeep(bool singleList, bool clearLists);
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
