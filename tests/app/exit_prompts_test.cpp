/*
 * Checks that ExitPrompts passes boxes on to the desktop's prompts until answerUnattended is
 * called, and from then on answers them itself and writes them to a report stream.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/exit_prompts.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

TEST(ExitPromptsTest, UnattendedBoxesGetTheirSafeAnswerUnshownAndAreReported) {
    ScriptedPrompts desktop;
    std::ostringstream report;
    ExitPrompts prompts(desktop, report);
    desktop.answers = {MsgAnswer::Yes};
    EXPECT_EQ(prompts.messageBox("Replace it?", MsgFlags::YesNo, "Grocella"), MsgAnswer::Yes);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(report.str().empty());

    prompts.answerUnattended();
    struct Case {
        int flags;
        int answer;
    };
    // The answer is the one that does least: Cancel where it is offered, otherwise No, and Ok only
    // where it stands alone. YesNo gives No even without DefaultButton2.
    for (const Case& c : {Case{MsgFlags::Ok | MsgFlags::Exclamation, MsgAnswer::Ok},
                          Case{MsgFlags::YesNo, MsgAnswer::No},
                          Case{MsgFlags::YesNo | MsgFlags::DefaultButton2, MsgAnswer::No},
                          Case{MsgFlags::OkCancel | MsgFlags::Question, MsgAnswer::Cancel},
                          Case{MsgFlags::YesNoCancel, MsgAnswer::Cancel}})
        EXPECT_EQ(prompts.messageBox("Saved?", c.flags, "Grocella"), c.answer) << c.flags;
    std::string text = "offered";
    EXPECT_FALSE(prompts.inputBox({"Market name", "Markets", "OK", "Cancel"}, text));
    EXPECT_EQ(text, "offered");
    // Still the one box from before the switch, so none of the later ones reached the desktop.
    EXPECT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.inputBoxes.empty());

    std::ostringstream oneBox;
    ExitPrompts reporting(desktop, oneBox);
    reporting.answerUnattended();
    reporting.messageBox("Could not save:\r\n/data/dbase", MsgFlags::Exclamation, "Grocella");
    // Carriage return and line feed each become a blank, which keeps the report to one line and
    // leaves two blanks before the path.
    EXPECT_EQ(oneBox.str(), "Grocella: Could not save:  /data/dbase [answered 1]\n");
}

} // namespace
} // namespace grocella::test
