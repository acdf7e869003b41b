/*
 * Carries out the commands on catalogue entries and the list surgery behind them. FormItem guards
 * formItem, which finds the type of the current entry, loads WorkItem and WorkType, and then opens
 * the dialog, marks, deletes or pastes. Table changes go through MaintItem, which works from
 * CurItem, CurType, WorkItem and WorkType, so callers set these first. The edit is recorded while
 * the old entry is still in place; then the entries are shifted and the first and last indexes of
 * the types corrected.
 */
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/regional.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

void Maintenance::FormItem(std::int16_t request, std::string& message) {
    try {
        formItem(request, message);
    } catch (const std::exception& failure) {
        commandFailed(176, MsgFlags::Ok, failure);
    }
}

void Maintenance::formItem(std::int16_t request, std::string& message) {
    Catalogue& catalogue = m_catalogue;
    message.clear();
    DlgCount = 0;
    WorkItem = item(catalogue.CurItem);
    // -2 means still searching and -1 refused, so the check for message 193 below does not replace
    // the text of a refusal already given.
    catalogue.CurType = -2;

    // The type of the entry: an item's own type, or for a type header line the type whose
    // first item the new entry will become.
    if (WorkItem.kind == ItemKind::Item) {
        // With ranges 11..14 and 16..18, entry 17 gives the second type. A type without items has
        // last 0, so it matches no entry above 0.
        for (int t = 0; t <= catalogue.LastType && catalogue.CurType == -2; ++t)
            if (type(t).first <= catalogue.CurItem && catalogue.CurItem <= type(t).last)
                catalogue.CurType = static_cast<std::int16_t>(t);
    } else if (WorkItem.kind == ItemKind::TypeHeader &&
               (request == REQ_ADD || request == REQ_PASTE)) {
        // The header line stands at first - 1, also for a type without items, whose first keeps
        // the place its first item will take.
        for (int t = 0; t <= catalogue.LastType && catalogue.CurType == -2; ++t)
            if (type(t).first - 1 == catalogue.CurItem)
                catalogue.CurType = static_cast<std::int16_t>(t);
    } else {
        refuse(message, m_reporter.MsgText(WorkItem.kind == ItemKind::TypeHeader ? 200 : 201));
        catalogue.CurType = -1;
    }
    if (catalogue.CurType == -2)
        refuse(message, m_reporter.MsgText(193));
    if (catalogue.CurType < 0)
        return;
    WorkType = type(catalogue.CurType);

    const std::string name = WorkItem.description.trimmed();
    switch (request) {
    case REQ_ADD:
        // insertEntry writes one slot past LastItem, so a full table is refused before the dialog
        // opens.
        if (catalogue.LastItem >= catalogue.MaxItems) {
            refuse(message, m_reporter.MsgText(187));
            return;
        }
        DlgMode = MI_ADD;
        WorkItem.abbreviation = WorkType.abbreviation;
        ++catalogue.CurItem;
        prepareItemDialog(request, message);
        break;
    case REQ_CHANGE:
        DlgMode = MI_CHANGE;
        prepareItemDialog(request, message);
        break;
    case REQ_DELETE:
        if (m_reporter.MyMsgBox(m_reporter.MsgText(127) + "\r\n" + m_reporter.MsgText(128) + name +
                                    "?",
                                MsgFlags::YesNo) == MsgAnswer::Yes) {
            message = m_reporter.MsgText(170) + name;
            // Opened before MaintItem so that the removal happens within the step.
            const CatalogueStepScope step(*this, CatalogueStepName::DeleteItem, name);
            MaintItem(MI_DELETE);
        } else {
            message = m_reporter.MsgText(171);
        }
        break;
    case REQ_MARK:
        MarkedItem = catalogue.CurItem;
        MarkedType = catalogue.CurType;
        message = m_reporter.MsgText(PendingMode == MODE_COPY ? 165 : 166) + name + "'";
        break;
    case REQ_PASTE:
        pasteItem(message);
        break;
    default:
        devLog("Bad Call to  FormItem");
        break;
    }
}

// Formats the price at fixed width, then lets Validate bring it into the form the box shows. With
// CurrDigits 2, 125 passes through as "001.25". PP_TOTEXT leaves the amount argument alone.
std::string Maintenance::priceBoxText(std::int16_t price) {
    std::string text;
    Amount unused = 0;
    PRICEPROC(pricing(), PP_TOTEXT, price, text, 6, {}, unused);
    std::string formatted;
    std::string note;
    Validate(validation(), "price", text, formatted, note);
    return formatted;
}

