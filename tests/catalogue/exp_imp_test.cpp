#include "catalogue/exp_imp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/maintenance_fixture.h"
#include "platform/prompts.h"
#include "settings/settings.h"

namespace grocella::test {
namespace {

struct ExpImpTest : ::testing::Test, MaintenanceFixture {
    ExpImpTest() { settings.PricingOn = true; }
    std::string exportPath() const { return dataPath + "expimp"; }

    Settings settings;
    CatalogueExchange exchange{catalogue, database, state, maintenance, iniControl, reporter,
                               sounds,    files,    pointer, flags,     settings,   dataPath};
};

// The sample catalogue as its export file, column by column.
const char* const kSampleExport =
    "M m197 3 m198 10              U/M's= 4 \r\n"
    "T Dairy                         DAIR 001 012\r\n"
    "I Milk                          DAIR 001 012 002.49 002.39 each      \r\n"
    "I Butter                        BUTR 001 012 003.99 004.15 lb        \r\n"
    "I Eggs                          DAIR 001 012 002.89 002.75 dozen     \r\n"
    "T Produce                       PROD 003 002\r\n"
    "I Apples                        PROD 003 002 001.49 001.29 lb        \r\n"
    "I Bananas                       PROD 003 002 000.59 000.69 lb        \r\n"
    "T Bakery                        BAKE 007 009\r\n"
    "I Bread                         BAKE 007 009 002.79 002.99 each      \r\n"
    "I Bagels                        BAKE 007 009 003.50 003.25           \r\n";

TEST_F(ExpImpTest, ExportWritesTheHeaderTypeAndItemLines) {
    loadSample();
    catalogue.Items[2].abbreviation = "BUTR"; // an item's own abbreviation goes out with it
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_EQ(readFile(exportPath()), kSampleExport);
    EXPECT_TRUE(hinted("m180 7m124 3m83"));
    EXPECT_EQ(catalogue.itemsView.selected, 0);
}

TEST_F(ExpImpTest, ExportRefusedInSingleListModeAndWhatIsMode) {
    loadSample();
    flags.WhatIsMode = true;
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_TRUE(hinted("m167"));
    flags.WhatIsMode = false;
    catalogue.SingleListMode = true;
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_TRUE(hinted("m159"));
    EXPECT_FALSE(files.exists(exportPath()));
}

TEST_F(ExpImpTest, FailedExportLeavesTheOldFile) {
    loadSample();
    writeFile(exportPath(), "old export\r\n");
    files.failAtSaveStep(2, 61);
    exchange.ExpImp(EXPIMP_EXPORT);
    EXPECT_EQ(readFile(exportPath()), "old export\r\n");
    EXPECT_TRUE(hinted("m152 61"));
}

} // namespace
} // namespace grocella::test
