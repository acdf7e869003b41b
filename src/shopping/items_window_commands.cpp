/*
 * Turns the items window's events into catalogue work. A chosen entry of the command list reaches
 * runCommand(), which explains it in What Is mode, searches, marks a line for a cut or copy, or
 * hands an add, change or delete to Maintenance with CurItem set first. A cut or copy takes two
 * steps: mark() sets m_markPending, and a later Enter or mouse release on the list calls paste().
 * The selected and top lines are kept in the catalogue's itemsView, and the observer, if one is
 * set, is told after they change.
 */
#include "shopping/items_window_commands.h"

#include <array>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/maintenance.h"
#include "catalogue/validate.h"
#include "platform/number_format.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/picking.h"
#include "catalogue/price_text.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

// What Is descriptions of the commands 1 .. 6, and the requests of add, change and delete.
constexpr std::array<int, 7> kDescriptions = {0, 222, 224, 228, 97, 229, 225};
// Indexed by the command number, so entry 0 only fills the title's place. Find, Cut and Copy leave
// runCommand() before this table is read.
constexpr std::array<std::int16_t, 4> kRequests = {0, REQ_ADD, REQ_CHANGE, REQ_DELETE};

// A notice with the exclamation sound first.
constexpr int kNoticeWithSound = 128;

} // namespace

// The command list shares the shopping list's UserSelect flag by reference, and its callback holds
// this object's address, so the object must stay where it was built.
ItemsWindowCommands::ItemsWindowCommands(Catalogue& catalogue, Maintenance& maintenance,
                                         Picking& picking, ShoppingList& list,
                                         const Settings& settings, const ProgramFlags& flags,
                                         Reporter& reporter, SoundEvents& sounds)
    : m_catalogue(catalogue), m_maintenance(maintenance), m_picking(picking), m_settings(settings),
      m_flags(flags), m_reporter(reporter), m_sounds(sounds),
      m_commands(list.UserSelect, [this](int k) { runCommand(k); }) {}

std::vector<std::string> ItemsWindowCommands::commandTexts() const {
    const Reporter& r = m_reporter;
    // The order must follow the Command enum, because the index of the chosen text comes back as k
    // in runCommand().
    return {r.MsgText(237), r.MsgText(214), r.MsgText(219), r.MsgText(233),
            r.MsgText(109), r.MsgText(238), "COPY"};
}

// Without a pending mark nothing happens, not even a hint, so callers need not ask first.
void ItemsWindowCommands::cancelMark() {
    if (!m_markPending)
        return;
    m_markPending = false;
    m_reporter.HINT(m_reporter.MsgText(245));
}

void ItemsWindowCommands::runCommand(int k) {
    if (k < Add || k > Copy)
        return;
    Reporter& reporter = m_reporter;
    // Comes before everything else, so asking about a command neither cancels a pending mark nor
    // needs a selected line.
    if (m_flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(kDescriptions[static_cast<std::size_t>(k)]));
        return;
    }
    // Find is handled ahead of the mark check, so the user can search for the place to paste while
    // a cut or copy waits.
    if (k == Find) {
        m_picking.FindItem(FIND_FIRST);
        return;
    }
    // Any other command only cancels a cut or copy that waits for its paste.
    if (m_markPending) {
        // The command itself is dropped: with a cut pending, choosing Delete only ends the cut,
        // and Delete must be chosen again to run.
        cancelMark();
        return;
    }
    if (m_catalogue.SingleListMode) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(218));
        return;
    }
    // Add needs a selected line too, since every request from here on works with CurItem.
    if (m_catalogue.itemsView.selected < 0) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(242));
        return;
    }
    m_catalogue.CurItem = static_cast<std::int16_t>(m_catalogue.itemsView.selected);
    if (k == Cut || k == Copy) {
        mark(k);
        return;
    }
    std::string message;
    // Only Add, Change and Delete get this far, so k is 1 to 3 and inside the table.
    m_maintenance.FormItem(kRequests[static_cast<std::size_t>(k)], message);
    reporter.HINT(message);
}

void ItemsWindowCommands::mark(int k) {
    // Stays set until the paste, where paste() reads it to tell a move from a copy.
    m_maintenance.PendingMode = k == Cut ? MODE_MOVE : MODE_COPY;
    std::string message;
    m_maintenance.FormItem(REQ_MARK, message);
    // A line without a type (a header or the end line) cannot be marked.
    m_markPending = m_catalogue.CurType >= 0;
    m_reporter.HINT(message);
}

