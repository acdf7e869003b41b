/*
 * Checks stock data rather than the loader: SetUp points the database at the starter file, loads
 * it with DbCtl and stops unless the catalogue is consistent. The tests then walk the loaded
 * tables by index and change nothing in them. LastType and LastUnit are the last index in use,
 * while LastItem is one past the last row, so the loops end differently. The item rows also hold a
 * heading for each type, which has to be skipped or subtracted.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/database.h"
#include "catalogue/db_fixture.h"
#include "platform/text_case.h"
#include "test_config.h"

namespace grocella::test {
namespace {

// The catalogue a first start puts in place, loaded as the program loads it into the tables of
// the default limits.
class StarterCatalogueTest : public ::testing::Test, public DbFixture {
protected:
    void SetUp() override {
        state.DbFile = std::string(GROCELLA_DATA_DIR) + "starter/dbase";
        state.DbLoadFile = state.DbFile;
        // A fatal failure in SetUp keeps the test body from running, so no test indexes tables
        // that did not load.
        ASSERT_EQ(database.DbCtl(DB_LOAD), 0);
        ASSERT_EQ(catalogueProblem(catalogue), "");
    }
    const TypeRec& type(int t) const { return catalogue.Types[static_cast<std::size_t>(t)]; }
    const ItemRec& item(int i) const { return catalogue.Items[static_cast<std::size_t>(i)]; }
    // LastItem counts the type headings too, one for each type: with LastItem 10 and LastType 2
    // there are 10 - 3 = 7 items.
    int itemCount() const { return catalogue.LastItem - (catalogue.LastType + 1); }
};

TEST_F(StarterCatalogueTest, FillsTheDefaultTablesWithRoomToSpare) {
    EXPECT_GE(catalogue.LastType + 1, 20);
    EXPECT_GE(itemCount(), 200);
    EXPECT_LT(catalogue.LastItem, catalogue.MaxItems);
    EXPECT_LT(catalogue.LastUnit, catalogue.MaxUnits);
    EXPECT_EQ(catalogue.MarketNames[0], "Acme Mkt");
    EXPECT_EQ(catalogue.MarketNames[1], "Zed's Market");
}

TEST_F(StarterCatalogueTest, TypesHaveItemsAndTheirOwnAbbreviation) {
    std::set<std::string> descriptions;
    std::set<std::string> abbreviations;
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const TypeRec& entry = type(t);
        const std::string abbreviation(entry.abbreviation.raw());
        // A last of 0 marks a type without items; row 0 is the first type's heading, so it cannot
        // be an item.
        EXPECT_NE(entry.last, 0) << entry.description.trimmed();
        EXPECT_EQ(abbreviation, upperCase(abbreviation));
        // raw() keeps the padding, so an abbreviation that does not fill its field, such as "AB
        // ", fails here.
        EXPECT_EQ(abbreviation.find(' '), std::string::npos) << abbreviation;
        EXPECT_TRUE(descriptions.insert(upperCase(entry.description.trimmed())).second);
        EXPECT_TRUE(abbreviations.insert(abbreviation).second) << abbreviation;
    }
}

TEST_F(StarterCatalogueTest, ItemsTakeTheirTypesAislesAndAbbreviation) {
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const TypeRec& own = type(t);
        EXPECT_GT(own.aislea, 0);
        EXPECT_GT(own.aisleb, 0);
        for (int i = own.first; i <= own.last; ++i) {
            const ItemRec& entry = item(i);
            SCOPED_TRACE(entry.description.trimmed());
            EXPECT_EQ(entry.aislea, own.aislea);
            EXPECT_EQ(entry.aisleb, own.aisleb);
            EXPECT_EQ(entry.abbreviation, own.abbreviation);
        }
    }
}

TEST_F(StarterCatalogueTest, ItemsHaveAUnitPricesInBothMarketsAndUniqueNames) {
    std::set<std::string> descriptions;
    int cheaperInMarket2 = 0;
    int dearerInMarket2 = 0;
    for (int i = 0; i < catalogue.LastItem; ++i) {
        const ItemRec& entry = item(i);
        if (entry.kind != ItemKind::Item)
            continue;
        SCOPED_TRACE(entry.description.trimmed());
        // These two checks must stop the test, because the unit is used as an index into Units
        // just below. Units count from 1, so 0 is refused.
        ASSERT_GE(entry.unit, 1);
        ASSERT_LE(entry.unit, catalogue.LastUnit);
        EXPECT_FALSE(catalogue.Units[static_cast<std::size_t>(entry.unit)].isBlank());
        EXPECT_GT(entry.price, 0);
        EXPECT_GT(entry.price2, 0);
        EXPECT_TRUE(descriptions.insert(upperCase(entry.description.trimmed())).second);
        // The comparison adds 1 or 0: a price of 500 with a price2 of 450 counts as cheaper, and
        // equal prices count in neither total.
        cheaperInMarket2 += entry.price2 < entry.price;
        dearerInMarket2 += entry.price2 > entry.price;
    }
    EXPECT_GT(cheaperInMarket2, 0);
    EXPECT_GT(dearerInMarket2, 0);
}

TEST_F(StarterCatalogueTest, EveryUnitIsNamedOnceAndUsed) {
    std::set<std::string> names;
    std::set<int> used;
    for (int i = 0; i < catalogue.LastItem; ++i)
        if (item(i).kind == ItemKind::Item)
            used.insert(item(i).unit);
    for (int u = 1; u <= catalogue.LastUnit; ++u) {
        const std::string name = catalogue.Units[static_cast<std::size_t>(u)].trimmed();
        EXPECT_TRUE(names.insert(upperCase(name)).second) << name;
        EXPECT_TRUE(used.contains(u)) << name;
    }
}

} // namespace
} // namespace grocella::test
