#pragma once

#include <string>
#include <vector>

#include "shopping/command_list.h"

namespace grocella {

class CatalogueObserver;
class Maintenance;
class Reporter;
class ShoppingList;
class SoundEvents;
struct Catalogue;
struct ProgramFlags;

// The types window's logic: its command list (add, change, delete, sort, move), the choice of
// the place a moved type goes to, scrolling the items window to a chosen type, and the details
// of the type under the mouse on the hint line. The window forwards its widgets' events here;
// the selected and top lines live in the catalogue, and their changes go out through the
// observer.
class TypesWindowCommands {
public:
    // The entries of the command list ComboTypes.
    enum Command { Title = 0, Add, Change, Delete, Sort, Move };

    TypesWindowCommands(Catalogue& catalogue, Maintenance& maintenance, ShoppingList& list,
                        const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds);

    void setObserver(CatalogueObserver* observer) { m_observer = observer; }
    // Called before a command of this window changes the catalogue.
    std::function<void()> changingCatalogue;

    // The texts of the command list, entry 0 first.
    std::vector<std::string> commandTexts() const;
    CommandList& commands() { return m_commands; }
    // The command list's selection moved to entry k: the trace line, then the choice rule.
    // Returns the entry the list shows next.
    int commandChanged(int k);
    // Runs command k (What Is mode: only its description).
    void runCommand(int k);

    // A move waits for the place to go to: the list shows reversed colours and has the focus.
    bool movePending() const { return m_movePending; }
    // The catalogue was rebuilt: the type being moved is gone, and with it the pending move.
    void catalogueReset() { m_movePending = false; }

    // The user made row the list's selected line (-1 for none).
    void listSelected(int row);
    void listClicked();
    void listEnter();
    // The mouse button went down on the list (after the selection followed it) and came up.
    void listPressed();
    void listReleased();

private:
    void chooseTarget();
    // Where the moved type goes for target line 0: -1 at the top, 0 after the first type;
    // false when the user abandons the move.
    bool askTopPlace(int& target);
    std::string typeDescription(int t) const;

    Catalogue& m_catalogue;
    Maintenance& m_maintenance;
    const ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    CatalogueObserver* m_observer = nullptr;
    CommandList m_commands;
    bool m_movePending = false;
    int m_moving = -1;         // the type that is being moved
    bool m_asideShown = false; // the mouse-press details are on the hint line
};

} // namespace grocella
