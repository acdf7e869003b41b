/*
 * Checks how the start-up settings in grocella.ini are read and written as defaults, and how the
 * catalogue lists are cleared. A test puts bytes into the file in the fixture's folder, calls
 * IniCtl with a mode and looks at the limits, the program flags, the newest message or the file
 * itself. The control works directly on the fixture's limits and flags, so what one call sets is
 * still there at the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "platform/busy_pointer.h"
#include "platform/file_errors.h"
#include "settings/ini_ctl.h"
#include "settings/startup_limits.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// Keeps the busy states in call order, so a test can see that the pointer was set and then set
// back.
class RecordingPointer final : public BusyPointer {
public:
    void setBusy(bool busy) override { states.push_back(busy); }
    std::vector<bool> states;
};

class IniCtlTest : public ::testing::Test {
protected:
    IniCtlTest() { ini.setPassPhrase("Open Sesame!"); }

    void writeSettings(const std::string& bytes) const {
        CoreFixture::writeFile(dataPath + "grocella.ini", bytes);
    }
    std::string settingsFile() const { return CoreFixture::readFile(dataPath + "grocella.ini"); }

    CoreFixture edges;
    std::string dataPath = edges.folder.path();
    StartupLimits limits;
    Catalogue catalogue;
    RecordingPointer pointer;
    // Declared last because members are built in declaration order and this one is handed those
    // above it.
    IniControl ini{limits,         edges.flags, [this] { catalogue.clearLists(); },
                   edges.reporter, edges.files, pointer,
                   dataPath};
};

TEST_F(IniCtlTest, WithoutAnInitSectionTheLimitsAreTheDefaults) {
    // These values all differ from the defaults, so the checks below fail if a missing file leaves
    // a limit as it was.
    limits = {9, "hh", 1, 1, 1, 1, 1, 1, "#"};
    ini.IniCtl(INI_READ_LIMITS);
    EXPECT_EQ(limits.CurrDigits, 2);
    EXPECT_EQ(limits.TimeFormat, "h:mm AMPM");
    EXPECT_EQ(limits.MaxTypes, 100);
    EXPECT_EQ(limits.MaxItems, 300);
    EXPECT_EQ(limits.MaxUnits, 50);
    EXPECT_EQ(limits.maxmsgs, 20);
    EXPECT_EQ(limits.MaxErrs, 15);
    EXPECT_EQ(limits.ItemsWide, 3000);
    EXPECT_EQ(limits.AmtFormat, "###.00");
    EXPECT_FALSE(edges.flags.TraceLevel1 || edges.flags.LogEnabled || edges.flags.DebugMode ||
                 edges.flags.DevelopMode);
    // A missing settings file is a normal start and reports nothing.
    EXPECT_TRUE(edges.reporter.MsgHistory().front().empty());

    // Room for indexes 0 to 300, 100 and 50.
    catalogue.allocate(static_cast<std::int16_t>(limits.MaxItems),
                       static_cast<std::int16_t>(limits.MaxTypes),
                       static_cast<std::int16_t>(limits.MaxUnits));
    EXPECT_EQ(catalogue.Items.size(), 301u);
    EXPECT_EQ(catalogue.Types.size(), 101u);
    EXPECT_EQ(catalogue.Units.size(), 51u);
}

TEST_F(IniCtlTest, ReadsTheLimitsAndRegionalValues) {
    // Section and key names match in mixed case, and blanks around the time format are dropped.
    // The 0 for maxunits is taken as it stands instead of the default. For itemswide the leading
    // number counts and is rounded: "2500.6 twips" gives 2501.
    writeSettings("[INTL]\r\nicurrdigits=0\r\niStrTime = HH:mm \r\n"
                  "[init]\r\nMaxTypes=20\r\nmaxitems=1000\r\nmaxunits=0\r\nmaxmsgs=5\r\n"
                  "maxerrs=3\r\nitemswide= 2500.6 twips\r\n");
    ini.IniCtl(INI_READ_LIMITS);
    EXPECT_EQ(limits.CurrDigits, 0);
    EXPECT_EQ(limits.TimeFormat, "HH:mm");
    EXPECT_EQ(limits.MaxTypes, 20);
    EXPECT_EQ(limits.MaxItems, 1000);
    EXPECT_EQ(limits.MaxUnits, 0);
    EXPECT_EQ(limits.maxmsgs, 5);
    EXPECT_EQ(limits.MaxErrs, 3);
    EXPECT_EQ(limits.ItemsWide, 2501);
}

TEST_F(IniCtlTest, AmountDecimalsChooseTheFormat) {
    // Just 2 and 1 give decimals; a higher, negative or non-numeric value falls back to whole
    // amounts.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"2", "###.00"}, {"1", "###.0"}, {"0", "###"}, {"3", "###"}, {"-1", "###"}, {"x", "###"}};
    for (const auto& [decimals, format] : rows) {
        writeSettings("[init]\r\namtdecimals=" + decimals + "\r\n");
        ini.IniCtl(INI_READ_LIMITS);
        EXPECT_EQ(limits.AmtFormat, format) << decimals;
    }
}

TEST_F(IniCtlTest, SwitchWordsSetTheirFlagsAnywhereInTheText) {
    struct Row {
        const char* switches;
        bool trace, log, debug, develop;
    };
    // TRACE and LOG work alone. DEBUG and DEVELOP also need the pass phrase somewhere in the same
    // text, matched without regard to case and with no separator required.
    const std::vector<Row> rows = {
        {"trace,log", true, true, false, false},
        {"DEBUG", false, false, false, false},
        {"debug develop", false, false, false, false},
        {"DEBUG,open sesame!", false, false, true, false},
        {"xOPEN SESAME!DEVELOPx", false, false, false, true},
        {"CATALOGUE", false, true, false, false}, // a longer word holds LOG
        {"abc", false, false, false, false}};
    for (const Row& row : rows) {
        // Reading sets flags but does not clear them, so a flag from the row before would spill
        // into this one.
        edges.flags = ProgramFlags{};
        writeSettings("[init]\r\nswitches=" + std::string(row.switches) + "\r\n");
        ini.IniCtl(INI_READ_LIMITS);
        EXPECT_EQ(edges.flags.TraceLevel1, row.trace) << row.switches;
        EXPECT_EQ(edges.flags.LogEnabled, row.log) << row.switches;
        EXPECT_EQ(edges.flags.DebugMode, row.debug) << row.switches;
        EXPECT_EQ(edges.flags.DevelopMode, row.develop) << row.switches;
    }
}

TEST_F(IniCtlTest, SwitchesNeverClearAFlagAndAnEmptyPassPhraseNeverMatches) {
    edges.flags.TraceLevel1 = edges.flags.LogEnabled = edges.flags.DebugMode = true;
    writeSettings("[init]\r\nswitches=none\r\n");
    ini.IniCtl(INI_READ_LIMITS);
    EXPECT_TRUE(edges.flags.TraceLevel1 && edges.flags.LogEnabled && edges.flags.DebugMode);

    // No pass phrase is given to this control, so DEVELOP has nothing that could unlock it.
    IniControl noPhrase{limits,         edges.flags, [this] { catalogue.clearLists(); },
                        edges.reporter, edges.files, pointer,
                        dataPath};
    writeSettings("[init]\r\nswitches=DEVELOP\r\n");
    noPhrase.IniCtl(INI_READ_LIMITS);
    EXPECT_FALSE(edges.flags.DevelopMode);
}

TEST_F(IniCtlTest, ALimitBeyondSixteenBitsIsReportedAndKeepsItsValue) {
    // 70000 is above 32767, the highest signed 16-bit value. The error concerns maxitems alone: it
    // stays at 300, and maxtypes is still read as 30.
    writeSettings("[init]\r\nmaxitems=70000\r\nmaxtypes=30\r\n");
    ini.IniCtl(INI_READ_LIMITS);
    EXPECT_EQ(edges.reporter.MsgHistory().front(), "Error in IniCtl-- Overflow");
    EXPECT_EQ(limits.MaxItems, 300);
    EXPECT_EQ(limits.MaxTypes, 30);
}

TEST_F(IniCtlTest, WritingTheDefaultsKeepsTheRestOfTheFile) {
    // This value, not the default of 2, is what the write puts into iCurrDigits.
    ini.setRegionalCurrencyDigits(0);
    ini.IniCtl(INI_WRITE_DEFAULTS);
    EXPECT_EQ(settingsFile(), "[intl]\r\niCurrDigits=0\r\niStrTime=h:mm AMPM\r\n\r\n"
                              "[init]\r\nmaxtypes=100\r\nmaxitems=300\r\nmaxunits=50\r\n"
                              "maxmsgs=20\r\nmaxerrs=15\r\nitemswide=3000\r\namtdecimals=2\r\n");
    ini.IniCtl(INI_READ_LIMITS);
    EXPECT_EQ(limits.CurrDigits, 0);

    // An existing key gets its new value in place and keeps its own spelling, so MAXITEMS goes
    // from 999 to 300. Missing keys go to the end of their section and a missing section to the
    // end of the file, while the comment and the switches stay.
    writeSettings("; mine\r\n[init]\r\nswitches=LOG\r\nMAXITEMS=999\r\n");
    ini.setRegionalCurrencyDigits(2);
    ini.IniCtl(INI_WRITE_DEFAULTS);
    EXPECT_EQ(settingsFile(), "; mine\r\n[init]\r\nswitches=LOG\r\nMAXITEMS=300\r\n"
                              "maxtypes=100\r\nmaxunits=50\r\nmaxmsgs=20\r\nmaxerrs=15\r\n"
                              "itemswide=3000\r\namtdecimals=2\r\n\r\n"
                              "[intl]\r\niCurrDigits=2\r\niStrTime=h:mm AMPM\r\n");
}

TEST_F(IniCtlTest, AFailedWriteOfTheDefaultsIsReported) {
    writeSettings("[init]\r\nmaxitems=999\r\n");
    // The first save step fails, and the old bytes must still be in the file afterwards.
    edges.files.failAtSaveStep(1, FileErr::PermissionDenied);
    ini.IniCtl(INI_WRITE_DEFAULTS);
    EXPECT_EQ(edges.reporter.MsgHistory().front(), "Error in IniCtl-- Permission denied");
    EXPECT_EQ(settingsFile(), "[init]\r\nmaxitems=999\r\n");
}

TEST_F(IniCtlTest, ClearingEmptiesTheCatalogueListsAndTellsTheWindows) {
    catalogue.allocate(300, 100, 50);
    catalogue.LastItem = 12;
    catalogue.LastType = 3;
    catalogue.LastUnit = 4;
    catalogue.itemsView = {5, 2};
    int cleared = 0;
    // The callback must run after the lists are emptied, since a window that refreshes in it would
    // otherwise show old entries. LastItem is therefore checked inside it.
    ini.setListsCleared([&] {
        EXPECT_EQ(catalogue.LastItem, 0);
        ++cleared;
    });
    ini.IniCtl(INI_CLEAR_LISTS);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(catalogue.LastType, 0);
    EXPECT_EQ(catalogue.LastUnit, 0);
    EXPECT_EQ(catalogue.itemsView.selected, -1);
    EXPECT_EQ(pointer.states, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace grocella::test
