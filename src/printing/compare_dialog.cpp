/*
 * Turns a comparison of the shopping list at two markets into finished lines of text for a dialog
 * to show. Opening first makes sure that there are entries and that prices are on, then runs the
 * comparison once and formats each result from it. Printing and turning prices on are left to
 * callbacks, which the owner has to set. A refused opening leaves the text fields as they were.
 */
#include "printing/compare_dialog.h"

#include "catalogue/catalogue.h"
#include "platform/help.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/trim.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/market_comparison.h"
#include "shopping/pick_line.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

constexpr int kCompareHelpContext = 455;

} // namespace

CompareDialog::CompareDialog(const ShoppingList& list, const Totals& totals,
                             const Catalogue& catalogue, const Settings& settings,
                             const Regional& regional, const StartupLimits& limits,
                             Reporter& reporter, SoundEvents& sounds, Help& help)
    : m_list(list), m_totals(totals), m_catalogue(catalogue), m_settings(settings),
      m_regional(regional), m_limits(limits), m_reporter(reporter), m_sounds(sounds), m_help(help) {
}

CompareDialogTexts CompareDialog::texts() const {
    // The numbers follow the order of the fields in CompareDialogTexts, not their own: 666 and 668
    // are the two labels between the caption and the buttons. A field moved there needs its number
    // moved here.
    const auto msg = [this](int number) { return m_reporter.MsgText(number); };
    return {msg(660), msg(666), msg(668), msg(661), msg(662), msg(663), msg(664), msg(665)};
}

bool CompareDialog::open() {
    if (m_list.size() == 0) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(677));
        return false;
    }
    // The question comes before the test of the callback, so without a callback even a Yes ends in
    // false. The comparison has to wait until prices have been turned on.
    if (!m_settings.PricingOn) {
        if (m_reporter.MyMsgBox(m_reporter.MsgText(673), MsgFlags::YesNo | MsgFlags::Question) !=
                MsgAnswer::Yes ||
            !turnPricesOn)
            return false;
        turnPricesOn();
    }
    const MarketComparison comparison = compareMarkets(m_list, m_totals, m_settings.CurMarket);
    const auto money = [this](Amount amount) {
        return currencyText(amount, m_regional, m_limits.CurrDigits);
    };
    const auto name = [this](int market) {
        return m_catalogue.MarketNames.at(static_cast<std::size_t>(market));
    };
    for (int market = 0; market < 2; ++market) {
        std::string& line = MarketLines[static_cast<std::size_t>(market)];
        line = name(market) + ": " + money(comparison.total[static_cast<std::size_t>(market)]);
        // The count is added only when something is not sold there; substr(1) drops the blank
        // leadingSpace puts before the number.
        if (const int lacking = comparison.notSold[static_cast<std::size_t>(market)]; lacking > 0)
            line += m_reporter.MsgText(667) + leadingSpace(lacking).substr(1);
    }
    EntryLines.clear();
    // Entry k of the comparison belongs to line k of the list, so both must keep the same order.
    for (std::size_t k = 0; k < comparison.entries.size(); ++k) {
        const EntryComparison& entry = comparison.entries[k];
        const std::string description =
            pickField(m_list.line(static_cast<int>(k)), PickField::Description);
        std::string line = description.substr(0, lengthWithoutTrailingBlanks(description)) + ": ";
        // An entry sold at neither market gets a message alone, before its cheaper market is used
        // as an index.
        if (!entry.sold[0] && !entry.sold[1]) {
            EntryLines.push_back(line + m_reporter.MsgText(678));
            continue;
        }
        line += name(entry.cheaper);
        if (entry.sold[0] && entry.sold[1] && entry.cost[0] == entry.cost[1])
            line += ", " + m_reporter.MsgText(679);
        const auto cost = [&](int market) {
            const auto at = static_cast<std::size_t>(market);
            return entry.sold[at] ? money(entry.cost[at]) : std::string("-");
        };
        // With a dollar sign in front and two decimals, "Milk" sold only at a first market "North"
        // for 2.50 gives "Milk: North   $2.50 | -".
        EntryLines.push_back(line + "   " + cost(0) + " | " + cost(1));
    }
    BestLine = m_reporter.MsgText(669) + money(comparison.bestTotal);
    // A negative cheaperSingle means there is no single market to compare with; it must not reach
    // name(), whose at() would throw.
    SavingLine = comparison.cheaperSingle < 0
                     ? m_reporter.MsgText(672)
                     : m_reporter.MsgText(670) + money(comparison.saving) +
                           m_reporter.MsgText(671) + name(comparison.cheaperSingle) + ".";
    return true;
}

void CompareDialog::print(std::int16_t mode) {
    if (printSplit)
        printSplit(mode);
}

void CompareDialog::help() {
    m_help.showContext(kCompareHelpContext);
}

} // namespace grocella
