/*
 * Edits shopping-list entries one at a time through plain text fields. EditList() opens on the
 * selected entry; each move checks a changed quantity, then goes through FormPick(FP_STORE), which
 * writes the fields back if they differ from the loaded copies and loads the target entry. The
 * loaded copies, prices and quantity belong to entry EditIndex and are replaced together by
 * load(), so a store must finish with them before the next load. While prices are used, a changed
 * quantity also adjusts the running totals.
 */
#include "shopping/list_editor.h"

#include <exception>

#include "catalogue/catalogue.h"
#include "catalogue/validate.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/regional.h"
#include "platform/trim.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/pick_details.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

// The notice flags of a refused quantity: the box comes with the Exclaim sound.
constexpr int kNoticeWithSound = 128;

} // namespace

ListEditor::ListEditor(ShoppingList& list, Totals& totals, const Catalogue& catalogue,
                       const Settings& settings, const StartupLimits& limits,
                       const Regional& regional, const ProgramFlags& flags, Reporter& reporter,
                       SoundEvents& sounds)
    : m_list(list), m_totals(totals), m_catalogue(catalogue), m_settings(settings),
      m_limits(limits), m_regional(regional), m_flags(flags), m_reporter(reporter),
      m_sounds(sounds) {}

bool ListEditor::EditList() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(94));
        return false;
    }
    if (m_list.size() == 0) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(115));
        return false;
    }
    const int selected = m_list.view().selected;
    EditCount = 0;
    // Ok stores the fields, which asks for the quantity again, and then the editor closes: a
    // request left from an earlier opening would pull the focus back on the first field left.
    m_focusQtyBox = false;
    lblMktA = m_catalogue.MarketNames[0];
    lblMktB = m_catalogue.MarketNames[1];
    // With nothing selected (-1) the first entry is loaded. The list is known to have entries
    // here, so index 0 exists.
    FormPick(FP_LOAD, static_cast<std::int16_t>(selected < 0 ? 0 : selected));
    return true;
}

