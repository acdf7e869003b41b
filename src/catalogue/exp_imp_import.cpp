/*
 * Rebuilds the catalogue from the text file that the export direction writes. importCatalogue asks
 * for consent, makes a backup, reads the whole file and only then empties the database and feeds
 * the lines one by one to importLine. The lines fill Types, Items and Units directly, while an
 * ImportRun carries the running indices and error state from line to line. Order in the file
 * matters, because an item is attached to the type read last before it. At the end completeImport
 * sets the counters and has the tables written, or the catalogue is cleared if an error is still
 * pending.
 */
#include "catalogue/exp_imp.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/catalogue_step.h"
#include "catalogue/maintenance.h"
#include "catalogue/rebuild_step.h"
#include "catalogue/validate.h"
#include "platform/busy_pointer.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "report/reporter.h"
#include "settings/ini_ctl.h"
#include "settings/settings.h"

namespace grocella {

namespace {

// Errors counted before the import gives up. Exceptions, full tables and a failed DB_CREATE count;
// a line of unknown kind or a refused field only brings a notice.
constexpr int kErrorLimit = 5;
constexpr std::size_t kLineWidth = 69;
constexpr const char* kLineBreak = "\r\n";

// The file's lines, without their CR LF (or lone LF) endings.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line break adds no empty line, so "a\r\nb\r\n" gives two lines, while a blank line
    // in the middle gives an empty string. Without a final break, end is the file's size and start
    // then passes it, which ends the loop.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Columns first .. first + width - 1 (counted from 1) of a line laid over 69 spaces.
std::string columns(const std::string& line, std::size_t first, std::size_t width) {
    // substr throws when it starts beyond the text, so the line must already be padded to
    // kLineWidth. The unit field, columns 60 to 69, is the last to fit.
    return line.substr(first - 1, width);
}

std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

} // namespace

// The state of one import: the counters, the pending error and the running indices.
struct ImportRun {
    int lineCount = 0;
    int errors = 0;
    // Nonzero after a line that failed; the next line reports it and resets it to 0.
    int pending = 0;
    // The indices name the last entry filled, so -1 means none yet. unitIndex starts at 0 because
    // Units[0] is the blank unit set before the first line.
    int typeIndex = -1;
    int listIndex = -1;
    int unitIndex = 0;
    bool givenUp() const { return errors >= kErrorLimit; }
};

// The fields every type and item line carries.
struct LineFields {
    std::string description;
    std::string abbreviation;
    std::int16_t aislea = 10;
    std::int16_t aisleb = 10;
};

namespace {

LineFields readCommonFields(const std::string& line, const ValidateContext& validation,
                            Reporter& reporter) {
    LineFields fields;
    fields.description = trim(columns(line, 3, 30));
    // A missing description does not reject the line: a notice is shown and a standard text takes
    // its place, so the abbreviation below always has something to be cut from.
    if (fields.description.empty()) {
        reporter.MyMsgOut(reporter.MsgText(172), 128);
        fields.description = reporter.MsgText(199);
    }
    fields.abbreviation = trim(columns(line, 33, 4));
    if (fields.abbreviation.empty())
        fields.abbreviation = fields.description.substr(0, 4);
    std::string formatted;
    std::string message;
    const std::string aisle1 = columns(line, 38, 3);
    if (!Validate(validation, "aisle", aisle1, formatted, message))
        reporter.MyMsgOut(message + kLineBreak + aisle1 + " " + fields.description, 128);
    // This runs after a refusal too, on whatever Validate left in formatted. If that holds no
    // number, stoi throws and the loop in importCatalogue counts the line as an error.
    fields.aislea = static_cast<std::int16_t>(std::stoi(formatted));
    fields.aisleb = fields.aislea;
    // The second aisle, columns 42 to 44, is optional: when it is refused, the first aisle stays
    // in place and no notice is shown.
    if (Validate(validation, "aisle", columns(line, 42, 3), formatted, message))
        fields.aisleb = static_cast<std::int16_t>(std::stoi(formatted));
    return fields;
}

} // namespace

void CatalogueExchange::importCatalogue() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(168));
        return;
    }
    if (m_reporter.MyMsgBox(m_reporter.MsgText(182) + kLineBreak + m_reporter.MsgText(174),
                            MsgFlags::YesNo) != MsgAnswer::Yes) {
        m_reporter.HINT(m_reporter.MsgText(183));
        return;
    }
    // A failed backup does not end the import by itself; the user may choose to go on without one.
    if (const int result = m_database.DbCtl(DB_BACKUP); result != 0) {
        if (m_reporter.MyMsgBox(m_reporter.MsgText(145) + leadingSpace(result) + kLineBreak +
                                    m_reporter.MsgText(146),
                                MsgFlags::OkCancel) != MsgAnswer::Ok) {
            m_reporter.HINT(m_reporter.MsgText(181));
            return;
        }
    }
    // The whole file is read before anything is cleared, so a file that cannot be read leaves
    // the catalogue and the database as they were.
    std::string bytes;
    if (const int error = m_files.readAll(ExpImpFile(), bytes); error != 0) {
        m_reporter.MyMsgOut(m_reporter.MsgText(151), 48);
        m_reporter.HINT(m_reporter.MsgText(179) + leadingSpace(error));
        return;
    }
    // From here on the old catalogue is being replaced. The scope lasts to the end of the method,
    // so it spans both the completed and the discarded outcome.
    CatalogueRebuildScope step(m_database, m_catalogue, m_state, CatalogueStepName::Import);
    m_catalogue.SingleListMode = false;

    ImportRun run;
    if (m_database.DbCtl(DB_CREATE) != 0) {
        m_reporter.MyMsgOut(m_reporter.MsgText(157), 48);
        // The import goes on, but with one error already counted only four more are needed to
        // reach the limit.
        run.errors = 1;
    }
    m_reporter.HINT(m_reporter.MsgText(147));
    m_iniControl.IniCtl(INI_CLEAR_LISTS);
    m_pointer.setBusy(true);
    m_maintenance.WorkType.kind = ItemKind::TypeHeader;
    m_maintenance.WorkType.abbreviation = "????";
    m_maintenance.WorkItem.kind = ItemKind::Item;
    m_catalogue.Units[0] = UnitName{};
    // importUnit appends after these two opening lines, so unit 1 gets index 2 in unitBox.
    m_maintenance.unitBox = {m_reporter.MsgText(202), " "};
    m_state.header.items = 0;

    for (const std::string& text : splitLines(bytes)) {
        // The try block surrounds a single line, so an exception costs that line and not the rest
        // of the file.
        try {
            if (!importLine(text, run))
                break;
        } catch (const std::exception& failure) {
            const RunError error = runErrorOf(failure);
            m_reporter.MyMsgOut(m_reporter.MsgText(178) + leadingSpace(error.number) + " " +
                                    error.message,
                                48);
            ++run.errors;
            run.pending = error.number;
        }
    }

    // An error from an earlier line has been reset by the line after it, so pending is nonzero
    // here only when the last line processed raised it.
    if (run.pending == 0) {
        completeImport(run);
    } else {
        // Nothing is written: the database file says it is empty, and so is the catalogue,
        // so the half-built tables are never shown or written.
        m_catalogue.clear();
        m_database.notifyReset();
    }
    m_pointer.setBusy(false);
}

