/*
 * Keeps the quantities offered in the amounts window and puts the chosen one into the shopping
 * list's CurAmount. fill() has to run first, as the other methods rely on its entries: entry 0
 * opens a prompt, the rest are quantities. Mouse, key and selection events pass through
 * m_userSelect, which decides when a selection counts as a choice, and choose() then acts on
 * m_selected. Picks and totals are handed on to Picking and the shopping list.
 */
#include "shopping/amounts_list.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "catalogue/validate.h"
#include "platform/number_format.h"
#include "report/input_get.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/list_window_commands.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/total_comparison.h"

namespace grocella {

namespace {

// Entry 0 of the quantity list asks for a quantity not in the list.
constexpr int kAskEntry = 0;

} // namespace

AmountsList::AmountsList(ShoppingList& list, Picking& picking, const Catalogue& catalogue,
                         const Settings& settings, const StartupLimits& limits,
                         const Regional& regional, const ProgramFlags& flags, Reporter& reporter,
                         SoundEvents& sounds, InputBox& input)
    : m_list(list), m_picking(picking), m_catalogue(catalogue), m_settings(settings),
      m_limits(limits), m_regional(regional), m_flags(flags), m_reporter(reporter),
      m_sounds(sounds), m_input(input), m_userSelect(list.UserSelect) {}

std::string AmountsList::formatted(int hundredths) const {
    // The mask is written with a point, which is then exchanged for the regional separator: "1.50"
    // becomes "1,50" where that is a comma.
    std::string text = formatMask(hundredths, 2, m_limits.AmtFormat);
    std::replace(text.begin(), text.end(), '.', m_regional.decimalSeparator);
    return text;
}

void AmountsList::fill() {
    const std::string& format = m_limits.AmtFormat;
    // A format with ".00" also contains ".0", so it offers 0.25, 0.50 and 0.75, while one decimal
    // adds just the half. With entry 0 and the quantities 1 to 10 that makes 14, 12 or 11 entries.
    const bool hundredths = format.find(".00") != std::string::npos;
    const bool tenths = format.find(".0") != std::string::npos;
    // Starts the list anew, which drops quantities the user had added.
    m_entries = {m_reporter.MsgText(202)};
    for (int n = 1; n <= 10; ++n)
        m_entries.push_back(formatted(n * 100));
    if (hundredths)
        m_entries.push_back(formatted(25));
    if (tenths)
        m_entries.push_back(formatted(50));
    if (hundredths)
        m_entries.push_back(formatted(75));
    m_selected = 1;
    m_list.CurAmount = m_entries[1];
}

void AmountsList::mousePressed() {
    m_userSelect.arm();
}

void AmountsList::keyPressed(bool enter) {
    if (m_userSelect.keyPressed(enter))
        choose();
}

void AmountsList::selectionChanged(int row) {
    // A row outside the list, such as -1 for no selection, leaves the current one in place.
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return;
    // Stored before m_userSelect is asked, so that choose() sees the new row, now or at a later
    // key press.
    m_selected = row;
    if (m_userSelect.selectionChanged(false))
        choose();
}

void AmountsList::choose() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(210));
        return;
    }
    if (m_selected < 0)
        return;
    // Must be tested before the assignment below, since the text of entry 0 is a request and not a
    // quantity.
    if (m_selected == kAskEntry) {
        askForQuantity();
        return;
    }
    m_list.CurAmount = m_entries[static_cast<std::size_t>(m_selected)];
    m_sounds.SoundEvent(SoundEv::Ok);
}

bool AmountsList::listed(const std::string& quantity) const {
    // Skips entry 0 and compares exact text; the list must not be empty, or begin() + 1 would be
    // invalid.
    return std::find(m_entries.begin() + 1, m_entries.end(), quantity) != m_entries.end();
}

void AmountsList::askForQuantity() {
    const ValidateContext context{m_reporter, m_limits.CurrDigits, m_limits.AmtFormat,
                                  m_regional.decimalSeparator};
    std::string prompt = m_reporter.MsgText(235);
    std::string offered;
    // Asks until a quantity is accepted or the answer is empty, which leaves CurAmount unchanged.
    // A refused answer is offered again for editing, with the reason as the new prompt.
    for (;;) {
        const std::string answer = m_input.InputGet(prompt, "", offered);
        if (answer.empty())
            return;
        offered = answer;
        std::string quantity;
        std::string message;
        if (!Validate(context, "qty", answer, quantity, message)) {
            prompt = message;
            continue;
        }
        if (listed(quantity)) {
            prompt = m_reporter.MsgText(216);
            continue;
        }
        m_entries.push_back(quantity);
        // The new entry is the last one: added to 14 entries it gets index 14.
        m_selected = static_cast<int>(m_entries.size()) - 1;
        m_list.CurAmount = quantity;
        m_sounds.SoundEvent(SoundEv::Ok);
        return;
    }
}

void AmountsList::pickClicked(int button) {
    // Button 0 picks plainly; any other button picks with a comment.
    m_picking.PickItem(button == 0 ? PICK_PLAIN : PICK_COMMENT);
}

std::string AmountsList::amountText() const {
    return m_list.CurAmount;
}

bool AmountsList::totalShown() const {
    // With the button bar shown, the window ends just above its total label and the cost
    // label of the bar shows the total instead.
    return m_settings.PricingOn && !m_settings.layout.ButtonBarShown;
}

std::string AmountsList::totalText() const {
    return m_list.totalText();
}

std::string AmountsList::totalTip() const {
    return totalComparison(m_list, m_catalogue, m_settings, m_regional, m_limits.CurrDigits);
}

std::string AmountsList::marketName() const {
    // Any CurMarket other than 1 gives the first name.
    return m_catalogue.MarketNames.at(static_cast<std::size_t>(m_settings.CurMarket == 1 ? 1 : 0));
}

} // namespace grocella