// CurItem must already be the place of the entry, for the status shows its position within the
// type: with first 11 and CurItem 15 that is 5.
void Maintenance::prepareItemDialog(std::int16_t request, std::string& message) {
    const Catalogue& catalogue = m_catalogue;
    // UnitXlate searches unitBox, so the box is refilled before the unit is looked up.
    fillUnitBox();
    ItemDialogFields fields;
    fields.DlgMode = DlgMode;
    fields.status = WorkType.description.trimmed() + m_reporter.MsgText(126) +
                    leadingSpace(catalogue.CurItem - WorkType.first + 1);
    std::string note;
    if (request == REQ_ADD) {
        fields.caption = m_reporter.MsgText(142);
        fields.description = " ";
        fields.unitLine = 1;
        fields.aislea = std::to_string(WorkType.aislea);
        fields.aisleb = std::to_string(WorkType.aisleb);
        // The default price of one, written the way the user's prices are.
        const std::string one = std::string("1") + m_regional.decimalSeparator + "00";
        Validate(validation(), "price", one, fields.price, note);
        fields.price2 = " ";
        fields.helpContext = 514;
    } else {
        fields.caption = m_reporter.MsgText(163);
        fields.description = WorkItem.description.trimmed();
        fields.unitLine = UnitXlate(1, WorkItem.unit);
        fields.aislea = std::to_string(WorkItem.aislea);
        fields.aisleb = std::to_string(WorkItem.aisleb);
        fields.price = priceBoxText(WorkItem.price);
        fields.price2 = priceBoxText(WorkItem.price2);
        fields.helpContext = 524;
    }
    if (m_dialogs)
        message = m_dialogs->showItemDialog(fields);
}

// Puts the marked entry behind the current one. Both halves of a move run inside one step, and a
// PendingMode other than MODE_MOVE counts as a copy.
void Maintenance::pasteItem(std::string& message) {
    Catalogue& catalogue = m_catalogue;
    const bool move = PendingMode == MODE_MOVE;
    // A move takes the entry out before it goes in again, so only a copy needs room.
    if (!move && catalogue.LastItem >= catalogue.MaxItems) {
        m_sounds.beepShort();
        message = "No More Room for Item Records. Run Setup";
        return;
    }
    // A copy of the record, not a reference, because the shifts below can put another entry into
    // this slot.
    const ItemRec marked = item(MarkedItem);
    const std::string tail = marked.description.trimmed() + m_reporter.MsgText(131) +
                             item(catalogue.CurItem).description.trimmed() + "'";
    message = m_reporter.MsgText(move ? 185 : 169) + tail;
    // Kept because the removal needs CurType to be the marked entry's type.
    const std::int16_t targetType = catalogue.CurType;
    std::int16_t at = static_cast<std::int16_t>(catalogue.CurItem + 1); // after the current entry

    // Pasted right after the entry before it, the cut entry stays as it was.
    if (move && at == MarkedItem)
        return;
    const CatalogueStepScope step(*this,
                                  move ? CatalogueStepName::Move : CatalogueStepName::CopyItem,
                                  marked.description.trimmed());
    if (move) {
        catalogue.CurItem = MarkedItem;
        catalogue.CurType = MarkedType;
        WorkItem = marked;
        // The removal rewrites the marked entry's own type record, whose last item changes.
        WorkType = type(MarkedType);
        MaintItem(MI_DELETE);
        // Removing an entry ahead of the target pulls the target up. Marked 5 and current 9 give
        // at 10; after the removal the entry from 9 is at 8, and at becomes 9, still right behind
        // it.
        if (MarkedItem < at)
            --at;
        catalogue.CurType = targetType;
    }
    catalogue.CurItem = at;
    WorkItem = marked;
    // Read after the removal, which may have moved this type: one that began at 20 begins at 19
    // once entry 5 is gone.
    WorkType = type(targetType);
    MaintItem(MI_ADD); // the entry takes the target type's abbreviation
    if (move)
        MarkedItem = at;
    else if (at < MarkedItem)
        ++MarkedItem; // the remembered entry moved down
}

void Maintenance::noteItemEdit(std::int16_t request) {
    if (!m_recording) {
        forgetSteps();
        return;
    }
    const std::int16_t at = m_catalogue.CurItem;
    switch (request) {
    case MI_CHANGE:
        m_recording->push_back(ItemEdit::Changed{at, item(at), WorkItem});
        break;
    case MI_ADD:
    case MI_INSERT:
        // Added, the entry takes its type's abbreviation, as insertEntry gives it.
        m_recording->push_back(ItemEdit::Inserted{at, {}});
        break;
    case MI_DELETE:
        m_recording->push_back(ItemEdit::Removed{at, item(at)});
        break;
    default:
        break;
    }
}

// Edits made during a replay leave the stack intact; clearing it then would drop the steps being
// replayed.
void Maintenance::forgetSteps() {
    if (m_undo && !m_undo->replaying())
        m_undo->clear();
}

