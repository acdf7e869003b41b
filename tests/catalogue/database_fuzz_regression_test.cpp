// Inputs the database-load fuzzer found, kept as byte strings: each loads cleanly, and the
// catalogue written from it loads again as the same tables.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/db_fixture.h"

namespace grocella::test {
namespace {

struct FoundInput {
    const char* name;
    std::int16_t maxItems;
    std::int16_t maxTypes;
    std::int16_t maxUnits;
    std::string bytes;
};

class DatabaseFuzzRegressionTest : public ::testing::Test, public DbFixture {};

TEST_F(DatabaseFuzzRegressionTest, WrittenCatalogueLoadsAgain) {
    using namespace std::string_literals;
    const FoundInput inputs[] = {
        // A unit table of no room: the blank unit 0 that every write puts first was counted
        // as one unit too many, so the catalogue could not read its own file back.
        // (Found cut in its type record; a cut file is refused as damaged now, so the record
        // is given the blanks the loader used to read in place of the missing bytes.)
        {"no unit room, a type of odd bytes", 6, 1, 0,
         "MJan052609301.30Dec012610151.36\x02\x00\x04\x00\x04\x00                         \r\n"
         "TFw\x00m            (\n\x0b \x00\xf3\x01\xdf aMn\x01J10 26  0"s +
             std::string(23, ' ') + "\r\n"},
        {"no unit room, one item", 10, 2, 0,
         join({header("Jan05260930", "Dec01261015", 1, 2, 1), typeRec("Dairy", "DAIR", 1, 12, 2, 2),
               itemRec("Milk", "DAIR", 1, 12, 0, 249, 239)})},
    };
    for (const FoundInput& input : inputs) {
        SCOPED_TRACE(input.name);
        catalogue.allocate(input.maxItems, input.maxTypes, input.maxUnits);
        state = DbState{};
        state.DbFile = state.DbLoadFile = folder.path() + "dbase";
        writeFile(dbPath(), input.bytes);
        ASSERT_EQ(database.DbCtl(DB_LOAD), 0);

        std::filesystem::remove(dbPath());
        state.DbBackedUp = true;
        database.Changes("I", 0);
        database.Changes("I", catalogue.LastItem);
        database.Changes("U", catalogue.LastUnit);
        database.Changes("P", 0);
        ASSERT_FALSE(state.tracking.DbChanged);

        Catalogue reloaded;
        EXPECT_EQ(loadInto(reloaded), 0);
        EXPECT_EQ(tablesDifference(reloaded, catalogue), "");
    }
}

} // namespace
} // namespace grocella::test
