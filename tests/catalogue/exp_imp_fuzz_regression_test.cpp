// Export files the import fuzzer found, kept as byte strings: each imported catalogue is
// consistent, its items' units are in the unit table, and the database file written by the
// import loads as the same tables.

#include <string>

#include <gtest/gtest.h>

#include "catalogue/exp_imp.h"
#include "catalogue/maintenance_fixture.h"
#include "platform/prompts.h"
#include "settings/settings.h"

namespace grocella::test {
namespace {

struct FoundExport {
    const char* name;
    std::int16_t maxItems;
    std::int16_t maxTypes;
    std::int16_t maxUnits;
    std::string bytes;
};

struct ExpImpFuzzRegressionTest : ::testing::Test, MaintenanceFixture {
    Settings settings;
    CatalogueExchange exchange{catalogue, database, state,   maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,       settings,   dataPath};
};

TEST_F(ExpImpFuzzRegressionTest, ImportedCatalogueIsWholeAndLoadsAgain) {
    using namespace std::string_literals;
    const FoundExport exports[] = {
        // Types without items: the file's count of entries was the count of items, 0, so the
        // next load found an empty catalogue.
        {"one type, nothing else", 9, 1, 1, "TA\xa9"s},
        {"two types", 300, 100, 50,
         "T Frozen\r\nT Drinks                        DRIN 002 008\r\n"s},
        // A unit table of no room: an item whose unit did not fit got unit 1, which the table
        // does not have.
        {"no unit room", 16, 10, 0,
         "\x01\n@\n~\x9a\n\nT\x02"s + std::string(7, '\0') + "\nIT\nIMM\x00\x01"s +
             std::string(31, '\x8e') + "\x00\x00\x16"s + std::string(22, '\0') + "T"},
        {"no unit room, readable", 300, 100, 0,
         "T Dairy\r\nI Milk                          "
         "DAIR 001 012 002.49 002.39 each      \r\n"s},
    };
    for (const FoundExport& found : exports) {
        SCOPED_TRACE(found.name);
        catalogue.allocate(found.maxItems, found.maxTypes, found.maxUnits);
        writeFile(dataPath + "expimp", found.bytes);
        prompts.answers = {MsgAnswer::Yes};
        exchange.ExpImp(EXPIMP_IMPORT);

        ASSERT_EQ(catalogueProblem(catalogue), "");
        ASSERT_GE(catalogue.LastType, 0);
        for (int i = 0; i < catalogue.LastItem; ++i)
            EXPECT_LE(catalogue.Items[static_cast<std::size_t>(i)].unit, catalogue.LastUnit);
        Catalogue reloaded;
        ASSERT_EQ(loadInto(reloaded), 0);
        EXPECT_EQ(tablesDifference(reloaded, catalogue), "");
    }
}

} // namespace
} // namespace grocella::test
