/*
 * Checks the one-line input box: what the request to the prompts holds, which text is offered, and
 * how the scripted answer is turned into the result. Answers are queued in core.prompts.inputs
 * before the call, and the boxes shown are read back afterwards.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/input_get.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

class InputGetTest : public ::testing::Test {
protected:
    InputGetTest() {
        // Initialise must come first so that events have their sound names. It plays a probe sound
        // itself, which is cleared so that tests see only their own sounds.
        core.sounds.SoundEvent(SoundEv::Initialise);
        core.sound.played.clear();
    }
    // Declared before input, which is built from its parts.
    CoreFixture core;
    InputBox input{core.prompts, core.sounds, core.reporter};
};

TEST_F(InputGetTest, AsksWithThePromptAndButtonTextsAfterTheQuestionSound) {
    core.prompts.inputs.push_back("Bread");

    EXPECT_EQ(input.InputGet("Which item?", "Find Item", "Milk"), "Bread");

    ASSERT_EQ(core.prompts.inputBoxes.size(), 1u);
    const ScriptedPrompts::Input& box = core.prompts.inputBoxes.front();
    EXPECT_EQ(box.request.prompt, "Which item?");
    EXPECT_EQ(box.request.caption, "Find Item");
    EXPECT_EQ(box.request.okText, "m38");
    EXPECT_EQ(box.request.cancelText, "m65");
    EXPECT_EQ(box.offered, "Milk");
    EXPECT_EQ(core.sound.played, std::vector<std::string>{"wave:GrocellaQuestion"});
}

TEST_F(InputGetTest, AnEmptyDefaultOffersOneBlankThatAcceptedUnchangedGivesNothing) {
    core.prompts.inputs.push_back(" ");

    EXPECT_EQ(input.InputGet("Comment?", "Pick", ""), "");
    EXPECT_EQ(core.prompts.inputBoxes.front().offered, " ");
}

TEST_F(InputGetTest, TheAnswerIsTrimmedAndCancelGivesNothing) {
    // An empty optional stands for Cancel. Only the outer blanks go: the two between the words
    // stay, and the offered default is not returned on Cancel.
    const std::vector<std::optional<std::string>> answers = {"  two  words ", std::nullopt, "   "};
    const std::vector<std::string> expected = {"two  words", "", ""};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        core.prompts.inputs.push_back(answers[i]);
        EXPECT_EQ(input.InputGet("Prompt", "Title", "typed before"), expected[i]) << i;
    }
}

TEST_F(InputGetTest, ATitleOfOneCharacterOrNoneGivesMessage269AsTheCaption) {
    // The limit is two characters: x still gives m269, xy is used as it is.
    for (const std::string& title : {std::string(), std::string("x"), std::string("xy")}) {
        core.prompts.inputs.push_back("a");
        input.InputGet("Prompt", title, "");
        EXPECT_EQ(core.prompts.inputBoxes.back().request.caption, title.size() > 1 ? title : "m269")
            << title;
    }
}

} // namespace
} // namespace grocella::test