void ItemsWindowCommands::paste() {
    const int i = m_catalogue.itemsView.selected;
    if (i < 0)
        return;
    if (i == m_maintenance.MarkedItem && m_maintenance.PendingMode == MODE_MOVE) {
        m_reporter.MyMsgOut(m_reporter.MsgText(248), kNoticeWithSound);
        return;
    }
    m_markPending = false;
    m_catalogue.CurItem = static_cast<std::int16_t>(i);
    std::string message;
    m_maintenance.FormItem(REQ_PASTE, message);
    m_reporter.HINT(message);
}

void ItemsWindowCommands::listSelected(int row) {
    // Stops an echo: if the observer makes the widget select the row and that event comes back
    // here, the row already matches and is not sent out again.
    if (row == m_catalogue.itemsView.selected)
        return;
    m_catalogue.itemsView.selected = row;
    if (m_observer)
        m_observer->itemsSelectionChanged(row);
}

void ItemsWindowCommands::listClicked() {
    if (m_flags.WhatIsMode)
        m_reporter.HINT(m_reporter.MsgText(212));
}

void ItemsWindowCommands::listDoubleClicked() {
    m_picking.PickItem(PICK_REMEMBERED);
}

void ItemsWindowCommands::listEnter() {
    if (m_flags.WhatIsMode)
        m_reporter.HINT(m_reporter.MsgText(251));
    else if (m_markPending)
        paste();
}

void ItemsWindowCommands::listPressed() {
    const int i = m_catalogue.itemsView.selected;
    // LastItem is itself a valid index; a selection beyond it is ignored before Items.at() could
    // throw.
    if (m_flags.WhatIsMode || i < 0 || i > m_catalogue.LastItem)
        return;
    const ItemRec& entry = m_catalogue.Items.at(static_cast<std::size_t>(i));
    std::string details;
    if (entry.kind == ItemKind::Item) {
        details = itemDetails(i);
    } else {
        details = itemsWindowLine(m_catalogue, i, m_reporter.MsgText(85), m_reporter.MsgText(86));
        // A line that is not an item, such as a header, is also scrolled to the top of the window.
        showTopAndSelect(i);
    }
    m_reporter.showHintAside(" " + details);
    m_asideShown = true;
}

void ItemsWindowCommands::listReleased() {
    if (m_flags.WhatIsMode)
        return;
    // The old hint is put back before any paste, so that the paste's own message is the one left
    // on the hint line. A press that showed no details leaves nothing to restore.
    if (m_asideShown)
        m_reporter.restoreHint();
    m_asideShown = false;
    if (m_markPending)
        paste();
}

void ItemsWindowCommands::resized() {
    ++m_resizes;
    if (m_flags.TraceLevel1)
        m_reporter.HINT("Items Resizing, #" + leadingSpace(m_resizes));
}

std::string ItemsWindowCommands::itemDetails(int i) const {
    const Catalogue& catalogue = m_catalogue;
    const Reporter& reporter = m_reporter;
    const ItemRec& item = catalogue.Items.at(static_cast<std::size_t>(i));
    std::string unit;
    // A unit number outside the table gives a blank unit instead of an exception: with 5 units,
    // both -1 and 5 show none.
    if (item.unit >= 0 && item.unit < static_cast<int>(catalogue.Units.size()))
        unit = catalogue.Units[static_cast<std::size_t>(item.unit)].trimmed();
    std::string details = item.description.trimmed() + " " + unit + reporter.MsgText(207) +
                          leadingSpace(item.aislea) + reporter.MsgText(205) +
                          leadingSpace(item.aisleb);
    if (catalogue.SingleListMode)
        details += " " + std::string(item.abbreviation.raw());
    if (m_settings.PricingOn)
        details += reporter.MsgText(209) + priceText(item.price) + reporter.MsgText(204) +
                   priceText(item.price2);
    return details;
}

// Works in two steps: PRICEPROC turns the stored number into text, then Validate brings that text
// into the display form of a price. Its note and the amount are not used.
std::string ItemsWindowCommands::priceText(std::int16_t price) const {
    std::string text;
    Amount unused = 0;
    PRICEPROC(m_maintenance.pricing(), PP_TOTEXT, price, text, 6, {}, unused);
    std::string formatted;
    std::string note;
    Validate(m_maintenance.validation(), "price", text, formatted, note);
    return formatted;
}

void ItemsWindowCommands::showTopAndSelect(int i) {
    // Each value is stored before its observer call, so a selection event coming back through
    // listSelected() finds the row already set.
    m_catalogue.itemsView.top = i;
    if (m_observer)
        m_observer->itemsTopChanged(i);
    m_catalogue.itemsView.selected = i;
    if (m_observer)
        m_observer->itemsSelectionChanged(i);
}

} // namespace grocella
