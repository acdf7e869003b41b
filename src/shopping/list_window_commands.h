#pragma once

#include <string>
#include <vector>

#include "shopping/user_select.h"

namespace grocella {

class ListEditor;
class Picking;
class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct ProgramFlags;
struct Regional;
struct Settings;
struct StartupLimits;

// The entries of the shopping-list window's command list.
namespace PickCommand {
inline constexpr int Title = 0;
inline constexpr int Remove = 1;
inline constexpr int Edit = 2;
inline constexpr int Sort = 3;
} // namespace PickCommand

// What the shopping-list window does: its command list (remove, edit, sort), the user's choice
// of a line, the entry's details on the hint line while the mouse button is held on the list,
// and the key trace. The calls that may open the entry editor return true when the editor
// is to be shown (its fields are then loaded).
class ListWindowCommands {
public:
    ListWindowCommands(ShoppingList& list, Totals& totals, Picking& picking, ListEditor& editor,
                       const Catalogue& catalogue, const Settings& settings,
                       const StartupLimits& limits, const Regional& regional,
                       const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds);

    // The command list's entries, by PickCommand.
    std::vector<std::string> commandEntries() const;
    // The entry the command list shows: the one browsed to, entry 0 after a command ran.
    int shownCommand() const { return m_shownCommand; }

    // The command list got the focus.
    void commandListEntered();
    // A key was pressed on the command list; Enter runs the command shown at once.
    bool commandListKey(bool enter);
    // The command list's selection changed to entry; it runs only as the user's choice.
    bool commandChosen(int entry);

    // The user made row the selected line of the list.
    void lineChosen(int row);
    // The mouse button pressed and released on the list: the selected entry's details are
    // shown on the hint line meanwhile.
    void mousePressed();
    void mouseReleased();
    // A click on an entry: in What Is mode, the list's description.
    void clicked();
    bool doubleClicked();

private:
    // The hint text of the mouse-press details of the entry at index.
    std::string entryDetails(int index) const;
    bool runCommand(int entry);
    void removeSelected();

    ShoppingList& m_list;
    Totals& m_totals;
    Picking& m_picking;
    ListEditor& m_editor;
    const Catalogue& m_catalogue;
    const Settings& m_settings;
    const StartupLimits& m_limits;
    const Regional& m_regional;
    const ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    UserSelectRule m_userSelect;
    int m_shownCommand = PickCommand::Title;
    bool m_detailsShown = false;
};

} // namespace grocella
