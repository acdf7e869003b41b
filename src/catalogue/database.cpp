#include "catalogue/database.h"

#include <algorithm>

#include "catalogue/catalogue_observer.h"
#include "catalogue/db_records.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "report/undo_stack.h"

namespace grocella {

Database::Database(Catalogue& catalogue, DbState& state, Reporter& reporter, SoundEvents& sounds,
                   FileSystem& files, const Clock& clock, const TextMeasure& measure,
                   BusyPointer& pointer)
    : m_catalogue(catalogue), m_state(state), m_reporter(reporter), m_sounds(sounds),
      m_files(files), m_clock(clock), m_measure(measure), m_pointer(pointer) {}

void Database::notifyReset() {
    // The catalogue was rebuilt: the steps' places no longer hold.
    if (m_undo && !m_undo->replaying())
        m_undo->clear();
    if (m_observer)
        m_observer->catalogueReset();
}

bool Database::holdsCatalogue(const std::string& path) const {
    std::string bytes;
    if (m_files.readAll(path, bytes) != 0 || bytes.size() < 2 * kDbRecordLength)
        return false;
    return decodeHeader(std::string_view(bytes).substr(0, kDbRecordLength)).items >= 1;
}

std::int16_t Database::DbCtl(std::int16_t request) {
    switch (request) {
    case DB_LOAD: {
        if (m_undo)
            m_undo->clear();
        const std::int16_t result = load();
        // A missing file or one that says it is empty holds nothing a write could lose.
        m_state.LoadIncomplete =
            result != 0 && result != DbResult::Empty && result != FileErr::NotFound;
        return result;
    }
    case DB_WRITE:
        return write();
    case DB_CREATE:
        return create(false);
    case DB_BACKUP:
        return backup();
    case DB_NEWVERSION:
        return create(true);
    default:
        return DbResult::BadRequest;
    }
}

std::int16_t Database::write() {
    int typesWritten = 0;
    int itemsWritten = 0;
    int unitsWritten = 0;

    // The changed records are applied to a copy of the file, which then replaces it whole:
    // an update stopped half-way leaves the previous database, never a broken one.
    std::string bytes;
    int result = m_files.readAll(m_state.DbFile, bytes);
    if (result == FileErr::NotFound)
        result = 0;

    const ChangeTracking& tracking = m_state.tracking;
    const Catalogue& catalogue = m_catalogue;
    int low = tracking.ItemChgLow;
    int high = std::min<int>(tracking.ItemChgHigh, catalogue.LastItem - 1);
    int typeSearch = -1;
    for (int i = low; result == 0 && i <= high; ++i) {
        const ItemRec& entry = catalogue.Items.at(static_cast<std::size_t>(i));
        const auto recordNumber = static_cast<std::size_t>(i) + 2;
        if (entry.kind == ItemKind::TypeHeader) {
            int found = -1;
            while (typeSearch < catalogue.LastType) {
                ++typeSearch;
                if (catalogue.Types[static_cast<std::size_t>(typeSearch)].first - 1 == i) {
                    found = typeSearch;
                    break;
                }
            }
            if (found >= 0) {
                encodeTypeInto(catalogue.Types[static_cast<std::size_t>(found)],
                               dbRecordSlot(bytes, recordNumber));
                ++typesWritten;
            } else {
                result = DbResult::TypeNotFound;
                m_reporter.HINT(m_reporter.MsgText(104) + entry.description.trimmed());
            }
        } else {
            if (entry.kind != ItemKind::Item) {
                m_sounds.beepShort();
                m_reporter.HINT(m_reporter.MsgText(120) + entry.kind + " " +
                                entry.description.trimmed());
            }
            encodeItemInto(entry, dbRecordSlot(bytes, recordNumber));
            ++itemsWritten;
        }
    }

    std::size_t recordNumber = static_cast<std::size_t>(catalogue.LastItem) + 1;
    if (result == 0) {
        m_reporter.DevMessage("About to write Market names");
        putDbRecord(bytes, ++recordNumber, encodeMarket(1, catalogue.MarketNames[0]));
        putDbRecord(bytes, ++recordNumber, encodeMarket(2, catalogue.MarketNames[1]));
    }
    if (result == 0) {
        m_reporter.DevMessage("About to write Unit-of-Measure Updates");
        // Any unit change rewrites the units and their end record; a reload marks unit 0
        // when the catalogue has no named units, and the end record must still follow.
        if (tracking.UnitChgHigh >= 0) {
            for (int u = 0; u <= catalogue.LastUnit; ++u) {
                putDbRecord(bytes, ++recordNumber,
                            encodeUnit('U', catalogue.Units[static_cast<std::size_t>(u)].raw()));
                ++unitsWritten;
            }
            putDbRecord(bytes, ++recordNumber, encodeUnit('E', ""));
        }
    }
    if (result == 0) {
        DbHeaderRec& header = m_state.header;
        header.types = static_cast<std::int16_t>(catalogue.LastType + 1);
        header.units = static_cast<std::int16_t>(catalogue.LastUnit + 1);
        header.updated = formatStamp(m_clock.now());
        header.updatedVersion = m_state.version;
        putDbRecord(bytes, 1, encodeHeader(header));
        result = m_files.saveAll(m_state.DbFile, bytes);
    }

    // Only a file in place counts as saved.
    if (result == 0)
        m_reporter.HINT(m_reporter.MsgText(123) + formatMask(typesWritten, 0, " ####0") +
                        formatMask(itemsWritten, 0, " ####0") +
                        formatMask(unitsWritten, 0, " ####0"));
    return static_cast<std::int16_t>(result);
}

std::int16_t Database::create(bool keepCounts) {
    DbHeaderRec& header = m_state.header;
    header.kind = 'M';
    header.created = formatStamp(m_clock.now());
    header.createdVersion = m_state.version;
    header.updated = header.created.raw();
    header.updatedVersion = m_state.version;
    if (!keepCounts) {
        header.types = 0;
        header.items = 0;
        header.units = 0;
    }

    // Only the header is replaced; older records stay and are not read while it says empty.
    std::string bytes;
    int result = m_files.readAll(m_state.DbFile, bytes);
    if (result == FileErr::NotFound)
        result = 0;
    if (result == 0) {
        putDbRecord(bytes, 1, encodeHeader(header));
        result = m_files.saveAll(m_state.DbFile, bytes);
    }
    if (result == 0) {
        m_reporter.HINT(m_reporter.MsgText(114) + std::string(header.created.raw()) + "  " +
                        std::string(header.createdVersion.raw()));
        if (!keepCounts)
            m_state.LoadIncomplete = false; // the file now says it is empty
        ++m_state.WriteCount;
        Changes("X", 0);
    } else {
        m_reporter.HINT(m_reporter.MsgText(106) + leadingSpace(result));
    }
    return static_cast<std::int16_t>(result);
}

std::int16_t Database::backup() {
    if (m_state.DbBackedUp)
        return 0;
    const std::string m1 = m_state.DbFile + "M1";
    const std::string m2 = m_state.DbFile + "M2";

    // The rotation moves names instead of copying bytes: M1 is renamed to M2, then the
    // database gets M1 as a second name. That is safe because the write never changes the
    // database in place: it saves a new file and renames it over the name "dbase", and M1 keeps
    // the old one. Each step is a single rename or link made durable before the next, so a
    // crash between any two leaves the database whole (old before the write's rename, new
    // after it), M2 the previous M1 or still its own, and M1 the database, missing (which
    // the next rotation takes as no backup), or still its own.
    std::int16_t result = 0;
    std::uint64_t m1Size = 0;
    if (m_files.fileSize(m1, m1Size) != 0 || m1Size == 0) {
        // No previous backup to keep; a missing M2 is made, empty.
        if (!m_files.exists(m2))
            m_files.saveAll(m2, "");
    } else if ((result = static_cast<std::int16_t>(m_files.rename(m1, m2))) != 0) {
        m_reporter.HINT(m_reporter.MsgText(107) + leadingSpace(result));
    } else {
        m_reporter.HINT(m_reporter.MsgText(100));
    }
    if (result == 0) {
        result = static_cast<std::int16_t>(m_files.linkOrCopy(m_state.DbFile, m1));
        if (result == 0)
            m_reporter.HINT(m_reporter.MsgText(99));
        else
            m_reporter.HINT(m_reporter.MsgText(121) + leadingSpace(result));
    }
    m_state.DbBackedUp = true;
    return result;
}

void Database::Changes(std::string_view kind, std::int16_t index) {
    ChangeTracking& tracking = m_state.tracking;
    const char letter = kind.empty() ? '\0' : upperCase(kind[0]);
    const bool known = kind.size() == 1;
    auto widen = [index](std::int16_t& low, std::int16_t& high) {
        low = std::min(low, index);
        high = std::max(high, index);
    };

    if (known && (letter == 'I' || letter == 'T' || letter == 'U')) {
        widen(letter == 'I'   ? tracking.ItemChgLow
              : letter == 'T' ? tracking.TypeChgLow
                              : tracking.UnitChgLow,
              letter == 'I'   ? tracking.ItemChgHigh
              : letter == 'T' ? tracking.TypeChgHigh
                              : tracking.UnitChgHigh);
        tracking.DbChanged = true;
    } else if (known && (letter == 'P' || letter == 'X')) {
        bool keepTracking = false;
        if (letter == 'P') {
            if (tracking.DbChanged && m_state.LoadIncomplete) {
                m_reporter.MyMsgOut(m_reporter.MsgText(606), MsgFlags::Exclamation);
                m_state.LastWriteResult = DbResult::WriteRefused;
                keepTracking = true;
            } else if (tracking.DbChanged) {
                if (!m_state.DbBackedUp) {
                    m_reporter.HINT("Copying database to Backup first.");
                    if (const int backedUp = DbCtl(DB_BACKUP); backedUp != 0)
                        m_reporter.MyMsgOut(m_reporter.MsgText(368) + "\r\n" +
                                                m_reporter.MsgText(367) + leadingSpace(backedUp),
                                            MsgFlags::Exclamation);
                }
                m_reporter.HINT("Now writing database from memory to disk.");
                const std::int16_t written = DbCtl(DB_WRITE);
                m_state.LastWriteResult = written;
                if (written != 0) {
                    m_reporter.MyMsgOut("Database Update Had Error #" + leadingSpace(written),
                                        MsgFlags::Exclamation);
                    // The edits are still only in memory: keep them pending for the next try.
                    keepTracking = true;
                } else {
                    ++m_state.WriteCount;
                    m_reporter.HINT("Database Update Completed Ok");
                }
            } else {
                m_reporter.HINT("There are no changes for the Database");
            }
        }
        if (!keepTracking)
            tracking = ChangeTracking{};
    } else {
        m_reporter.DevMessage("Bad Case in Changes", 0);
    }
    if (tracking.DbChanged)
        ++tracking.ChangeCount;
}

} // namespace grocella
