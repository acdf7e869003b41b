#include "shopping/market_dialog.h"

#include <exception>
#include <memory>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "platform/help.h"
#include "platform/trim.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "report/undo_stack.h"
#include "shopping/market_dialog_step.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

// The dialog's help topic, the one of its menu command.
constexpr int kMarketHelpContext = 440;
// The characters of a market name that the catalogue file keeps.
constexpr std::size_t kMarketNameWidth = 29;

// The notices of the dialog, each followed by a market's name.
constexpr int kMarketTaken = 267;
constexpr int kMarketKept = 268;
constexpr int kNameChanged = 489;

bool isMarket(int index) {
    return index == 0 || index == 1;
}

} // namespace

MarketDialog::MarketDialog(Catalogue& catalogue, Settings& settings, ShoppingList& list,
                           Totals& totals, Database& database, Reporter& reporter,
                           SoundEvents& sounds, Help& help, std::string& shownName)
    : m_catalogue(catalogue), m_settings(settings), m_list(list), m_totals(totals),
      m_database(database), m_reporter(reporter), m_sounds(sounds), m_help(help),
      m_shownName(shownName) {}

MarketDialogTexts MarketDialog::texts() const {
    const Reporter& r = m_reporter;
    return {r.MsgText(276), r.MsgText(277), r.MsgText(273), r.MsgText(38),
            r.MsgText(65),  r.MsgText(66),  r.MsgText(275), r.MsgText(274)};
}

void MarketDialog::open() {
    MktList = m_catalogue.MarketNames;
    tempMkt = m_settings.CurMarket == 1 ? 1 : 0;
    MktListSelected = tempMkt;
    TextBox = MktList[static_cast<std::size_t>(tempMkt)];
    m_focus = MarketFocus::MktList;
}

void MarketDialog::listSelected(int row) {
    MktListSelected = isMarket(row) ? row : -1;
}

void MarketDialog::select() {
    if (!isMarket(MktListSelected))
        return;
    tempMkt = MktListSelected;
    TextBox = MktList[static_cast<std::size_t>(tempMkt)];
    m_focus = MarketFocus::TextBox;
}

void MarketDialog::textBoxFocused() {
    MktListSelected = -1;
}

void MarketDialog::changeName() {
    // The catalogue file keeps 29 characters of a name; a longer one would come back cut at the
    // next start, so it is cut here, where the user sees it.
    TextBox = trimTrailingBlanks(std::string_view(TextBox).substr(0, kMarketNameWidth));
    MktList[static_cast<std::size_t>(tempMkt)] = TextBox;
    m_reporter.HINT(m_reporter.MsgText(kNameChanged) + TextBox);
    m_focus = MarketFocus::Next;
}

void MarketDialog::ok() {
    UndoStack* undo = m_list.undoStack();
    if (!undo) {
        take();
        return;
    }
    const MarketChoice before = choice();
    ListChange change(m_list);
    take();
    if (change.finish(m_list) || !(choice() == before)) {
        try {
            undo->push(std::make_unique<MarketDialogStep>(*this, m_list, std::move(change), before));
        } catch (const std::exception&) {
            undo->clear();
        }
    }
}

MarketChoice MarketDialog::choice() const {
    return {m_settings.CurMarket, m_catalogue.MarketNames, m_shownName,
            m_database.pendingChanges()};
}

void MarketDialog::restore(const MarketChoice& choice, const MarketChoice& other,
                           bool marksHold) {
    m_settings.CurMarket = choice.market;
    m_catalogue.MarketNames = choice.names;
    m_shownName = choice.shownName;
    if (choice.names != other.names) {
        if (marksHold)
            m_database.setPendingChanges(choice.marks);
        else
            recordNameChange();
    }
    if (marketsTaken)
        marketsTaken();
}

void MarketDialog::take() {
    if (tempMkt != m_settings.CurMarket)
        m_list.ListSorted = false;
    m_settings.CurMarket = static_cast<std::int16_t>(tempMkt);
    if (MktList != m_catalogue.MarketNames) {
        m_catalogue.MarketNames = MktList;
        recordNameChange();
    }
    if (marketsTaken)
        marketsTaken();

    const std::string& name = m_catalogue.MarketNames[static_cast<std::size_t>(tempMkt)];
    if (m_shownName != name) {
        m_shownName = name;
        // Aisle numbers differ between the markets, and so do the prices.
        m_list.ListSorted = false;
        if (m_settings.PricingOn)
            m_totals.recompute();
    }
    m_sounds.SoundEvent(SoundEv::Ok);
    m_reporter.HINT(m_reporter.MsgText(kMarketTaken) + name);
    m_focus = MarketFocus::MktList;
}

void MarketDialog::cancel() {
    m_sounds.SoundEvent(SoundEv::Cancel);
    m_reporter.HINT(m_reporter.MsgText(kMarketKept) +
                    m_catalogue.MarketNames[m_settings.CurMarket == 1 ? 1 : 0]);
    m_focus = MarketFocus::MktList;
}

void MarketDialog::recordNameChange() {
    // The market records follow the end entry. In single-list mode the list in memory is not
    // laid out as the file is, and nothing of it is written.
    if (!m_catalogue.SingleListMode)
        m_database.Changes("I", m_catalogue.LastItem);
}

void MarketDialog::help() {
    m_help.showContext(kMarketHelpContext);
}

void MarketDialog::helpButtonLeft() {
    m_focus = MarketFocus::MktList;
}

MarketFocus MarketDialog::takeFocusRequest() {
    const MarketFocus focus = m_focus;
    m_focus = MarketFocus::None;
    return focus;
}

} // namespace grocella
