#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace grocella {

class BusyPointer;
class CatalogueObserver;
class Clock;
class InputBox;
class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct Settings;
struct ProgramFlags;

// The modes of PickItem: without a comment, asking for one (and remembering that choice), and
// asking only while the remembered choice holds.
inline constexpr int PICK_PLAIN = 0;
inline constexpr int PICK_COMMENT = 1;
inline constexpr int PICK_REMEMBERED = 2;

// The modes of FindItem.
inline constexpr int FIND_FIRST = 0;
inline constexpr int FIND_NEXT = 1;

// The word that, typed as a search text, opens the Development and Debug menus, unless the
// installation sets its own.
inline constexpr std::string_view DefaultAccessWord = "BRIXOLANDUK";

// The operations on the shopping list as a whole: picking the item selected in the items
// window, sorting the list into the current market's aisle order, and finding an item in the
// items window by part of its description.
class Picking {
public:
    Picking(Catalogue& catalogue, ShoppingList& list, Totals& totals, const Settings& settings,
            ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds, InputBox& input,
            BusyPointer& pointer, const Clock& clock);

    // The items window follows its selection through this.
    void setCatalogueObserver(CatalogueObserver* observer) { m_observer = observer; }
    // The main window shows its Development and Debug menus (DevelopMode and DebugMode are set).
    std::function<void()> developerMenusOpened;
    // The installation's access word; compared without regard to letter case, empty for none.
    void setAccessWord(std::string word);

    void PickItem(int mode);
    void SortPicks();
    void FindItem(int mode);

private:
    void pickItem(int mode);
    void sortPicks();
    void findItem(int mode);
    bool isAccessWord(const std::string& upperText) const;
    void openDeveloperMenus();
    // The first items-window line from first to last whose text contains upperText; -1 if none.
    int searchItems(const std::string& upperText, int first, int last) const;
    std::string itemsLine(int index) const;
    void selectItem(int index);
    // Each procedure's error handler: the report, and the procedure ends.
    void reportFailure(const char* procedureName, const std::exception& error);

    Catalogue& m_catalogue;
    ShoppingList& m_list;
    Totals& m_totals;
    const Settings& m_settings;
    ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    InputBox& m_input;
    BusyPointer& m_pointer;
    const Clock& m_clock;
    CatalogueObserver* m_observer = nullptr;
    std::string m_accessWord;
};

} // namespace grocella
