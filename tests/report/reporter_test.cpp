/*
 * Exercises the reporter against a fixed clock and a temporary folder: the hint line and its
 * history, message boxes, the log file and the message texts. A hint goes to the line, the history
 * and, when logging is on, the log. The log is opened by the first text written and keeps its name
 * until it is closed, so tests that switch logging off or move the folder depend on that order.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace grocella::test {
namespace {

class ReporterTest : public ::testing::Test, public CoreFixture {
protected:
    // The 22 is the day of the month from the fixture's clock, 12/22/26.
    std::string logPath() const { return folder.path() + "grocell22.log"; }
};

TEST_F(ReporterTest, HistoryKeepsTheNewestMaxMsgsPlusOneTexts) {
    // A maximum of 20 keeps 21 texts, indexes 0 to 20 with the newest first, so of 22 hints only
    // hint 1 is lost.
    reporter.setMaxMsgs(20);
    for (int i = 1; i <= 22; ++i)
        reporter.HINT("hint " + std::to_string(i));
    ASSERT_EQ(reporter.MsgHistory().size(), 21u);
    EXPECT_EQ(reporter.MsgHistory()[0], "hint 22");
    EXPECT_EQ(reporter.MsgHistory()[20], "hint 2");
    EXPECT_EQ(hintLine.caption, "  hint 22");
}

TEST_F(ReporterTest, ViewingOlderMessagesUnderlinesAndANewHintJumpsBack) {
    // Gives three slots, 0 to 2, for only two hints: position 2 can be reached although neither
    // hint stands there.
    reporter.setMaxMsgs(2);
    reporter.HINT("first");
    reporter.HINT("second");

    reporter.viewSubsequentMessage(); // already at the newest
    EXPECT_EQ(reporter.historyPosition(), 0);
    reporter.viewOlderMessage();
    EXPECT_EQ(hintLine.caption, "  first");
    EXPECT_TRUE(hintLine.underlined);
    sound.played.clear();
    reporter.viewOlderMessage(); // reaches the oldest element: a short beep
    EXPECT_EQ(reporter.historyPosition(), 2);
    EXPECT_EQ(sound.played.front(), "beep");
    reporter.viewOlderMessage();
    EXPECT_EQ(reporter.historyPosition(), 2);

    reporter.HINT("third");
    EXPECT_EQ(reporter.historyPosition(), 0);
    EXPECT_EQ(hintLine.position, 0);
    EXPECT_EQ(hintLine.caption, "  third");
    EXPECT_FALSE(hintLine.underlined);
}

TEST_F(ReporterTest, WhatIsModeShowsTheHistoryCommandsDescriptions) {
    reporter.HINT("older");
    reporter.HINT("newer");
    flags.WhatIsMode = true;
    // In this mode the commands add their description as a new hint instead of moving, so the
    // position stays 0.
    reporter.viewOlderMessage();
    EXPECT_EQ(reporter.MsgHistory()[0], "m417");
    reporter.viewSubsequentMessage();
    EXPECT_EQ(reporter.MsgHistory()[0], "m416");
    EXPECT_EQ(reporter.historyPosition(), 0);
}

TEST_F(ReporterTest, LogLinesHaveTheirThreeFormats) {
    flags.LogEnabled = true;
    reporter.HINT("Loaded");
    reporter.MyMsgOut("Notice", 0);
    // The box's log line ends with the number of the answer, 6 for Yes (No gives 7 in the next
    // test), and a blank. The title passed in is not used: the caption stays Grocella.
    prompts.answers = {MsgAnswer::Yes};
    EXPECT_EQ(reporter.MyMsgBox("Sure?", MsgFlags::YesNo, "ignored"), MsgAnswer::Yes);
    EXPECT_EQ(readFile(logPath()), "12/22/26 2:05:09 PM Loaded\r\n"
                                   "12/22/26 MO 2:05:09 PM Notice\r\n"
                                   "12/22/26 2:05:09 PM MB Sure? 6 \r\n");
    EXPECT_EQ(prompts.boxes.back().caption, "Grocella");
}

TEST_F(ReporterTest, FirstMessageBoxCreatesTheLogAndAnswersEvenWhenItCannot) {
    flags.LogEnabled = true;
    prompts.answers = {MsgAnswer::No};
    EXPECT_EQ(reporter.MyMsgBox("Keep?", MsgFlags::YesNo), MsgAnswer::No);
    EXPECT_EQ(readFile(logPath()), "12/22/26 2:05:09 PM MB Keep? 7 \r\n");

    // Switching logging off closes the file, so the new folder counts when the next text opens the
    // log. Opening fails there, the error goes into the history, and the user's answer is still
    // returned.
    reporter.setLogging(false);
    log.setFolder(folder.path() + "missing/");
    reporter.setLogging(true);
    prompts.answers = {MsgAnswer::Yes};
    EXPECT_EQ(reporter.MyMsgBox("Again?", MsgFlags::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(reporter.MsgHistory()[0], "Error in MyMsgBox-- File not found");
}

TEST_F(ReporterTest, LoggingOffClosesTheFileAndOnReopensItLazily) {
    flags.LogEnabled = true;
    reporter.HINT("one");
    EXPECT_TRUE(log.isOpen());
    reporter.setLogging(false);
    EXPECT_FALSE(log.isOpen());
    // Removed so that the file found at the end can hold only what was written after reopening.
    std::filesystem::remove(logPath());
    reporter.HINT("unlogged");
    reporter.setLogging(true);
    EXPECT_FALSE(log.isOpen());
    reporter.HINT("two");
    EXPECT_EQ(readFile(logPath()), "12/22/26 2:05:09 PM two\r\n");
}

TEST_F(ReporterTest, TheLogNameIsFixedWhenItOpens) {
    flags.LogEnabled = true;
    reporter.HINT("before midnight");
    clock.set(DateTime{2026, 12, 23, 0, 0, 5, 3});
    reporter.HINT("after midnight");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "grocell23.log"));
    EXPECT_EQ(readFile(logPath()), "12/22/26 2:05:09 PM before midnight\r\n"
                                   "12/23/26 12:00:05 AM after midnight\r\n");
}

TEST_F(ReporterTest, ErrorRoutineForHintTouchesOnlyTheHintLine) {
    flags.LogEnabled = true;
    reporter.HINT("kept");
    const std::string before = readFile(logPath());
    // An error in HINT itself is not passed back through HINT, so history and log stay as they
    // were. The error from MaintSL further down does enter the history.
    reporter.ErrorRoutine("HINT", RunError{57, "Device I/O error"});
    EXPECT_EQ(hintLine.caption, "  Error in HINT-- Device I/O error");
    EXPECT_EQ(reporter.MsgHistory()[0], "kept");
    EXPECT_EQ(readFile(logPath()), before);

    reporter.ErrorRoutine("MaintSL", RunError{61, "Disk full"});
    EXPECT_EQ(reporter.MsgHistory()[0], "Error in MaintSL-- Disk full");
}

TEST_F(ReporterTest, MessageTextsAboveTheLibraryAreBuiltInUpToTheAddedOnes) {
    // Both numbers are set in the library to show that it is not asked for them. As tested, 490
    // and 491 are built in, 492 and 599 are undefined, and 600 and 639 come from the library
    // again.
    library.set(490, "from the library");
    library.set(599, "from the library");
    EXPECT_EQ(reporter.MsgText(0), "");
    EXPECT_EQ(reporter.MsgText(88), "m88");
    EXPECT_EQ(reporter.MsgText(490), "Show &Unit Price");
    EXPECT_EQ(reporter.MsgText(491), "Fetch a Recently Used File");
    EXPECT_EQ(reporter.MsgText(492), "Undefined Message");
    EXPECT_EQ(reporter.MsgText(599), "Undefined Message");
    EXPECT_EQ(reporter.MsgText(600), "m600");
    EXPECT_EQ(reporter.MsgText(639), "m639");
    MessageLibrary empty;
    Reporter bare{prompts, sounds, flags, log, clock, regional, empty};
    EXPECT_EQ(bare.MsgText(88), "");
}

TEST_F(ReporterTest, MsgOutWithFlag128SoundsExclaimAndShowsAPlainBox) {
    sounds.SoundEvent(SoundEv::Initialise);
    sound.played.clear();
    // 128 is taken as a request for the sound and is not passed on to the box, which gets flags 0.
    // Exclamation, 48, is passed on and makes no sound here.
    reporter.MyMsgOut("Careful", 128);
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaExclaim"});
    EXPECT_EQ(prompts.boxes.back().flags, 0);

    sound.played.clear();
    reporter.MyMsgOut("Warning", MsgFlags::Exclamation);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(prompts.boxes.back().flags, 48);

    reporter.MyMsgBox("Question", MsgFlags::YesNo);
    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaChoose"});
}

TEST_F(ReporterTest, TraceLinesGoStraightIntoTheLogAtLevelTwo) {
    int built = 0;
    // Counts its calls, to show that a text given as a callable is built only when it will be
    // written. TraceLevel2 alone is enough to open the log; LogEnabled is not set.
    const auto unitLine = [&] {
        ++built;
        return std::string("U/M lb");
    };
    reporter.TraceLine("hidden");
    reporter.TraceLine(unitLine);
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(built, 0) << "a trace text nobody writes is not built";
    flags.TraceLevel2 = true;
    reporter.TraceLine("U/M each");
    reporter.TraceLine(unitLine);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(readFile(logPath()), "U/M each\r\nU/M lb\r\n");
}

TEST(MessageLibraryTest, ReadsNumberedLinesInUtf8) {
    TempFolder folder;
    // The line without a number is skipped and does not fail the load. C3 A9 is the UTF-8 form of
    // one letter, which the library hands out as the single byte E9, so the text is 12 bytes long.
    CoreFixture::writeFile(folder.path() + "messages.txt",
                           "12\tCaf\xC3\xA9 au lait\r\nnot a message\n13\tplain\n");
    PosixFileSystem files;
    MessageLibrary library;
    ASSERT_EQ(library.load(files, folder.path() + "messages.txt"), 0);
    std::string buffer;
    EXPECT_EQ(library.Msgstring(12, buffer), 12);
    EXPECT_EQ(buffer.substr(0, 12), "Caf\xE9 au lait");
    EXPECT_EQ(library.Msgstring(14, buffer), 0);
    EXPECT_EQ(library.load(files, folder.path() + "none"), 53);
}

} // namespace
} // namespace grocella::test
