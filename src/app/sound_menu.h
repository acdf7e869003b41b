#pragma once

#include <array>
#include <string>

namespace grocella {

class Reporter;
class SoundEvents;
struct ProgramFlags;

// The modal pop-up of sound tests. While it is open the window calls
// SoundMenu::testItemChosen for the item the user picks; a click outside closes it
// without a choice.
class SoundTestPopup {
public:
    virtual ~SoundTestPopup() = default;
    // Shows SoundTestM over the main window and returns when it closes.
    virtual void popUpAndWait() = 0;
};

// The states of the test loop.
namespace SoundTestState {
inline constexpr int Done = 0;
inline constexpr int Start = -1;
inline constexpr int Open = 1;
inline constexpr int ShowAgain = 2;
inline constexpr int EndTesting = 3;
} // namespace SoundTestState

struct SoundTestItem {
    std::string caption; // empty for a separator
    bool enabled = true;
};

// The "Sound Support" submenu of the View menu and its pop-up of sound tests.
class SoundMenu {
public:
    static constexpr int LevelItems = 4; // ViewSound(0..3): Full, System Sounds, Click, Beep
    static constexpr int TestItems = 13; // SoundTestCmd(0..12)
    static constexpr int EndTestingItem = 12;

    SoundMenu(SoundEvents& sounds, Reporter& reporter, const ProgramFlags& flags,
              SoundTestPopup& popup);

    // The user chose ViewSound(item).
    void chooseLevel(int item);
    // The user chose SoundTestCmd(item) in the open pop-up.
    void testItemChosen(int item);
    // The submenu is about to show: check the item of the current level.
    void submenuOpened();

    bool levelChecked(int item) const { return item == m_checkedItem; }
    // Without wave output the two wave-based levels cannot be chosen.
    bool levelEnabled(int item) const;
    // The text of the level's name as messages show it.
    std::string levelName(int item) const;

    const std::array<SoundTestItem, TestItems>& testItems() const { return m_testItems; }
    int testState() const { return m_testState; }

private:
    SoundEvents& m_sounds;
    Reporter& m_reporter;
    const ProgramFlags& m_flags;
    SoundTestPopup& m_popup;
    int m_checkedItem = -1;
    int m_testState = SoundTestState::Done;
    std::array<SoundTestItem, TestItems> m_testItems;
};

} // namespace grocella