bool CatalogueExchange::importLine(const std::string& text, ImportRun& run) {
    ++run.lineCount;
    if (run.lineCount % 25 == 0)
        m_reporter.HINT(m_reporter.MsgText(144) + leadingSpace(run.lineCount));
    // The line that follows a failed one is used up by this notice: its own text is not read.
    if (run.pending != 0) {
        m_reporter.MyMsgOut(m_reporter.MsgText(149), 48);
        run.pending = 0;
        return !run.givenUp();
    }
    std::string line = text.substr(0, std::min(text.size(), kLineWidth));
    // Cut or padded to exactly 69 characters, even an empty line has a kind, a space, and the
    // fixed columns can be read without a length check.
    line.resize(kLineWidth, ' ');
    const char kind = line[0];
    // Skipped before the common fields are read, so these lines raise no notices about
    // descriptions or aisles.
    if (kind == 'M')
        return true;
    const LineFields fields = readCommonFields(line, m_maintenance.validation(), m_reporter);
    if (kind == ItemKind::TypeHeader)
        return importType(fields, run);
    // An item before any type has no type to belong to: it is skipped like a line of unknown
    // kind, without holding up the rest of the file.
    if (kind == ItemKind::Item && run.typeIndex >= 0)
        return importItem(line, fields, run);
    if (kind != ItemKind::Item)
        run.pending = -1;
    m_reporter.MyMsgOut(m_reporter.MsgText(153), 48);
    return !run.givenUp();
}

bool CatalogueExchange::itemsTableFull(ImportRun& run) {
    // One entry stays free for the end entry.
    if (run.listIndex + 1 < m_catalogue.MaxItems)
        return false;
    m_reporter.MyMsgOut(m_reporter.MsgText(155), 48);
    ++run.errors;
    return true;
}

bool CatalogueExchange::importType(const LineFields& fields, ImportRun& run) {
    // MaxTypes is the highest index that may be used, not the number of types.
    if (run.typeIndex >= m_catalogue.MaxTypes) {
        m_reporter.MyMsgOut(m_reporter.MsgText(154), 48);
        ++run.errors;
        return !run.givenUp();
    }
    if (itemsTableFull(run))
        return !run.givenUp();
    TypeRec type;
    type.description = fields.description;
    type.abbreviation = fields.abbreviation;
    type.aislea = fields.aislea;
    type.aisleb = fields.aisleb;
    // The type's header takes listIndex + 1 and its first item the entry after that. For the first
    // type listIndex is -1, so the header goes to Items[0] and first is 1. last stays 0 until
    // importItem stores an item.
    type.first = static_cast<std::int16_t>(run.listIndex + 2);
    type.last = 0;
    ++run.typeIndex;
    m_catalogue.Types[static_cast<std::size_t>(run.typeIndex)] = type;
    ++run.listIndex;
    ItemRec header;
    header.kind = ItemKind::TypeHeader;
    header.description = type.description;
    m_catalogue.Items[static_cast<std::size_t>(run.listIndex)] = header;
    return true;
}

