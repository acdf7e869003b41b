#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "platform/fixed_text.h"

namespace grocella {

class BusyPointer;
class CatalogueObserver;
class Clock;
class FileSystem;
class Reporter;
class UndoStack;
class SoundEvents;
class TextMeasure;

// Requests of DbCtl.
inline constexpr std::int16_t DB_LOAD = 1;
inline constexpr std::int16_t DB_WRITE = 2;
inline constexpr std::int16_t DB_CREATE = 3;
inline constexpr std::int16_t DB_BACKUP = 4;
inline constexpr std::int16_t DB_NEWVERSION = 5;

// Results of DbCtl besides 0 and the file error numbers.
namespace DbResult {
inline constexpr std::int16_t Empty = -1;         // the header's item count is below 1
inline constexpr std::int16_t TableFull = 9;      // a table overflowed while loading
inline constexpr std::int16_t SourceMissing = 53; // a copy found its source missing or empty
inline constexpr std::int16_t BadRequest = 900;
inline constexpr std::int16_t BadRecordKind = 901; // unknown, or an item before any type
inline constexpr std::int16_t TooManyUnits = 902;
inline constexpr std::int16_t Damaged = 903; // the file ends part-way through a record it needs
inline constexpr std::int16_t TypeNotFound = 910;
// Changes("P") refused to write: the last load did not take in the whole file.
inline constexpr std::int16_t WriteRefused = 920;
} // namespace DbResult

inline constexpr std::size_t kDbRecordLength = 64;

// Record 1 of the database file.
struct DbHeaderRec {
    char kind = 'M';
    FixedText<11> created; // "mmmddyyhhmm"
    FixedText<4> createdVersion;
    FixedText<11> updated;
    FixedText<4> updatedVersion;
    std::int16_t types = 0; // LastType + 1 at the last write
    std::int16_t items = 0; // the catalogue's item count
    std::int16_t units = 0; // LastUnit + 1 at the last write
};

// Which parts of the catalogue changed since the last write.
struct ChangeTracking {
    std::int16_t ItemChgLow = 32767;
    std::int16_t ItemChgHigh = -1;
    std::int16_t TypeChgLow = 32767;
    std::int16_t TypeChgHigh = -1;
    std::int16_t UnitChgLow = 32767;
    std::int16_t UnitChgHigh = -1;
    bool DbChanged = false;
    std::int16_t ChangeCount = 0; // change notices that arrived while DbChanged was set
};

// The database file's state.
struct DbState {
    std::string DbFile;     // DataPath + "dbase"
    std::string DbLoadFile; // the file the next load reads; DbFile except while recovering
    DbHeaderRec header;     // the in-memory header
    ChangeTracking tracking;
    bool DbBackedUp = false; // the backup rotation was done in this run
    // The last load stopped on a damaged, unreadable or too large file: the catalogue in
    // memory is not what the file holds, so it is never written over the file.
    bool LoadIncomplete = false;
    std::int16_t LastWriteResult = 0; // of the last Changes("P") that had changes to write
    std::uint32_t WriteCount = 0;     // the writes of the database file in this run
    std::string version = "1.36";
    int ItemsWide = 3000; // the items window's widest width, in twips
};

// The catalogue's database file: loading, writing the changed records, the backups.
class Database {
public:
    Database(Catalogue& catalogue, DbState& state, Reporter& reporter, SoundEvents& sounds,
             FileSystem& files, const Clock& clock, const TextMeasure& measure,
             BusyPointer& pointer);

    void setObserver(CatalogueObserver* observer) { m_observer = observer; }
    // The steps a rebuild of the catalogue (a load, an import, a recover) forgets.
    void setUndoStack(UndoStack* undo) { m_undo = undo; }
    UndoStack* undoStack() const { return m_undo; }

    std::int16_t DbCtl(std::int16_t request);
    // "I", "T", "U" record a change at index; "P" writes pending changes; "X" discards the
    // tracking without writing.
    void Changes(std::string_view kind, std::int16_t index);

    // Notifies the windows that the catalogue was rebuilt.
    void notifyReset();
    // Whether the file at path has a header that counts entries and records beyond it, as a
    // backup that a recover could load.
    bool holdsCatalogue(const std::string& path) const;

    // The change marks the next update writes, and the writes of the file in this run: an undo
    // puts marks back only while the file was not written since they were taken.
    const ChangeTracking& pendingChanges() const { return m_state.tracking; }
    void setPendingChanges(const ChangeTracking& tracking) { m_state.tracking = tracking; }
    std::uint32_t writeCount() const { return m_state.WriteCount; }

private:
    std::int16_t load();
    // The widest of the items window's header and end lines, in twips; -1 for none.
    int widestOtherLine() const;
    std::int16_t write();
    std::int16_t create(bool keepCounts);
    std::int16_t backup();

    Catalogue& m_catalogue;
    DbState& m_state;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    FileSystem& m_files;
    const Clock& m_clock;
    const TextMeasure& m_measure;
    BusyPointer& m_pointer;
    CatalogueObserver* m_observer = nullptr;
    UndoStack* m_undo = nullptr;
};

} // namespace grocella
