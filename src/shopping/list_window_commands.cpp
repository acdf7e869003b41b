/*
 * Carries out what the user does in the list window: the command list's entries and mouse actions
 * on the picks. m_userSelect decides whether a key or a selection change counts as a choice, and
 * runCommand then removes, edits or sorts. A true result from the command and double-click methods
 * comes from EditList and tells the caller to show the editor. Holding the mouse on an entry shows
 * its details in place of the hint until release.
 */
#include "shopping/list_window_commands.h"

#include "catalogue/catalogue.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/trim.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/list_editor.h"
#include "shopping/pick_details.h"
#include "shopping/pick_line.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

// The command list's entries are messages 246 (the title line) and 304 to 306.
constexpr int kCommandTexts[] = {246, 304, 305, 306};

// The part of an entry that the removal notice names: quantity and description.
constexpr std::size_t kRemovedLength = 38;

} // namespace

ListWindowCommands::ListWindowCommands(ShoppingList& list, Totals& totals, Picking& picking,
                                       ListEditor& editor, const Catalogue& catalogue,
                                       const Settings& settings, const StartupLimits& limits,
                                       const Regional& regional, const ProgramFlags& flags,
                                       Reporter& reporter, SoundEvents& sounds)
    : m_list(list), m_totals(totals), m_picking(picking), m_editor(editor), m_catalogue(catalogue),
      m_settings(settings), m_limits(limits), m_regional(regional), m_flags(flags),
      m_reporter(reporter), m_sounds(sounds), m_userSelect(list.UserSelect) {}

std::vector<std::string> ListWindowCommands::commandEntries() const {
    std::vector<std::string> entries;
    for (const int message : kCommandTexts)
        entries.push_back(m_reporter.MsgText(message));
    return entries;
}

void ListWindowCommands::commandListEntered() {
    m_userSelect.arm();
}

// The command runs just when m_userSelect accepts the key, and it is the entry noted in
// m_shownCommand.
bool ListWindowCommands::commandListKey(bool enter) {
    return m_userSelect.keyPressed(enter) && runCommand(m_shownCommand);
}

bool ListWindowCommands::commandChosen(int entry) {
    // Noted even when the selection change does not count as a choice, so that a later key press
    // can run this entry.
    m_shownCommand = entry;
    return m_userSelect.selectionChanged(false) && runCommand(entry);
}

bool ListWindowCommands::runCommand(int entry) {
    bool showEditor = false;
    switch (entry) {
    case PickCommand::Remove:
        if (m_flags.WhatIsMode)
            m_reporter.HINT(m_reporter.MsgText(227));
        else
            removeSelected();
        break;
    case PickCommand::Edit:
        showEditor = m_editor.EditList();
        break;
    case PickCommand::Sort:
        m_picking.SortPicks();
        break;
    default:
        // An entry without a command, such as the title, ends here and leaves m_shownCommand as it
        // is.
        return false;
    }
    // Back to the title, so another key press does not repeat the command.
    m_shownCommand = PickCommand::Title;
    return showEditor;
}

void ListWindowCommands::removeSelected() {
    const int selected = m_list.view().selected;
    if (selected < 0 || selected >= m_list.size()) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(244));
        return;
    }
    // A copy, because the notice still needs the text after remove has taken the line out of the
    // list.
    const std::string line = m_list.line(selected);
    // Opened after the selection check and before the first change, so that totals, line and
    // selection go back in one undo. The step is pushed when the method returns.
    ListStepScope step(m_list, ListStepName::Remove,
                       trimBlanks(pickField(line, PickField::Description)));
    m_totals.subtractEntry(line);
    m_list.remove(selected);
    // Selects the last entry: removing one of five selects row 3, and removing the sole entry
    // gives -1, which the check above treats as no selection.
    m_list.select(m_list.size() - 1);
    m_list.ListChanged = true;
    m_sounds.SoundEvent(SoundEv::Ok);
    m_reporter.HINT(m_reporter.MsgText(234) +
                    trimTrailingBlanks(std::string_view(line).substr(0, kRemovedLength)) + "...");
}

void ListWindowCommands::lineChosen(int row) {
    m_list.select(row);
}

std::string ListWindowCommands::entryDetails(int index) const {
    const std::string& line = m_list.line(index);
    const int market = m_settings.CurMarket;
    std::string text = "  " + trimBlanks(pickField(line, PickField::Quantity)) + " " +
                       pickUnitName(m_catalogue, line) + " " +
                       trimTrailingBlanks(pickField(line, PickField::Description));
    const std::string comment = trimTrailingBlanks(pickField(line, PickField::Comment));
    if (!comment.empty())
        text += " " + comment;
    text += m_reporter.MsgText(206) + pickField(line, PickField::aisle(market));
    // With pricing on, the price shown is for the entry's quantity, not for one unit.
    if (m_settings.PricingOn) {
        const Amount extended = m_totals.extension(m_totals.linePrice(line, market),
                                                   pickField(line, PickField::Quantity));
        text += m_reporter.MsgText(208) + currencyText(extended, m_regional, m_limits.CurrDigits);
    }
    return text;
}

void ListWindowCommands::mousePressed() {
    const int selected = m_list.view().selected;
    // The index is checked here because entryDetails reads the line without a check of its own.
    if (m_flags.WhatIsMode || selected < 0 || selected >= m_list.size())
        return;
    m_reporter.showHintAside(entryDetails(selected));
    m_detailsShown = true;
}

void ListWindowCommands::mouseReleased() {
    // A release with no details shown must leave the hint alone, since none was set aside.
    if (!m_detailsShown)
        return;
    m_detailsShown = false;
    m_reporter.restoreHint();
}

void ListWindowCommands::clicked() {
    if (m_flags.WhatIsMode)
        m_reporter.HINT(m_reporter.MsgText(211));
}

bool ListWindowCommands::doubleClicked() {
    return m_editor.EditList();
}

} // namespace grocella