std::int16_t CatalogueExchange::importPrice(const std::string& priceColumns) {
    // With pricing off the columns are not even checked, so bad price text raises no notice.
    if (!m_settings.PricingOn)
        return 0;
    std::string formatted;
    std::string message;
    if (!Validate(m_maintenance.validation(), "price", priceColumns, formatted, message))
        m_reporter.MyMsgOut(message + kLineBreak + priceColumns, 128);
    std::int16_t price = 0;
    Amount unused = 0;
    PRICEPROC(m_maintenance.pricing(), PP_FROMTEXT, price, formatted, 6, {}, unused);
    return price;
}

std::int16_t CatalogueExchange::importUnit(const std::string& name, ImportRun& run) {
    const UnitName unit{name};
    // The search includes the blank unit at 0 and returns the index an item stores. A name is
    // added the first time it occurs, so units are numbered in the order of the file.
    for (int u = 0; u <= run.unitIndex; ++u)
        if (m_catalogue.Units[static_cast<std::size_t>(u)] == unit)
            return static_cast<std::int16_t>(u);
    if (run.unitIndex >= m_catalogue.MaxUnits) {
        m_reporter.MyMsgOut(m_reporter.MsgText(156) + name, 48);
        ++run.errors;
        // Unit 1, or no unit where the table holds none besides the blank one.
        return static_cast<std::int16_t>(std::min(run.unitIndex, 1));
    }
    ++run.unitIndex;
    m_catalogue.Units[static_cast<std::size_t>(run.unitIndex)] = unit;
    m_maintenance.unitBox.push_back(unit.trimmed());
    return static_cast<std::int16_t>(run.unitIndex);
}

bool CatalogueExchange::importItem(const std::string& line, const LineFields& fields,
                                   ImportRun& run) {
    ItemRec item;
    item.kind = ItemKind::Item;
    item.description = fields.description;
    item.abbreviation = fields.abbreviation;
    item.aislea = fields.aislea;
    item.aisleb = fields.aisleb;
    item.price = importPrice(columns(line, 46, 6));
    item.price2 = importPrice(columns(line, 53, 6));
    item.unit = importUnit(columns(line, 60, 10), run);
    // importUnit may just have counted the error that reaches the limit. Below the limit the item
    // is still stored, with the substitute unit.
    if (run.givenUp())
        return false;
    if (itemsTableFull(run))
        return !run.givenUp();
    ++run.listIndex;
    ++m_state.header.items;
    m_catalogue.Items[static_cast<std::size_t>(run.listIndex)] = item;
    // Moves the end of the type's range with each item. A header at 0 followed by items 1 and 2
    // leaves last at 2, and the next type then gets its header at 3 and first at 4.
    m_catalogue.Types[static_cast<std::size_t>(run.typeIndex)].last =
        static_cast<std::int16_t>(run.listIndex);
    return true;
}

void CatalogueExchange::completeImport(const ImportRun& run) {
    m_catalogue.typesView.selected = 0;
    // The blank end entry follows the last one filled. One type with two items gives listIndex 2
    // and end 3, so the file's count becomes 3 while the closing hint reports 2 items.
    const auto end = static_cast<std::int16_t>(run.listIndex + 1);
    m_catalogue.Items[static_cast<std::size_t>(end)] = ItemRec{};
    m_catalogue.LastType = static_cast<std::int16_t>(run.typeIndex);
    m_catalogue.LastItem = end;
    m_catalogue.LastUnit = static_cast<std::int16_t>(run.unitIndex);
    // LastUnit is an index and the blank unit at 0 counts too, hence the + 1.
    m_state.header.units = static_cast<std::int16_t>(m_catalogue.LastUnit + 1);
    m_state.header.types = static_cast<std::int16_t>(run.typeIndex + 1);
    // The file's count covers every entry of the list, as a load counts it: a count of the
    // items alone would make a catalogue of types without items read back as empty.
    const int itemCount = m_state.header.items;
    m_state.header.items = end;
    m_database.Changes("I", 0);
    m_database.Changes("I", m_catalogue.LastItem);
    m_database.Changes("U", m_catalogue.LastUnit);
    m_database.Changes("P", 0);
    m_reporter.HINT(m_reporter.MsgText(184) + leadingSpace(m_state.header.types) +
                    m_reporter.MsgText(129) + leadingSpace(itemCount) + m_reporter.MsgText(81) +
                    leadingSpace(m_state.header.units) + m_reporter.MsgText(130));
    for (int u = 1; u <= m_catalogue.LastUnit; ++u)
        m_reporter.TraceLine([&] {
            return leadingSpace(u) + " \"" +
                   std::string(m_catalogue.Units[static_cast<std::size_t>(u)].raw()) + "\"";
        });
    // Comes last, when the tables, the counters and the database changes are all in place.
    m_database.notifyReset();
}

} // namespace grocella
