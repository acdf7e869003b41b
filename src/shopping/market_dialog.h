#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <string>

#include "catalogue/database.h"

namespace grocella {

class Database;
class Help;
class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct Settings;

// The control of the market dialog that an operation asks to have the focus.
enum class MarketFocus {
    None,
    MktList,
    TextBox,
    Next, // the control after the focused one, as with Tab
};

// The captions of the market dialog, from the message texts.
struct MarketDialogTexts {
    std::string caption;
    std::string select;
    std::string changeName;
    std::string ok;
    std::string cancel;
    std::string help;
    std::string listLabel;
    std::string nameLabel;
};

// What Ok of the market dialog takes over, as an undo puts it back.
struct MarketChoice {
    std::int16_t market = 0;
    std::array<std::string, 2> names;
    std::string shownName;
    ChangeTracking marks;

    friend bool operator==(const MarketChoice& a, const MarketChoice& b) {
        return a.market == b.market && a.names == b.names && a.shownName == b.shownName;
    }
};

// The market dialog GMarket: which of the two markets is current, and their names. The fields
// are plain texts that the dialog shows and edits; nothing reaches the program's state before
// Ok. The dialog is loaded once and only shown and hidden afterwards: each opening fills the
// fields again.
class MarketDialog {
public:
    // shownName is the market name the amounts window shows (MktName); a change of market or
    // of its name replaces it.
    MarketDialog(Catalogue& catalogue, Settings& settings, ShoppingList& list, Totals& totals,
                 Database& database, Reporter& reporter, SoundEvents& sounds, Help& help,
                 std::string& shownName);

    MarketDialogTexts texts() const;

    // Fills the fields from the markets: both names in MktList, the current market selected
    // and in TextBox, and that market the one being edited.
    void open();

    // MktList's selection moved to row (-1 for none).
    void listSelected(int row);
    // CmdSelect, or a double click on MktList: the selected market is the one being edited.
    void select();
    // TextBox got the focus: the list gives up its selection.
    void textBoxFocused();
    // CmdChgName: the name in TextBox replaces the edited market's line.
    void changeName();

    // Ok: the market being edited becomes current and the list's names the markets' names.
    // With an undo stack, what it changed is a step.
    void ok();
    // Cancel, or the dialog closed from its window menu: nothing is taken over.
    void cancel();
    // CmdHelp or F1: the dialog's help topic.
    void help();
    // CmdHelp lost the focus: MktList takes it back.
    void helpButtonLeft();

    // Whether an operation asked for the focus somewhere; asking clears the request.
    MarketFocus takeFocusRequest();

    // The markets as Ok leaves them, and putting them back for an undo or redo. Where the
    // names differ from the other choice, the change marks are put back with marksHold;
    // without it an update was written since they were taken, and the names are marked again.
    MarketChoice choice() const;
    void restore(const MarketChoice& choice, const MarketChoice& other, bool marksHold);
    const Database& database() const { return m_database; }

    // Called by Ok after the market names and the current market were taken over, for the
    // market selector to show them.
    std::function<void()> marketsTaken;

    // The fields, as the dialog's controls of the same names show them.
    std::array<std::string, 2> MktList;
    int MktListSelected = -1;
    std::string TextBox;
    int tempMkt = 0; // the market being edited, 0 or 1

private:
    void take();
    // A market renamed must reach the catalogue's file too: its load at the next start
    // brings the names it holds.
    void recordNameChange();

    Catalogue& m_catalogue;
    Settings& m_settings;
    ShoppingList& m_list;
    Totals& m_totals;
    Database& m_database;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    Help& m_help;
    std::string& m_shownName;
    MarketFocus m_focus = MarketFocus::None;
};

} // namespace grocella
