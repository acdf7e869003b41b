/*
 * Builds database files from hand-made 64-byte records and runs them through a real Database over
 * a catalogue in a temporary folder. The record helpers return strings that join() puts together
 * into a file image; a load turns that image into tables, and two checking functions report the
 * first broken rule or the first difference as text, with "" for none. The fixture ties catalogue,
 * state, database and settings together by reference, so a test sees the effect of a call in any
 * of them. loadInto() reads the same file into a separate catalogue, which lets a test compare
 * what was written with what is in memory.
 */
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/database.h"
#include "catalogue/database_commands.h"
#include "platform/busy_pointer.h"
#include "platform/text_measure.h"
#include "settings/ini_ctl.h"
#include "settings/startup_limits.h"
#include "support/core_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace grocella::test {

// One 64-byte record written by hand: spaces, fields at their offsets, CR LF at the end.
class Rec {
public:
    // 62 spaces and the two line-end bytes make the 64 that record() relies on when it cuts a file
    // into records.
    Rec() : m_bytes(62, ' ') { m_bytes += "\r\n"; }
    // Replaces as many bytes as value has, so the record keeps its length while offset plus size
    // stays within 64. A value is not cut to its field: a name of more than 30 characters at
    // offset 1 runs into the abbreviation at 31.
    Rec& text(std::size_t offset, std::string_view value) {
        m_bytes.replace(offset, value.size(), value);
        return *this;
    }
    // Stores the low byte first: 300 is 0x012C and becomes 2C 01, and -1 becomes FF FF. Going
    // through the unsigned type keeps the shift free of sign bits.
    Rec& i16(std::size_t offset, std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes[offset] = static_cast<char>(bits & 0xFF);
        m_bytes[offset + 1] = static_cast<char>(bits >> 8);
        return *this;
    }
    // Implicit on purpose of use: the helpers below return a whole chain of calls as a
    // std::string, copied out before the temporary Rec ends.
    operator std::string() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The counts are written as given and not checked against the records that follow, so a test can
// also write a header that disagrees with its file.
inline std::string header(std::string_view created, std::string_view updated, std::int16_t types,
                          std::int16_t items, std::int16_t units) {
    return Rec().text(0, "M").text(1, created).text(12, "1.30").text(16, updated).text(27, "1.35")
        .i16(31, types).i16(33, items).i16(35, units);
}
// first and last count type headers and items together from 1, one more than the index in the
// loaded list: with Dairy as entry 1 and its items as 2 to 4, the list has them at 0 and 1 to 3.
inline std::string typeRec(std::string_view name, std::string_view abbreviation, std::int16_t a,
                           std::int16_t b, std::int16_t first = 0, std::int16_t last = 0) {
    return Rec().text(0, "T").text(1, name).text(31, abbreviation).i16(35, a).i16(37, b)
        .i16(39, first).i16(41, last);
}
// Prices are whole hundredths, so 249 stands for 2.49. unit is an index into the unit records,
// where 0 is the blank one.
inline std::string itemRec(std::string_view name, std::string_view abbreviation, std::int16_t a,
                           std::int16_t b, std::int16_t unit, std::int16_t price,
                           std::int16_t price2) {
    return Rec().text(0, "I").text(1, name).text(31, abbreviation).i16(35, a).i16(37, b)
        .i16(39, unit).i16(41, price).i16(43, price2);
}
inline std::string marketRec(char number, std::string_view name) {
    return Rec().text(0, "N").text(1, std::string(1, number)).text(2, name);
}
// Kind 'E' makes the record that ends the units; what comes after it in the sample is left-over
// data that must not reach the tables.
inline std::string unitRec(std::string_view name, char kind = 'U') {
    return Rec().text(0, std::string(1, kind)).text(1, name);
}
inline std::string join(std::initializer_list<std::string> records) {
    std::string bytes;
    for (const auto& record : records)
        bytes += record;
    return bytes;
}

// Three types, seven items, three units, two markets, and a stale record after the unit end.
inline std::string sampleDatabase() {
    // The header says 4 units because the blank unit 0 is counted with each, lb and dozen. The
    // ranges 2-4, 6-7 and 9-10 leave entries 1, 5 and 8 to the type headers. Bagels uses unit 0,
    // so an item without a unit is covered as well.
    return join({header("Jan05260930", "Dec01261015", 3, 7, 4),
                 typeRec("Dairy", "DAIR", 1, 12, 2, 4),
                 itemRec("Milk", "DAIR", 1, 12, 1, 249, 239),
                 itemRec("Butter", "DAIR", 1, 12, 2, 399, 415),
                 itemRec("Eggs", "DAIR", 1, 12, 3, 289, 275),
                 typeRec("Produce", "PROD", 3, 2, 6, 7),
                 itemRec("Apples", "PROD", 3, 2, 2, 149, 129),
                 itemRec("Bananas", "PROD", 3, 2, 2, 59, 69),
                 typeRec("Bakery", "BAKE", 7, 9, 9, 10),
                 itemRec("Bread", "BAKE", 7, 9, 1, 279, 299),
                 itemRec("Bagels", "BAKE", 7, 9, 0, 350, 325),
                 marketRec('1', "Fresh Foods"),
                 marketRec('2', "Corner Market"),
                 unitRec(""), unitRec("each"), unitRec("lb"), unitRec("dozen"),
                 unitRec("", 'E'),
                 itemRec("Stale left-over", "OLD ", 0, 0, 0, 0, 0)});
}

// Keeps line and selection notices in the order they arrive, so a test can check the order too.
// Resets are counted apart from them, and the widths hold the latest values, -1 until the first
// notice.
class RecordingObserver final : public CatalogueObserver {
public:
    void catalogueReset() override { ++resets; }
    void catalogueWidthsChanged(int items, int picks) override {
        itemsWidth = items;
        picksWidth = picks;
    }
    // Line notices as "items+3" (inserted), "items-3" (removed), "items~3" (changed),
    // "itemsSel 3", and the same with "types".
    void itemsLineInserted(int index) override { note("items+", index); }
    void itemsLineRemoved(int index) override { note("items-", index); }
    void itemsLineChanged(int index) override { note("items~", index); }
    void typesLineInserted(int index) override { note("types+", index); }
    void typesLineRemoved(int index) override { note("types-", index); }
    void typesLineChanged(int index) override { note("types~", index); }
    void itemsSelectionChanged(int index) override { note("itemsSel ", index); }
    void typesSelectionChanged(int index) override { note("typesSel ", index); }
    int resets = 0;
    int itemsWidth = -1;
    int picksWidth = -1;
    std::vector<std::string> events;

private:
    void note(const char* what, int index) { events.push_back(what + std::to_string(index)); }
};

// The first way in which the catalogue breaks the rules of its single list, or "" when it
// keeps them: each type's header entry at first - 1 with the type's description, its items
// (kind "I") from first to last or none when last is 0, the types one after another in table
// order, the end entry at LastItem, the counters within the capacities.
inline std::string catalogueProblem(const Catalogue& catalogue) {
    if (catalogue.LastItem < 0 || catalogue.LastItem > catalogue.MaxItems)
        return "LastItem " + std::to_string(catalogue.LastItem) + " outside the table";
    // -1 is the value for a catalogue without types; the loop below then does not run, and the end
    // entry has to be at 0.
    if (catalogue.LastType < -1 || catalogue.LastType > catalogue.MaxTypes)
        return "LastType " + std::to_string(catalogue.LastType) + " outside the table";
    if (catalogue.LastUnit < 0 || catalogue.LastUnit > catalogue.MaxUnits)
        return "LastUnit " + std::to_string(catalogue.LastUnit) + " outside the table";
    if (!catalogue.Units[0].isBlank())
        return "unit 0 is not blank";
    // Moves through the list as the types are checked, so a gap or an overlap between two types
    // shows as a header in the wrong place.
    int next = 0; // where the next header entry belongs
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const TypeRec& type = catalogue.Types[static_cast<std::size_t>(t)];
        const std::string where = "type " + std::to_string(t) + ": ";
        if (type.kind != ItemKind::TypeHeader)
            return where + "kind " + type.kind;
        if (type.first - 1 != next)
            return where + "header at " + std::to_string(type.first - 1) + ", expected " +
                   std::to_string(next);
        const ItemRec& header = catalogue.Items[static_cast<std::size_t>(next)];
        if (header.kind != ItemKind::TypeHeader || header.description != type.description)
            return where + "no header entry at " + std::to_string(next);
        // A type without items takes up its header alone. With first 5 and last 0 the header is at
        // 4 and the next type's header belongs at 5, which is first itself.
        if (type.last == 0) {
            next = type.first;
            continue;
        }
        // Checked before the loop uses the range as indexes. last must stay below LastItem because
        // that entry is the end entry.
        if (type.last < type.first || type.last >= catalogue.LastItem)
            return where + "last " + std::to_string(type.last);
        for (int i = type.first; i <= type.last; ++i)
            if (catalogue.Items[static_cast<std::size_t>(i)].kind != ItemKind::Item)
                return where + "entry " + std::to_string(i) + " is not an item";
        next = type.last + 1;
    }
    // After the last type, next is the entry just behind its items, and the end entry has to be
    // exactly there.
    if (next != catalogue.LastItem)
        return "the types end at " + std::to_string(next) + ", LastItem is " +
               std::to_string(catalogue.LastItem);
    if (catalogue.Items[static_cast<std::size_t>(next)].kind != ItemKind::End)
        return "no end entry at LastItem";
    return {};
}

