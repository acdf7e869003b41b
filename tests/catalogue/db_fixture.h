#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/database.h"
#include "catalogue/database_commands.h"
#include "platform/busy_pointer.h"
#include "platform/text_measure.h"
#include "support/core_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace grocella::test {

// One 64-byte record written by hand: spaces, fields at their offsets, CR LF at the end.
class Rec {
public:
    Rec() : m_bytes(62, ' ') { m_bytes += "\r\n"; }
    Rec& text(std::size_t offset, std::string_view value) {
        m_bytes.replace(offset, value.size(), value);
        return *this;
    }
    Rec& i16(std::size_t offset, std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes[offset] = static_cast<char>(bits & 0xFF);
        m_bytes[offset + 1] = static_cast<char>(bits >> 8);
        return *this;
    }
    operator std::string() const { return m_bytes; }

private:
    std::string m_bytes;
};

inline std::string header(std::string_view created, std::string_view updated, std::int16_t types,
                          std::int16_t items, std::int16_t units) {
    return Rec().text(0, "M").text(1, created).text(12, "1.30").text(16, updated).text(27, "1.35")
        .i16(31, types).i16(33, items).i16(35, units);
}
inline std::string typeRec(std::string_view name, std::string_view abbreviation, std::int16_t a,
                           std::int16_t b, std::int16_t first = 0, std::int16_t last = 0) {
    return Rec().text(0, "T").text(1, name).text(31, abbreviation).i16(35, a).i16(37, b)
        .i16(39, first).i16(41, last);
}
inline std::string itemRec(std::string_view name, std::string_view abbreviation, std::int16_t a,
                           std::int16_t b, std::int16_t unit, std::int16_t price,
                           std::int16_t price2) {
    return Rec().text(0, "I").text(1, name).text(31, abbreviation).i16(35, a).i16(37, b)
        .i16(39, unit).i16(41, price).i16(43, price2);
}
inline std::string marketRec(char number, std::string_view name) {
    return Rec().text(0, "N").text(1, std::string(1, number)).text(2, name);
}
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

class RecordingObserver final : public CatalogueObserver {
public:
    void catalogueReset() override { ++resets; }
    void catalogueWidthsChanged(int items, int picks) override {
        itemsWidth = items;
        picksWidth = picks;
    }
    int resets = 0;
    int itemsWidth = -1;
    int picksWidth = -1;
};

// The database file over a fresh catalogue in a temporary data folder.
struct DbFixture : CoreFixture {
    DbFixture() {
        catalogue.allocate(300, 100, 50);
        state.DbFile = folder.path() + "dbase";
        state.DbLoadFile = state.DbFile;
        database.setObserver(&observer);
        reporter.setMaxMsgs(200);
    }
    std::string dbPath() const { return state.DbFile; }
    // Record n (1-based) of a file's bytes.
    static std::string record(const std::string& bytes, std::size_t n) {
        return bytes.substr((n - 1) * 64, 64);
    }
    bool hinted(const std::string& text) const {
        for (const auto& line : reporter.MsgHistory())
            if (line == text)
                return true;
        return false;
    }

    Catalogue catalogue;
    DbState state;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    RecordingObserver observer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
    DatabaseCommands commands{database, catalogue, state, reporter, sounds, flags, pointer};
};

} // namespace grocella::test
