#pragma once

#include <string>
#include <vector>

#include "shopping/user_select.h"

namespace grocella {

class InputBox;
class Picking;
class Reporter;
class ShoppingList;
class SoundEvents;
struct Catalogue;
struct ProgramFlags;
struct Regional;
struct Settings;
struct StartupLimits;

// The amounts window: the quantity list from which the user chooses the quantity of the next
// pick (CurAmount), the two pick buttons, and the labels of the current quantity, the total and
// the market.
class AmountsList {
public:
    AmountsList(ShoppingList& list, Picking& picking, const Catalogue& catalogue,
                const Settings& settings, const StartupLimits& limits, const Regional& regional,
                const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds,
                InputBox& input);

    // Builds the quantity list in AmtFormat: entry 0 asks for another quantity, then 1 to 10,
    // then .25, .50 and .75 as far as the format shows them. Entry 1 becomes CurAmount.
    void fill();
    const std::vector<std::string>& entries() const { return m_entries; }
    int selected() const { return m_selected; }

    // The mouse button pressed on the list: the next change of selection is the user's choice.
    void mousePressed();
    // A key pressed on the list: Enter chooses the selected entry at once, any other key
    // only browses.
    void keyPressed(bool enter);
    // The list's selection moved to row (or the selected row was clicked again).
    void selectionChanged(int row);

    // The buttons "&Pick" (0) and "&Comment" (1).
    void pickClicked(int button);

    // The labels' texts.
    std::string amountText() const;
    // Whether the window's own total label shows: while prices are used and the button bar,
    // whose cost label shows the total, is hidden.
    bool totalShown() const;
    std::string totalText() const;
    std::string totalTip() const;
    std::string marketName() const;

private:
    void choose();
    void askForQuantity();
    bool listed(const std::string& quantity) const;
    // hundredths / 100 in AmtFormat, with the regional decimal separator.
    std::string formatted(int hundredths) const;

    ShoppingList& m_list;
    Picking& m_picking;
    const Catalogue& m_catalogue;
    const Settings& m_settings;
    const StartupLimits& m_limits;
    const Regional& m_regional;
    const ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    InputBox& m_input;
    UserSelectRule m_userSelect;
    std::vector<std::string> m_entries;
    int m_selected = -1;
};

} // namespace grocella