// The first difference between the used parts of two catalogues' tables, or "".
inline std::string tablesDifference(const Catalogue& a, const Catalogue& b) {
    // Compared first, since the loops below take their bounds from a and use them on b as well.
    if (a.LastItem != b.LastItem || a.LastType != b.LastType || a.LastUnit != b.LastUnit)
        return "counters " + std::to_string(a.LastItem) + "/" + std::to_string(a.LastType) + "/" +
               std::to_string(a.LastUnit) + " against " + std::to_string(b.LastItem) + "/" +
               std::to_string(b.LastType) + "/" + std::to_string(b.LastUnit);
    // Runs up to and including LastItem, so the end entries are compared too.
    for (int i = 0; i <= a.LastItem; ++i)
        if (!(a.Items[static_cast<std::size_t>(i)] == b.Items[static_cast<std::size_t>(i)]))
            return "entry " + std::to_string(i) + ": " +
                   a.Items[static_cast<std::size_t>(i)].description.trimmed() + " against " +
                   b.Items[static_cast<std::size_t>(i)].description.trimmed();
    for (int t = 0; t <= a.LastType; ++t)
        if (!(a.Types[static_cast<std::size_t>(t)] == b.Types[static_cast<std::size_t>(t)]))
            return "type " + std::to_string(t);
    for (int u = 0; u <= a.LastUnit; ++u)
        if (!(a.Units[static_cast<std::size_t>(u)] == b.Units[static_cast<std::size_t>(u)]))
            return "unit " + std::to_string(u);
    if (a.MarketNames != b.MarketNames)
        return "market names";
    return {};
}

