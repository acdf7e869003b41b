/*
 * Carries out the types window's commands and turns its list events into changes of the
 * catalogue's view state. commandChanged hands a selection to m_commands, whose callback is
 * runCommand; that either opens the maintenance form through FormType or, for Move, just sets
 * m_movePending. While that flag is set, Enter or a mouse release on the list leads to
 * chooseTarget, which performs the move. The handlers read the selected line from the catalogue,
 * so listSelected must have stored a new row before they are called.
 */
#include "shopping/types_window_commands.h"

#include <array>
#include <cstdint>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/maintenance.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

// What Is descriptions of the commands 1 .. 5; a command's number is its request.
constexpr std::array<int, 6> kDescriptions = {0, 221, 223, 226, 232, 230};

// A notice with the exclamation sound first.
constexpr int kNoticeWithSound = 128;

} // namespace

TypesWindowCommands::TypesWindowCommands(Catalogue& catalogue, Maintenance& maintenance,
                                         ShoppingList& list, const ProgramFlags& flags,
                                         Reporter& reporter, SoundEvents& sounds)
    : m_catalogue(catalogue), m_maintenance(maintenance), m_flags(flags), m_reporter(reporter),
      m_sounds(sounds), m_commands(list.UserSelect, [this](int k) { runCommand(k); }) {}

std::vector<std::string> TypesWindowCommands::commandTexts() const {
    const Reporter& r = m_reporter;
    return {r.MsgText(250), r.MsgText(214), r.MsgText(219),
            r.MsgText(233), r.MsgText(247), r.MsgText(238)};
}

// An index outside the texts is left out of the trace but still goes to the choice rule. The
// caller has to show the entry that comes back, which may differ from k.
int TypesWindowCommands::commandChanged(int k) {
    if (m_flags.TraceLevel1) {
        const std::vector<std::string> texts = commandTexts();
        if (k >= 0 && k < static_cast<int>(texts.size()))
            m_reporter.HINT("ComboTypes Click at " + texts[static_cast<std::size_t>(k)]);
    }
    return m_commands.changed(k);
}

void TypesWindowCommands::runCommand(int k) {
    // Entry 0 is the title and runs nothing. The check also keeps k inside kDescriptions: Delete
    // is 3 and reads message 226.
    if (k < Add || k > Move)
        return;
    Reporter& reporter = m_reporter;
    if (m_flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(kDescriptions[static_cast<std::size_t>(k)]));
        return;
    }
    // Any command only cancels a move that waits for its place.
    if (m_movePending) {
        m_movePending = false;
        reporter.HINT(reporter.MsgText(245));
        return;
    }
    // Tested after the pending move, so a waiting move is cancelled even when this mode would
    // refuse the command.
    if (m_catalogue.SingleListMode) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(218));
        return;
    }
    const int selected = m_catalogue.typesView.selected;
    m_catalogue.CurType = static_cast<std::int16_t>(selected);
    // Add works without a selected type, and CurType is then -1; the other commands need a
    // selection.
    if (selected < 0 && k != Add) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(243));
        return;
    }
    if (k == Move) {
        // Nothing moves yet. m_moving keeps the type, because the list's selection is about to go
        // to the target line.
        m_movePending = true;
        m_moving = selected;
        reporter.HINT(reporter.MsgText(220) + typeDescription(selected) + "'");
        return;
    }
    // The callback is optional, and it has to run before FormType, while the catalogue is still
    // unchanged.
    if (changingCatalogue)
        changingCatalogue();
    std::string message;
    m_maintenance.FormType(static_cast<std::int16_t>(k), message);
    reporter.HINT(message);
}

