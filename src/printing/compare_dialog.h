#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grocella {

class Help;
class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct Regional;
struct Settings;
struct StartupLimits;

// The captions of the Compare Markets dialog, from the message texts.
struct CompareDialogTexts {
    std::string caption;
    std::string marketsLabel;
    std::string entriesLabel;
    std::string print;
    std::string printAfterSetup;
    std::string printToFile;
    std::string close;
    std::string help;
};

// The Compare Markets dialog: the list's total at each market, each entry with the market it is
// cheaper at, the total when each is bought there and what that saves; its buttons print the
// list split between the markets. Each opening fills the fields again from the list.
class CompareDialog {
public:
    CompareDialog(const ShoppingList& list, const Totals& totals, const Catalogue& catalogue,
                  const Settings& settings, const Regional& regional, const StartupLimits& limits,
                  Reporter& reporter, SoundEvents& sounds, Help& help);

    CompareDialogTexts texts() const;

    // Fills the fields; false when there is nothing to show: the list is empty, or prices are
    // off and the user did not turn them on when asked.
    bool open();

    // The print buttons: PRINT_PRINTER, PRINT_AFTER_SETUP or PRINT_TO_FILE.
    void print(std::int16_t mode);
    // CmdHelp or F1: the topic of the dialog, the one of its menu command.
    void help();

    // Turns prices on, as Use Prices does.
    std::function<void()> turnPricesOn;
    // Prints the split list in a mode.
    std::function<void(std::int16_t)> printSplit;

    std::array<std::string, 2> MarketLines; // each market's total
    std::vector<std::string> EntryLines;    // each entry and the market it is bought at
    std::string BestLine;                   // the total bought where each entry is cheaper
    std::string SavingLine;                 // what that saves against one market

private:
    const ShoppingList& m_list;
    const Totals& m_totals;
    const Catalogue& m_catalogue;
    const Settings& m_settings;
    const Regional& m_regional;
    const StartupLimits& m_limits;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    Help& m_help;
};

} // namespace grocella
