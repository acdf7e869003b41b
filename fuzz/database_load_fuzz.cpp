// Feeds arbitrary bytes to the database loader and checks that the catalogue it leaves is
// consistent; a catalogue that loaded cleanly must also survive a write and a second load.
//
// Input: three bytes of table limits and mode, then the database file itself.
//   byte 0: MaxItems = byte % 41
//   byte 1: MaxTypes = byte % 11
//   byte 2: MaxUnits = (byte & 0x7F) % 6; bit 7 set loads in single-list mode
// The limits are small so that every table can overflow.

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue_checks.h"
#include "fuzz_support.h"
#include "platform/busy_pointer.h"
#include "platform/text_measure.h"

namespace {

using namespace grocella;
using fuzz::check;
using namespace fuzz;

struct Limits {
    std::int16_t maxItems;
    std::int16_t maxTypes;
    std::int16_t maxUnits;
    bool singleList;
};

// One catalogue with its database over an in-memory data folder, reporting into fakes.
struct Harness : fuzz::Reporting {
    explicit Harness(const Limits& limits) {
        catalogue.allocate(limits.maxItems, limits.maxTypes, limits.maxUnits);
        catalogue.SingleListMode = limits.singleList;
        state.DbFile = "/data/dbase";
        state.DbLoadFile = state.DbFile;
    }

    Catalogue catalogue;
    DbState state;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
};

// Writes the whole catalogue into a fresh file and loads it again into a fresh catalogue.
// The write starts from an empty file: records that the first file held outside the layout
// the program writes (such as market records between the types) stay where they were on an
// in-place write and would read back as entries by design.
void checkRoundTrip(Harness& first, const Limits& limits) {
    // An empty catalogue is written as a header that counts nothing and reads back empty.
    if (first.state.header.items < 1)
        return;
    const Catalogue& original = first.catalogue;
    first.files.files.clear();
    first.state.DbBackedUp = true;
    first.database.Changes("I", 0);
    first.database.Changes("I", original.LastItem);
    first.database.Changes("U", original.LastUnit);
    first.database.Changes("P", 0);
    check(!first.state.tracking.DbChanged); // the write succeeded

    const auto written = first.files.files.find(first.state.DbFile);
    check(written != first.files.files.end());
    Harness second(limits);
    second.files.files[second.state.DbFile] = written->second;
    check(second.database.DbCtl(DB_LOAD) == 0);

    checkSameTables(second.catalogue, original);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const Limits limits{static_cast<std::int16_t>(data[0] % 41),
                        static_cast<std::int16_t>(data[1] % 11),
                        static_cast<std::int16_t>((data[2] & 0x7F) % 6), (data[2] & 0x80) != 0};

    Harness harness(limits);
    harness.files.files[harness.state.DbFile] =
        std::string(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::int16_t result = harness.database.DbCtl(DB_LOAD);

    checkBounds(harness.catalogue);
    check(harness.state.DbLoadFile == harness.state.DbFile);
    if (result != 0)
        return 0;
    if (limits.singleList) {
        checkSingleList(harness.catalogue);
        return 0;
    }
    checkNormalList(harness.catalogue);
    check(harness.catalogue.LastItem == harness.state.header.items);
    checkRoundTrip(harness, limits);
    return 0;
}