// Completes a pending move with the selected line as its target. Without a selected line the move
// stays pending.
void TypesWindowCommands::chooseTarget() {
    const int i = m_catalogue.typesView.selected;
    if (i < 0)
        return;
    // A type cannot be its own target. The move stays pending, so the user can choose another
    // line.
    if (i == m_moving) {
        m_reporter.MyMsgOut(m_reporter.MsgText(249), kNoticeWithSound);
        return;
    }
    // Cleared before the question below, so that declining both places ends the move instead of
    // leaving it waiting.
    m_movePending = false;
    int target = i;
    if (i == 0 && !askTopPlace(target)) {
        m_reporter.HINT(m_reporter.MsgText(241));
        return;
    }
    // FormType receives just the request and the message, so the target and CurType must be in
    // place before the call.
    m_maintenance.MoveTarget = static_cast<std::int16_t>(target);
    // The moved type is the one chosen at the command, whatever the items window did since.
    m_catalogue.CurType = static_cast<std::int16_t>(m_moving);
    if (changingCatalogue)
        changingCatalogue();
    std::string message;
    m_maintenance.FormType(REQ_MOVE, message);
    m_catalogue.typesView.top = i;
    if (m_observer)
        m_observer->typesTopChanged(i);
    m_reporter.HINT(message);
}

bool TypesWindowCommands::askTopPlace(int& target) {
    Reporter& reporter = m_reporter;
    const std::string first = typeDescription(0);
    if (reporter.MyMsgBox(reporter.MsgText(240) + first + "?",
                          MsgFlags::YesNo | MsgFlags::Question) == MsgAnswer::Yes) {
        target = -1;
        return true;
    }
    if (reporter.MyMsgBox(reporter.MsgText(239) + first + "?",
                          MsgFlags::OkCancel | MsgFlags::Question) == MsgAnswer::Ok) {
        target = 0;
        return true;
    }
    return false;
}

void TypesWindowCommands::listSelected(int row) {
    // A row that is already selected is not announced to the observer again.
    if (row == m_catalogue.typesView.selected)
        return;
    m_catalogue.typesView.selected = row;
    if (m_observer)
        m_observer->typesSelectionChanged(row);
}

void TypesWindowCommands::listClicked() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(213));
        return;
    }
    const int t = m_catalogue.typesView.selected;
    if (t < 0 || t > m_catalogue.LastType)
        return;
    const TypeRec& type = m_catalogue.Types.at(static_cast<std::size_t>(t));
    const int header = type.first - 1;
    m_catalogue.itemsView.top = header;
    m_catalogue.itemsView.selected = header;
    if (m_observer) {
        m_observer->itemsTopChanged(header);
        m_observer->itemsSelectionChanged(header);
    }
    if (m_flags.TraceLevel1)
        m_reporter.HINT("Type " + type.description.trimmed() + ", its fst/lst rcds " +
                        leadingSpace(type.first) + " " + leadingSpace(type.last));
}

void TypesWindowCommands::listEnter() {
    if (m_flags.WhatIsMode)
        m_reporter.HINT(m_reporter.MsgText(252));
    else if (m_movePending)
        chooseTarget();
}

void TypesWindowCommands::listPressed() {
    const int t = m_catalogue.typesView.selected;
    if (m_flags.WhatIsMode || t < 0 || t > m_catalogue.LastType)
        return;
    std::string details;
    if (m_catalogue.SingleListMode) {
        details = typesWindowLine(m_catalogue, t);
    } else {
        const Reporter& reporter = m_reporter;
        const TypeRec& type = m_catalogue.Types.at(static_cast<std::size_t>(t));
        details = type.description.trimmed() + " " + std::string(type.abbreviation.raw()) +
                  reporter.MsgText(203) + leadingSpace(type.aislea) + reporter.MsgText(204) +
                  leadingSpace(type.aisleb);
    }
    m_reporter.showHintAside(" " + details);
    // Tells listReleased that there is an earlier hint to bring back.
    m_asideShown = true;
}

void TypesWindowCommands::listReleased() {
    if (m_flags.WhatIsMode)
        return;
    // Restored before chooseTarget, so that the move's own messages come after the old hint and
    // are not replaced by it.
    if (m_asideShown)
        m_reporter.restoreHint();
    m_asideShown = false;
    if (m_movePending)
        chooseTarget();
}

std::string TypesWindowCommands::typeDescription(int t) const {
    return m_catalogue.Types.at(static_cast<std::size_t>(t)).description.trimmed();
}

} // namespace grocella