void Maintenance::MaintItem(std::int16_t request) {
    Catalogue& catalogue = m_catalogue;
    noteItemEdit(request);
    switch (request) {
    case MI_CHANGE:
        item(catalogue.CurItem) = WorkItem;
        itemsLineChanged(catalogue.CurItem);
        selectItemsLine(catalogue.CurItem);
        m_database.Changes("I", catalogue.CurItem);
        break;
    case MI_ADD:
    case MI_INSERT:
        insertEntry(request);
        break;
    case MI_DELETE:
        removeEntry();
        break;
    default:
        devLog("Bad Call to MaintItem");
        break;
    }
}

// Opens a slot at CurItem. MI_ADD stores an item and grows its type; MI_INSERT stores WorkItem
// with its kind as given and leaves the record at CurType alone. The table must reach index
// LastItem + 1, or at() throws.
void Maintenance::insertEntry(std::int16_t request) {
    Catalogue& catalogue = m_catalogue;
    const std::int16_t at = catalogue.CurItem;
    int threshold = at;
    if (request == MI_ADD) {
        WorkItem.kind = ItemKind::Item;
        WorkItem.abbreviation = WorkType.abbreviation;
    } else {
        // With at 20, a later type whose first is 20 has its header at 19, before the new line,
        // and stays; one with first 21 moves to 22.
        threshold = at + 1;
    }
    m_database.Changes("I", at);
    m_database.Changes("I", static_cast<std::int16_t>(WorkType.first - 1));

    // Runs from the end backwards, so that an entry is copied before its slot is overwritten.
    for (int i = catalogue.LastItem; i >= at; --i)
        item(i + 1) = item(i);
    item(at) = WorkItem;
    for (int t = catalogue.CurType + 1; t <= catalogue.LastType; ++t) {
        TypeRec& later = type(t);
        if (later.first >= threshold)
            ++later.first;
        if (later.last >= threshold)
            ++later.last;
    }
    if (request == MI_ADD) {
        TypeRec& own = type(catalogue.CurType);
        // The first item sets both ends. Otherwise last alone grows, even for an item placed at
        // first: 11..14 with a new entry at 11 becomes 11..15.
        if (own.last == 0) {
            own.first = at;
            own.last = at;
        } else {
            ++own.last;
        }
        WorkType = own;
        devLog("Added Item" + leadingSpace(at) + ", " + std::string(WorkItem.description.raw()) +
               " " + std::string(WorkItem.abbreviation.raw()));
        devLog("...to Type rcd" + leadingSpace(catalogue.CurType));
    }

    ++catalogue.LastItem;
    m_database.Changes("I", catalogue.LastItem);
    // The markets and units sit after the end of the list and move with it.
    m_database.Changes("U", catalogue.LastItem);
    ++m_state.header.items;
    // Completes the edit that noteItemEdit pushed; std::get throws if the last recorded edit is
    // not an Inserted one.
    if (m_recording)
        std::get<ItemEdit::Inserted>(m_recording->back()).entry = item(at);
    itemsLineInserted(at);
    selectItemsLine(at);
}

void Maintenance::removeEntry() {
    Catalogue& catalogue = m_catalogue;
    const std::int16_t at = catalogue.CurItem;
    m_database.Changes("I", at);
    m_database.Changes("I", static_cast<std::int16_t>(WorkType.first - 1));

    // Runs front to back, so that an entry is read before its slot is overwritten. The old last
    // slot keeps its content but falls outside LastItem.
    for (int i = at; i < catalogue.LastItem; ++i)
        item(i) = item(i + 1);
    // When 11 is removed, its own type 11..14 becomes 11..13, while 11..11 gets last 0 and keeps
    // first 11. A later type 16..18 becomes 15..17, and a later one without items moves its first
    // from 20 to 19.
    for (int t = catalogue.CurType; t <= catalogue.LastType; ++t) {
        TypeRec& entry = type(t);
        if (entry.last >= at) {
            if (entry.first <= at) {
                // The entry's own type.
                entry.last =
                    entry.first == entry.last ? 0 : static_cast<std::int16_t>(entry.last - 1);
            } else {
                --entry.first;
                if (entry.last != 0)
                    --entry.last;
            }
        } else if (entry.last == 0 && entry.first >= at) {
            --entry.first; // a later type without items
        }
    }

    --m_state.header.items;
    --catalogue.LastItem;
    m_database.Changes("I", catalogue.LastItem);
    m_database.Changes("U", catalogue.LastItem);
    devLog("Deleted Item #" + leadingSpace(at) + ", " + std::string(WorkItem.description.raw()));
    itemsLineRemoved(at);
}

} // namespace grocella
