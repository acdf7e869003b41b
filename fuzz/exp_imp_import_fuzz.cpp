// Feeds arbitrary bytes to Import Database as the export file. Whatever the file holds, the
// catalogue left is consistent and every item's unit is in the unit table. An import that
// built a catalogue has written it: the database file loads as the same tables. Exporting
// that catalogue and importing the export gives the same catalogue again.
//
// Input: three bytes of table limits and options, then the export file.
//   byte 0: MaxItems = byte % 41
//   byte 1: MaxTypes = byte % 11
//   byte 2: MaxUnits = (byte & 0x7F) % 6; bit 7 set turns prices on
// The limits are small so that every table can overflow.

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/exp_imp.h"
#include "catalogue/maintenance.h"
#include "catalogue_checks.h"
#include "fuzz_support.h"
#include "platform/busy_pointer.h"
#include "platform/text_measure.h"
#include "settings/ini_ctl.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"

namespace {

using namespace grocella;
using namespace grocella::fuzz;

const std::string kDataPath = "/data/";

struct Limits {
    std::int16_t maxItems;
    std::int16_t maxTypes;
    std::int16_t maxUnits;
    bool pricing;
};

struct Harness : Reporting {
    explicit Harness(const Limits& limits) {
        catalogue.allocate(limits.maxItems, limits.maxTypes, limits.maxUnits);
        settings.PricingOn = limits.pricing;
        state.DbFile = kDataPath + "dbase";
        state.DbLoadFile = state.DbFile;
        iniControl.setListsCleared([this] { database.notifyReset(); });
    }

    std::string dataPath = kDataPath;
    StartupLimits limits;
    Settings settings;
    Catalogue catalogue;
    DbState state;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
    Maintenance maintenance{catalogue, database, state, reporter, sounds,
                            files,     pointer,  flags, limits,   regional};
    IniControl iniControl{limits,  flags,   [this] { catalogue.clearLists(); }, reporter, files,
                          pointer, dataPath};
    CatalogueExchange exchange{catalogue, database, state,   maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,       settings,   dataPath};
};

void importInto(Harness& harness, const std::string& bytes) {
    harness.files.files[harness.exchange.ExpImpFile()] = bytes;
    harness.exchange.ExpImp(EXPIMP_IMPORT);
    const Catalogue& catalogue = harness.catalogue;
    checkBounds(catalogue);
    checkNormalList(catalogue);
    for (int i = 0; i < catalogue.LastItem; ++i) {
        const std::int16_t unit = entry(catalogue, i).unit;
        check(unit >= 0 && unit <= catalogue.LastUnit);
    }
}

// The same entries and types, each item with a unit of the same name. The unit tables may
// differ: the export carries only the units its items use, and a unit is added before an
// item that finds the items table full is turned away.
void checkSameCatalogue(const Catalogue& a, const Catalogue& b) {
    check(a.LastItem == b.LastItem && a.LastType == b.LastType);
    for (int i = 0; i <= a.LastItem; ++i) {
        ItemRec x = entry(a, i);
        ItemRec y = entry(b, i);
        check(a.Units[static_cast<std::size_t>(x.unit)] ==
              b.Units[static_cast<std::size_t>(y.unit)]);
        x.unit = y.unit = 0;
        check(x == y);
    }
    for (int t = 0; t <= a.LastType; ++t)
        check(a.Types[static_cast<std::size_t>(t)] == b.Types[static_cast<std::size_t>(t)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const Limits limits{static_cast<std::int16_t>(data[0] % 41),
                        static_cast<std::int16_t>(data[1] % 11),
                        static_cast<std::int16_t>((data[2] & 0x7F) % 6), (data[2] & 0x80) != 0};

    Harness first(limits);
    importInto(first, bytesOf(data + 3, size - 3));
    if (first.catalogue.LastType < 0)
        return 0;

    Harness loaded(limits);
    loaded.files.files[loaded.state.DbFile] = first.files.files.at(first.state.DbFile);
    check(loaded.database.DbCtl(DB_LOAD) == 0);
    checkSameTables(loaded.catalogue, first.catalogue);

    first.exchange.ExpImp(EXPIMP_EXPORT);
    Harness second(limits);
    importInto(second, first.files.files.at(first.exchange.ExpImpFile()));
    checkSameCatalogue(second.catalogue, first.catalogue);
    return 0;
}
