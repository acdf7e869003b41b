/*
 * Runs the printer setup command against scripted dialog answers and checks the hint, the sound
 * and whether the printer's document was ended.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/printer_setup.h"

namespace grocella::test {
namespace {

struct PrinterSetupTest : PrintFixture, ::testing::Test {
    void setup() { PrinterSetup(flags, reporter, sounds, printer, printDialog); }
};

TEST_F(PrinterSetupTest, ReportsEachOutcomeWithItsSound) {
    struct Case {
        PrinterSetupAnswer answer;
        bool trace;
        std::string hint;
        std::string sound;
        bool documentEnded;
    };
    // The third value of an answer shows up only in the traced hint: 77 gives m394 or, with
    // TraceLevel1, m394 77. For error 28 the answer's text is appended as it is, which is why it
    // begins with a blank.
    const std::vector<Case> cases{
        {{0, "", 77}, false, "m394", "wave:GrocellaOk", true},
        {{0, "", 77}, true, "m394 77", "wave:GrocellaOk", true},
        {{32755, "Cancel", 0}, false, "m393", "wave:GrocellaCancel", false},
        {{32765, "", 0}, false, "Insufficient Memory for Setup", "wave:GrocellaExclaim", false},
        {{28, " no driver", 0},
         false,
         "Error during setup, no driver",
         "wave:GrocellaExclaim",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        printDialog.setupAnswer = c.answer;
        flags.TraceLevel1 = c.trace;
        // The doubles keep recording from case to case; without clearing, an end line from a past
        // success would make a failed setup look successful.
        printer.lines.clear();
        sound.played.clear();
        setup();
        EXPECT_EQ(lastHint(), c.hint);
        ASSERT_FALSE(sound.played.empty());
        EXPECT_EQ(sound.played.back(), c.sound);
        // Checked both ways: a successful setup leaves the end line and nothing else, the other
        // outcomes must not.
        EXPECT_EQ(printer.lines == std::vector<std::string>{"<end>"}, c.documentEnded);
    }
    ASSERT_FALSE(printDialog.setupShown.empty());
    EXPECT_EQ(printDialog.setupShown[0].title, "m392");
    EXPECT_EQ(printDialog.setupShown[0].helpContext, 434);
    EXPECT_EQ(settings.PrtDevice, "unknown"); // the page keeps its printer
}

TEST_F(PrinterSetupTest, WhatIsModeOnlyDescribesTheCommand) {
    flags.WhatIsMode = true;
    setup();
    EXPECT_EQ(lastHint(), "m435");
    EXPECT_TRUE(printDialog.setupShown.empty());
}

} // namespace
} // namespace grocella::test
