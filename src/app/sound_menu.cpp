/*
 * Sets the sound level and then runs a modal loop in which the user can try the events of that
 * level. chooseLevel opens the pop-up and blocks; meanwhile the window calls testItemChosen, which
 * leaves its verdict in m_testState for the loop to read once the pop-up has closed. Menu items
 * and the SoundSupport value count in opposite directions, so 3 minus one gives the other.
 */
#include "app/sound_menu.h"

#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

namespace {

// For each level item, which of the nine test events (Begin .. Ok) can sound at that level.
constexpr std::array<const char*, SoundMenu::LevelItems> TestMasks = {"111111111", "000001111",
                                                                      "000001111", "000001110"};

// The events played by test items 2..10.
constexpr std::array<int, 9> TestEvents = {SoundEv::Begin,    SoundEv::End,    SoundEv::Pick,
                                           SoundEv::Choose,   SoundEv::Cancel, SoundEv::Exclaim,
                                           SoundEv::Question, SoundEv::Stop,   SoundEv::Ok};

// Items 0 and 1 are the heading and a separator, so item i plays TestEvents[i - 2]: item 4 plays
// Pick.
constexpr int FirstEventItem = 2;

} // namespace

SoundMenu::SoundMenu(SoundEvents& sounds, Reporter& reporter, const ProgramFlags& flags,
                     SoundTestPopup& popup)
    : m_sounds(sounds), m_reporter(reporter), m_flags(flags), m_popup(popup) {
    // The order must match TestEvents, two places further on: caption 7, Exclaim, belongs to
    // TestEvents[5].
    static constexpr std::array<const char*, TestItems> Captions = {"Select Event to Test",
                                                                    "",
                                                                    "&Begin",
                                                                    "&End",
                                                                    "&Pick",
                                                                    "&Choose",
                                                                    "C&ancel",
                                                                    "E&xclaim",
                                                                    "&Question",
                                                                    "&Stop",
                                                                    "&Ok",
                                                                    "",
                                                                    "End Testin&g"};
    for (std::size_t i = 0; i < Captions.size(); ++i)
        m_testItems[i].caption = Captions[i];
}

bool SoundMenu::levelEnabled(int item) const {
    return item >= 2 || m_sounds.waveOutput();
}

std::string SoundMenu::levelName(int item) const {
    // The message numbers run downwards: item 0 reads 332 and item 3 reads 329.
    return m_reporter.MsgText(332 - item);
}

void SoundMenu::chooseLevel(int item) {
    if (item < 0 || item >= LevelItems)
        return;
    const std::string name = levelName(item);
    // In What Is mode the choice is only explained: the level stays as it was and no pop-up opens.
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(333) + name);
        return;
    }
    m_sounds.SoundSupport = 3 - item;
    m_reporter.HINT(m_reporter.MsgText(334) + name);

    const std::string mask = TestMasks[static_cast<std::size_t>(item)];
    // For item 1 the mask 000001111 disables test items 2 to 6 and enables 7 to 10.
    for (std::size_t j = 0; j < TestEvents.size(); ++j)
        m_testItems[j + FirstEventItem].enabled = mask[j] == '1';
    m_checkedItem = item;

    // Trying one event shows the pop-up again; End Testing or a click outside ends the tests.
    m_testState = SoundTestState::Start;
    // Open is still set if the pop-up closes without a choice, and that ends the loop.
    // testItemChosen must therefore run before popUpAndWait returns, or the pop-up would not come
    // back.
    while (m_testState != SoundTestState::Done) {
        m_testState = SoundTestState::Open;
        m_popup.popUpAndWait();
        m_testState =
            m_testState == SoundTestState::ShowAgain ? SoundTestState::Start : SoundTestState::Done;
    }
    m_sounds.SoundEvent(SoundEv::Ok);
}

void SoundMenu::testItemChosen(int item) {
    // Set before the item is examined, so the heading and the separators play nothing and merely
    // bring the pop-up back.
    m_testState = SoundTestState::ShowAgain;
    if (item >= FirstEventItem && item < FirstEventItem + static_cast<int>(TestEvents.size()))
        m_sounds.SoundEvent(TestEvents[static_cast<std::size_t>(item - FirstEventItem)]);
    else if (item == EndTestingItem)
        m_testState = SoundTestState::EndTesting;
}

void SoundMenu::submenuOpened() {
    // Read afresh on each opening; a level outside 0 to 3 leaves no item checked.
    m_checkedItem = 3 - m_sounds.SoundSupport;
}

} // namespace grocella
