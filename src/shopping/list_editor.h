#pragma once

#include <cstdint>
#include <string>

namespace grocella {

class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct ProgramFlags;
struct Regional;
struct Settings;
struct StartupLimits;

// The requests of FormPick besides FP_TOTALS (totals.h): load an entry into the editor, and
// store the editor into its entry.
inline constexpr std::int16_t FP_LOAD = 1;
inline constexpr std::int16_t FP_STORE = 10;

// The entry editor: one shopping-list entry at a time in fields, stepped through the list with
// Page Up and Page Down. The fields are plain texts that the dialog shows and edits; every
// operation leaves them as the dialog is to show them next.
class ListEditor {
public:
    ListEditor(ShoppingList& list, Totals& totals, const Catalogue& catalogue,
               const Settings& settings, const StartupLimits& limits, const Regional& regional,
               const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds);

    // Loads the selected entry (the first when none is selected) and starts counting the
    // entries stored. True when the editor is to be shown; false in What Is mode and for an
    // empty list, each with its message.
    bool EditList();

    // FP_LOAD: entry index into the fields. FP_STORE: the fields into entry EditIndex when
    // any has changed, then entry index into the fields when index >= 0. FP_TOTALS: both
    // totals recomputed. Any other request does nothing.
    void FormPick(std::int16_t request, std::int16_t index);

    // The moves of Page Down and Page Up (wrapping around at either end), and of Ctrl+Page
    // Down and Ctrl+Page Up (to the last and the first entry). Each stores the fields first.
    void nextEntry();
    void previousEntry();
    void lastEntry();
    void firstEntry();

    // Ok: stores the fields and reports the number of entries stored; false when a typed
    // quantity was refused and the editor stays open.
    bool ok();
    // Cancel: the fields shown are not stored; the entries stored while stepping stay.
    void cancel();

    // QtyBox loses the focus: a valid quantity is shown formatted (true); an invalid one is
    // reported in a message box, the quantity as loaded comes back and the focus returns.
    bool leaveQtyBox();

    // The editor shows its market, aisle and price panel while prices are used.
    bool tall() const;

    // Whether an operation asked for the focus on QtyBox; asking clears the request.
    bool takeQtyBoxFocus();

    // The fields, as the dialog's controls of the same names show them.
    std::string QtyBox;
    std::string MeasBox;
    std::string DescBox;
    std::string CmtBox;
    std::string StatusBox;
    std::string lblMktA;
    std::string lblMktB;
    std::string lblAisleA;
    std::string lblAisleB;
    std::string lblPriceA;
    std::string lblPriceB;

    std::int16_t EditIndex = 0; // the entry the fields show
    std::int16_t EditLast = 0;  // the last entry when the editor was opened
    std::int16_t EditCount = 0; // entries stored since the editor was opened

private:
    void load(std::int16_t index);
    void store(std::int16_t next);
    // A move to entry target, after the quantity typed (if any) passed its check.
    void moveTo(std::int16_t target);
    bool typedQuantityAccepted();

    ShoppingList& m_list;
    Totals& m_totals;
    const Catalogue& m_catalogue;
    const Settings& m_settings;
    const StartupLimits& m_limits;
    const Regional& m_regional;
    const ProgramFlags& m_flags;
    Reporter& m_reporter;
    SoundEvents& m_sounds;

    // The three editable fields as loaded, to tell what the user changed.
    std::string m_loadedQuantity;
    std::string m_loadedDescription;
    std::string m_loadedComment;
    // The entry's prices and untrimmed quantity as loaded, for the totals.
    std::int16_t m_price1 = 0;
    std::int16_t m_price2 = 0;
    std::string m_pricedQuantity;
    bool m_focusQtyBox = false;
};

} // namespace grocella
