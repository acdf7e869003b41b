/*
 * Turns the item selected in the items window into a line at the end of the shopping list.
 * PickItem is the outer call and passes exceptions from pickItem to the reporter. pickItem makes
 * its checks and asks about a duplicate before it opens an undo step, then settles the comment,
 * and only after that appends the line and updates the totals.
 */
#include "shopping/picking.h"

#include "catalogue/catalogue.h"
#include "platform/prompts.h"
#include "platform/trim.h"
#include "report/input_get.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

std::string lineOfItem(const ItemRec& item, const std::string& quantity) {
    return buildPickLine({quantity, std::string(item.description.raw()), "", item.unit, item.aislea,
                          item.price, item.aisleb, item.price2});
}

// An entry for the same item: the same description and market-1 aisle, letter case counting.
bool isSameItem(const std::string& entry, const std::string& candidate) {
    // Quantity, comment, prices and the market-2 aisle are not compared, so an entry still matches
    // after its price has changed in the catalogue.
    return pickField(entry, PickField::Description) ==
               pickField(candidate, PickField::Description) &&
           pickField(entry, PickField::Aisle1) == pickField(candidate, PickField::Aisle1);
}

} // namespace

Picking::Picking(Catalogue& catalogue, ShoppingList& list, Totals& totals, const Settings& settings,
                 ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds, InputBox& input,
                 BusyPointer& pointer, const Clock& clock)
    : m_catalogue(catalogue), m_list(list), m_totals(totals), m_settings(settings), m_flags(flags),
      m_reporter(reporter), m_sounds(sounds), m_input(input), m_pointer(pointer), m_clock(clock) {
    setAccessWord(std::string(DefaultAccessWord));
}

void Picking::reportFailure(const char* procedureName, const std::exception& error) {
    m_reporter.ErrorRoutine(procedureName, runErrorOf(error));
}

void Picking::PickItem(int mode) {
    try {
        pickItem(mode);
    } catch (const std::exception& error) {
        reportFailure("PICK/CMNT", error);
    }
}

void Picking::pickItem(int mode) {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(mode == PICK_PLAIN ? 96 : 95));
        return;
    }
    const int selected = m_catalogue.itemsView.selected;
    if (selected < 0) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(111));
        return;
    }
    // An index beyond the table throws here, and PickItem reports it.
    const ItemRec& item = m_catalogue.Items.at(static_cast<std::size_t>(selected));
    if (item.kind != ItemKind::Item) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(82));
        return;
    }

    std::string line = lineOfItem(item, m_list.CurAmount);
    // The question comes at the first match only; the break keeps a list with several such entries
    // from asking again.
    for (const std::string& entry : m_list.lines()) {
        if (!isSameItem(entry, line))
            continue;
        const std::string question = m_reporter.MsgText(370) + item.description.trimmed() + "'" +
                                     "\r\n" + m_reporter.MsgText(371);
        // The second button, No, is the default, so pressing Enter alone does not add a duplicate.
        if (m_reporter.MyMsgBox(question, MsgFlags::YesNo + MsgFlags::DefaultButton2) ==
            MsgAnswer::No) {
            m_sounds.SoundEvent(SoundEv::Cancel);
            m_reporter.HINT(m_reporter.MsgText(338));
            return;
        }
        break;
    }

    // Opened after the duplicate question, so answering No returns with no step begun.
    ListStepScope step(m_list, ListStepName::Pick, item.description.trimmed());
    // PICK_COMMENT turns the remembered choice on and PICK_PLAIN turns it off. PICK_REMEMBERED
    // follows it: it asks after a PICK_COMMENT, and does not after a PICK_PLAIN.
    if (mode == PICK_COMMENT || (mode == PICK_REMEMBERED && m_list.CommentMode)) {
        m_list.CommentMode = true;
        const std::string comment = m_input.InputGet(
            m_reporter.MsgText(119) + item.description.trimmed(), m_reporter.MsgText(101), "");
        // An empty answer gives up the whole pick instead of adding the line without a comment.
        if (comment.empty()) {
            step.discard();
            m_sounds.SoundEvent(SoundEv::Cancel);
            m_reporter.HINT(m_reporter.MsgText(117));
            return;
        }
        setPickField(line, PickField::Comment, comment);
    } else {
        m_list.CommentMode = false;
    }

    // The new line goes to the end whatever its aisle, so the list no longer counts as sorted.
    m_list.ListSorted = false;
    m_list.ListChanged = true;
    m_list.append(line);
    m_list.select(m_list.size() - 1);
    m_totals.addPick(line, m_list.CurAmount);
    // The first 30 characters hold the quantity field, a blank and 23 characters of the
    // description, which starts at offset 7.
    if (m_flags.TraceLevel1)
        m_reporter.HINT("Picked '" + trimTrailingBlanks(std::string_view(line).substr(0, 30)) +
                        "'");
    m_sounds.SoundEvent(SoundEv::Pick);
}

} // namespace grocella
