#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shopping/command_list.h"

namespace grocella {

class CatalogueObserver;
class Maintenance;
class Picking;
class Reporter;
class ShoppingList;
class SoundEvents;
struct Catalogue;
struct ProgramFlags;
struct Settings;

// The items window's logic: its command list (add, change, delete, find, cut, copy), the
// paste that ends a cut or copy, picking by double click, and the details of the line under
// the mouse on the hint line. The window forwards its widgets' events here; the selected and
// top lines live in the catalogue, and their changes go out through the observer.
class ItemsWindowCommands {
public:
    // The entries of the command list ComboItems.
    enum Command { Title = 0, Add, Change, Delete, Find, Cut, Copy };

    ItemsWindowCommands(Catalogue& catalogue, Maintenance& maintenance, Picking& picking,
                        ShoppingList& list, const Settings& settings, const ProgramFlags& flags,
                        Reporter& reporter, SoundEvents& sounds);

    void setObserver(CatalogueObserver* observer) { m_observer = observer; }

    // The texts of the command list, entry 0 first.
    std::vector<std::string> commandTexts() const;
    CommandList& commands() { return m_commands; }
    // Runs command k (What Is mode: only its description).
    void runCommand(int k);

    // A cut or copy waits for its paste: the list shows reversed colours and has the focus.
    bool markPending() const { return m_markPending; }
    // The catalogue was rebuilt (a load, a recovery, an import): the marked entry is gone, and
    // with it the pending mark.
    void catalogueReset() { m_markPending = false; }
    // Another window is about to change the catalogue's lines: a cut or copy waiting for its
    // paste ends (245), since the entry it marked may move.
    void cancelMark();

    // The user made row the list's selected line (-1 for none).
    void listSelected(int row);
    void listClicked();
    void listDoubleClicked();
    void listEnter();
    // The mouse button went down on the list (after the selection followed it) and came up.
    void listPressed();
    void listReleased();
    // The window was resized (not while minimised or before start-up has finished).
    void resized();

private:
    void mark(int k);
    void paste();
    std::string itemDetails(int i) const;
    std::string priceText(std::int16_t price) const;
    void showTopAndSelect(int i);

    Catalogue& m_catalogue;
    Maintenance& m_maintenance;
    Picking& m_picking;
    const Settings& m_settings;
    const ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    CatalogueObserver* m_observer = nullptr;
    CommandList m_commands;
    bool m_markPending = false;
    bool m_asideShown = false; // the mouse-press details are on the hint line
    int m_resizes = 0;
};

} // namespace grocella
