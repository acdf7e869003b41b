#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound_menu.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

constexpr int ClickOutside = -1;

// Picks one scripted item each time it opens; with the script used up it is clicked away.
class ScriptedPopup final : public SoundTestPopup {
public:
    void popUpAndWait() override {
        // The opening is counted and the state recorded before an item is chosen, because the
        // choice calls into the menu and may change that state.
        ++openings;
        statesWhileOpen.push_back(menu->testState());
        if (choices.empty())
            return;
        const int item = choices.front();
        choices.pop_front();
        // ClickOutside uses up one script entry but chooses nothing, just as an empty script does.
        if (item != ClickOutside)
            menu->testItemChosen(item);
    }
    SoundMenu* menu = nullptr;
    std::deque<int> choices;
    int openings = 0;
    std::vector<int> statesWhileOpen;
};

struct SoundMenuTest : CoreFixture, ::testing::Test {
    SoundMenuTest() {
        sounds.SoundEvent(SoundEv::Initialise);
        // Drops anything played during initialisation, so each test sees only the sounds of its
        // own commands.
        sound.played.clear();
        // Menu and pop-up refer to each other. The menu takes the pop-up when it is constructed,
        // so the pointer back is set here, before the first opening dereferences it.
        popup.menu = &menu;
    }
    std::vector<int> enabledTestItems() const {
        std::vector<int> enabled;
        for (int item = 2; item <= 10; ++item)
            if (menu.testItems()[static_cast<std::size_t>(item)].enabled)
                enabled.push_back(item);
        return enabled;
    }
    std::vector<int> checkedLevels() const {
        std::vector<int> checked;
        for (int item = 0; item < SoundMenu::LevelItems; ++item)
            if (menu.levelChecked(item))
                checked.push_back(item);
        return checked;
    }

    ScriptedPopup popup;
    SoundMenu menu{sounds, reporter, flags, popup};
};

TEST_F(SoundMenuTest, ChoosingALevelSetsItReportsItAndEnablesOnlyTheEventsThatSound) {
    struct Row {
        int item;
        int level;
        std::vector<int> enabledTests;
        std::vector<std::string> okSound; // the Ok that ends the command
    };
    const std::vector<Row> rows = {
        {0, SoundLevel::Full, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {"wave:GrocellaOk"}},
        {1, SoundLevel::SystemSounds, {7, 8, 9, 10}, {"beep:64"}},
        {2, SoundLevel::Click, {7, 8, 9, 10}, {"beep:-1"}},
        {3, SoundLevel::Beep, {7, 8, 9}, {}},
    };
    for (const Row& row : rows) {
        // The rows share one fixture, so sounds and openings are reset to keep one row's results
        // out of the next.
        sound.played.clear();
        popup.openings = 0;

        menu.chooseLevel(row.item);

        EXPECT_EQ(sounds.SoundSupport, row.level) << "item " << row.item;
        // The second number falls as the item rises: item 0 gives m334m332 and item 3 gives
        // m334m329.
        EXPECT_EQ(reporter.MsgHistory()[0], "m334m" + std::to_string(332 - row.item));
        EXPECT_EQ(enabledTestItems(), row.enabledTests) << "item " << row.item;
        EXPECT_EQ(checkedLevels(), std::vector<int>{row.item});
        EXPECT_EQ(popup.openings, 1) << "a click outside ends the tests";
        EXPECT_EQ(menu.testState(), SoundTestState::Done);
        EXPECT_EQ(sound.played, row.okSound) << "item " << row.item;
    }
}

TEST_F(SoundMenuTest, WhatIsModeOnlyDescribesTheLevel) {
    sounds.SoundSupport = SoundLevel::Click;
    flags.WhatIsMode = true;

    menu.chooseLevel(0);

    EXPECT_EQ(reporter.MsgHistory()[0], "m333m332");
    EXPECT_EQ(sounds.SoundSupport, SoundLevel::Click);
    EXPECT_TRUE(checkedLevels().empty());
    EXPECT_EQ(popup.openings, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(SoundMenuTest, EachTestItemPlaysItsEventAndShowsThePopupAgainUntilEndTesting) {
    // The closing 2 must stay unused, which shows that item 12 ended the loop.
    popup.choices = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 2};

    menu.chooseLevel(0);

    // Items 2 to 10 give nine sounds; the second GrocellaOk is the one that ends the command.
    const std::vector<std::string> expected = {"wave:GrocellaBegin",    "wave:GrocellaEnd",
                                               "wave:GrocellaPick",     "wave:GrocellaChoose",
                                               "wave:GrocellaCancel",   "wave:GrocellaExclaim",
                                               "wave:GrocellaQuestion", "wave:GrocellaStop",
                                               "wave:GrocellaOk",       "wave:GrocellaOk"};
    EXPECT_EQ(sound.played, expected);
    EXPECT_EQ(popup.openings, 11) << "the title shows the pop-up again; End Testing closes it";
    EXPECT_EQ(popup.choices, std::deque<int>{2});
    EXPECT_EQ(popup.statesWhileOpen, std::vector<int>(11, SoundTestState::Open));
}

TEST_F(SoundMenuTest, ClickingOutsideAfterATestEndsTheLoop) {
    popup.choices = {2, ClickOutside, 2};

    menu.chooseLevel(0);

    EXPECT_EQ(popup.openings, 2);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"wave:GrocellaBegin", "wave:GrocellaOk"}));
}

TEST_F(SoundMenuTest, WaveLevelsCanBeChosenOnlyWithWaveOutput) {
    EXPECT_TRUE(menu.levelEnabled(0));
    EXPECT_TRUE(menu.levelEnabled(1));

    sound.waveOutput = false;
    // Initialise is sent again after the output changes, before the levels are queried.
    sounds.SoundEvent(SoundEv::Initialise);

    EXPECT_FALSE(menu.levelEnabled(0));
    EXPECT_FALSE(menu.levelEnabled(1));
    EXPECT_TRUE(menu.levelEnabled(2));
    EXPECT_TRUE(menu.levelEnabled(3));
}

TEST_F(SoundMenuTest, OpeningTheSubmenuChecksTheCurrentLevel) {
    menu.chooseLevel(0);
    // Setting the level directly leaves the check mark on item 0 until the submenu opens.
    sounds.SoundSupport = SoundLevel::Click; // as read from the settings file

    menu.submenuOpened();

    EXPECT_EQ(checkedLevels(), std::vector<int>{2});
}

} // namespace
} // namespace grocella::test