// Loads and stores pass through here so that an exception ends in ErrorRoutine. The caller is not
// told and carries on as after a success.
void ListEditor::FormPick(std::int16_t request, std::int16_t index) {
    try {
        switch (request) {
        case FP_LOAD:
            // Set for this request only, not when store() loads the next entry, so the end of the
            // list stays fixed while the editor is open.
            EditLast = static_cast<std::int16_t>(m_list.size() - 1);
            load(index);
            break;
        case FP_STORE:
            store(index);
            break;
        case FP_TOTALS:
            m_totals.recompute();
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        m_reporter.ErrorRoutine("FormPick", runErrorOf(error));
    }
}

void ListEditor::load(std::int16_t index) {
    EditIndex = index;
    const std::string& line = m_list.line(index);
    QtyBox = trimTrailingBlanks(pickField(line, PickField::Quantity));
    DescBox = trimTrailingBlanks(pickField(line, PickField::Description));
    CmtBox = trimTrailingBlanks(pickField(line, PickField::Comment));
    MeasBox = pickUnitName(m_catalogue, line);
    // Copied after trimming, so that store() compares like with like; against the padded fields,
    // entries would look changed without an edit.
    m_loadedQuantity = QtyBox;
    m_loadedDescription = DescBox;
    m_loadedComment = CmtBox;
    // Entries are counted from 1 for the user: index 0 with EditLast 4 reads as 1 of 5.
    StatusBox = leadingSpace(index + 1) + " of" + leadingSpace(EditLast + 1);
    // The price and aisle fields keep their old contents here, as their panel is hidden while
    // prices are off.
    if (!m_settings.PricingOn)
        return;
    m_price1 = m_totals.linePrice(line, 0);
    m_price2 = m_totals.linePrice(line, 1);
    // Kept as it stands in the line, because store() needs the old quantity to adjust the totals.
    m_pricedQuantity = pickField(line, PickField::Quantity);
    lblPriceA = currencyText(m_totals.extension(m_price1, m_pricedQuantity), m_regional,
                             m_limits.CurrDigits);
    lblPriceB = currencyText(m_totals.extension(m_price2, m_pricedQuantity), m_regional,
                             m_limits.CurrDigits);
    lblAisleA = std::to_string(pickNumber(line, PickField::Aisle1));
    lblAisleB = std::to_string(pickNumber(line, PickField::Aisle2));
}

void ListEditor::store(std::int16_t next) {
    const bool quantityChanged = QtyBox != m_loadedQuantity;
    // Stepping past an unchanged entry opens no step, sets no change flag and adds nothing to
    // EditCount.
    if (quantityChanged || DescBox != m_loadedDescription || CmtBox != m_loadedComment) {
        // Opened before the totals and the line change, and closed at the end of this block,
        // before the next entry is loaded.
        ListStepScope step(m_list, ListStepName::Edit, trimBlanks(DescBox));
        m_list.ListChanged = true;
        // Takes the totals from the old quantity to the new one at the loaded prices. It must come
        // before load(next), which overwrites all three values.
        if (quantityChanged && m_settings.PricingOn)
            m_totals.changeQuantity(m_price1, m_price2, m_pricedQuantity, QtyBox);
        // Works on a copy of the whole line, so the parts the editor cannot change, such as aisles
        // and prices, are kept.
        std::string line = m_list.line(EditIndex);
        setPickField(line, PickField::Quantity, QtyBox);
        setPickField(line, PickField::Description, DescBox);
        setPickField(line, PickField::Comment, CmtBox);
        m_list.replace(EditIndex, std::move(line));
        ++EditCount;
    }
    if (next >= 0)
        load(next);
    m_focusQtyBox = true;
}

// An untouched quantity skips the check, so an entry can be passed without a notice about a
// quantity the user did not type.
bool ListEditor::typedQuantityAccepted() {
    // A move or Ok while the typed quantity has not left its box yet gets the same check as
    // leaving it would, so that no unchecked quantity reaches the list.
    return QtyBox == m_loadedQuantity || leaveQtyBox();
}

// When the quantity is refused the editor stays on this entry, with the other edited fields still
// in their boxes and not yet stored.
void ListEditor::moveTo(std::int16_t target) {
    if (typedQuantityAccepted())
        FormPick(FP_STORE, target);
}

void ListEditor::nextEntry() {
    // Wraps at the end: with EditLast 4, entry 4 leads to 0. In a list of one entry the move
    // stores and reloads that same entry.
    moveTo(static_cast<std::int16_t>(EditIndex >= EditLast ? 0 : EditIndex + 1));
}

void ListEditor::previousEntry() {
    // The mirror case: with EditLast 4, entry 0 leads to 4.
    moveTo(static_cast<std::int16_t>(EditIndex <= 0 ? EditLast : EditIndex - 1));
}

void ListEditor::lastEntry() {
    moveTo(EditLast);
}

void ListEditor::firstEntry() {
    moveTo(0);
}

bool ListEditor::ok() {
    if (!typedQuantityAccepted())
        return false;
    // The target -1 stores without loading another entry. It runs before the message below, so
    // EditCount includes this last change.
    FormPick(FP_STORE, -1);
    m_sounds.SoundEvent(SoundEv::Ok);
    m_reporter.HINT(EditCount == 0
                        ? std::string("Editing ended with no entries changed")
                        : "Editing ended after " + std::to_string(EditCount) + " changes");
    return true;
}

// Calls no store, so the count reported covers only entries already stored by moves.
void ListEditor::cancel() {
    m_sounds.SoundEvent(SoundEv::Cancel);
    m_reporter.HINT(EditCount == 0
                        ? std::string("Editing Canceled with no entries changed")
                        : "Editing Canceled after " + std::to_string(EditCount) + " changes");
}

bool ListEditor::leaveQtyBox() {
    const ValidateContext context{m_reporter, m_limits.CurrDigits, m_limits.AmtFormat,
                                  m_regional.decimalSeparator};
    std::string formatted;
    std::string message;
    if (Validate(context, "qty", QtyBox, formatted, message)) {
        // The formatted text replaces the typed one, so it is what store() compares with the
        // loaded quantity and writes to the list.
        QtyBox = formatted;
        return true;
    }
    m_reporter.MyMsgOut(message, kNoticeWithSound);
    // Going back to the loaded text also makes the quantity count as unchanged, so a second
    // attempt to move is not refused again.
    QtyBox = m_loadedQuantity;
    m_focusQtyBox = true;
    return false;
}

bool ListEditor::tall() const {
    return m_settings.PricingOn;
}

// Reading clears the request, so one request moves the focus once.
bool ListEditor::takeQtyBoxFocus() {
    const bool requested = m_focusQtyBox;
    m_focusQtyBox = false;
    return requested;
}

} // namespace grocella