// The database file over a fresh catalogue in a temporary data folder.
struct DbFixture : CoreFixture {
    DbFixture() {
        iniControl.setListsCleared([this] { database.notifyReset(); });
        // Room for far more than the sample needs; tests of a full table lower a maximum
        // afterwards.
        catalogue.allocate(300, 100, 50);
        state.DbFile = folder.path() + "dbase";
        state.DbLoadFile = state.DbFile;
        database.setObserver(&observer);
        reporter.setMaxMsgs(200);
    }
    std::string dbPath() const { return state.DbFile; }
    // Record n (1-based) of a file's bytes.
    static std::string record(const std::string& bytes, std::size_t n) {
        // Record 2 is bytes 64 to 127. n must be at least 1: for 0 the offset wraps round to a
        // huge number and substr throws.
        return bytes.substr((n - 1) * 64, 64);
    }
    // Loads the database file into a catalogue of its own, as the next start would.
    std::int16_t loadInto(Catalogue& fresh) {
        // The same capacities as the fixture's catalogue, so a file that fits one fits the other.
        fresh.allocate(catalogue.MaxItems, catalogue.MaxTypes, catalogue.MaxUnits);
        // A state of its own keeps this load out of the change marks in state. The reader is given
        // no observer, so the recorded notices stay as they were, but its messages do go to the
        // shared reporter.
        DbState freshState;
        freshState.DbFile = freshState.DbLoadFile = dbPath();
        Database reader{fresh, freshState, reporter, sounds, files, clock, measure, pointer};
        return reader.DbCtl(DB_LOAD);
    }
    // Looks for a whole history line equal to text; a part of a line does not count.
    bool hinted(const std::string& text) const {
        for (const auto& line : reporter.MsgHistory())
            if (line == text)
                return true;
        return false;
    }

    // Members are built from top to bottom and destroyed in reverse. The database, iniControl and
    // commands hold on to members above them, so those must stay declared first.
    Catalogue catalogue;
    DbState state;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    RecordingObserver observer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
    StartupLimits limits;
    std::string dataPath = folder.path();
    IniControl iniControl{limits,   flags, [this] { catalogue.clearLists(); }, reporter, files,
                          pointer, dataPath};
    DatabaseCommands commands{database,  catalogue, state, iniControl, reporter,
                              sounds,    flags,     pointer};
};

} // namespace grocella::test
