/*
 * Drives the dialog that compares a shopping list's cost at two markets, without a window: a test
 * loads a list, calls open() and reads the finished texts from the dialog's fields. The actions
 * the dialog leaves to its owner, turning prices on and printing, are callbacks that count or
 * record here. Messages appear as "m" and their number, so "m669$5.09" is message 669 followed by
 * an amount.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/help.h"
#include "print_fixture.h"
#include "printing/compare_dialog.h"

namespace grocella::test {
namespace {

class RecordingHelp final : public Help {
public:
    void showContext(int context) override { contexts.push_back(context); }
    void showContents() override {}
    void showSearch() override {}
    void showUsingHelp() override {}
    void quit() override {}
    std::vector<int> contexts;
};

// The dialog over the print fixture's markets, "Corner Shop" and "Hypermart", with messages
// shown by their numbers.
struct CompareDialogTest : PrintFixture, ::testing::Test {
    CompareDialogTest() {
        settings.PricingOn = true;
        // The callback has to set PricingOn as well as count, because the dialog opens after a Yes
        // once prices are really on.
        dialog.turnPricesOn = [this] {
            ++pricesTurnedOn;
            settings.PricingOn = true;
        };
        dialog.printSplit = [this](std::int16_t mode) { printed.push_back(mode); };
        // Peas are cheaper at the Hypermart, tea costs the same, the Hypermart sells no apples
        // and neither market sells stamps.
        setList({entry("2", "Peas", "", 1, 3, 89, 5, 80), entry("1", "Tea", "", 0, 1, 150, 1, 150),
                 entry("1", "Apples", "", 3, 7, 199, 4, 0),
                 entry("1", "Stamps", "", 0, 0, 0, 0, 0)});
    }
    RecordingHelp help;
    CompareDialog dialog{list,   totals,   catalogue, settings, regional,
                         limits, reporter, sounds,    help};
    int pricesTurnedOn = 0;
    std::vector<std::int16_t> printed;
};

TEST_F(CompareDialogTest, ShowsEachMarketsTotalEachEntrysMarketAndTheSaving) {
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(dialog.MarketLines[0], "Corner Shop: $5.27");
    // The 1 after message 667 counts the apples, which the Hypermart does not sell; the stamps,
    // priced at neither market, are not counted.
    EXPECT_EQ(dialog.MarketLines[1], "Hypermart: $3.10m6671");
    // Peas cost 2 x 0.89 = 1.78 and 2 x 0.80 = 1.60, so the Hypermart is named. At equal prices
    // the first market is named, with message 679 added.
    EXPECT_EQ(dialog.EntryLines,
              (std::vector<std::string>{"Peas: Hypermart   $1.78 | $1.60",
                                        "Tea: Corner Shop, m679   $1.50 | $1.50",
                                        "Apples: Corner Shop   $1.99 | -", "Stamps: m678"}));
    // 1.60 + 1.50 + 1.99 against the Corner Shop, the only market that sells everything.
    EXPECT_EQ(dialog.BestLine, "m669$5.09");
    // The Corner Shop's 5.27 less the best 5.09.
    EXPECT_EQ(dialog.SavingLine, "m670$0.18m671Corner Shop.");

    // Neither market prices both entries, so there is no full total to save against.
    setList({entry("1", "Apples", "", 3, 7, 199, 4, 0), entry("1", "Soap", "", 3, 7, 0, 4, 300)});
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(dialog.EntryLines.size(), 2U) << "each opening fills the fields again";
    EXPECT_EQ(dialog.SavingLine, "m672");
}

TEST_F(CompareDialogTest, WithPricesOffAsksToTurnThemOnAndOpensOnlyWhenTheyAre) {
    settings.PricingOn = false;
    prompts.answers = {MsgAnswer::No};
    EXPECT_FALSE(dialog.open());
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes[0].text, "m673");
    EXPECT_EQ(pricesTurnedOn, 0);

    prompts.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(dialog.open());
    EXPECT_EQ(pricesTurnedOn, 1);
}

TEST_F(CompareDialogTest, AnEmptyListHasNothingToCompareAndAsksNothingAboutPrices) {
    setList({});
    for (const bool pricing : {true, false}) {
        // With prices off the empty list still brings up no question, so emptiness has to be
        // checked before the prices.
        settings.PricingOn = pricing;
        EXPECT_FALSE(dialog.open());
        EXPECT_EQ(lastHint(), "m677");
        EXPECT_EQ(sound.played.back(), "wave:GrocellaExclaim");
    }
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(pricesTurnedOn, 0);
}

TEST_F(CompareDialogTest, ButtonsPrintTheSplitListAndOpenTheHelpTopic) {
    dialog.print(PRINT_TO_FILE);
    dialog.print(PRINT_AFTER_SETUP);
    EXPECT_EQ(printed, (std::vector<std::int16_t>{PRINT_TO_FILE, PRINT_AFTER_SETUP}));
    dialog.help();
    EXPECT_EQ(help.contexts, std::vector<int>{455});
    EXPECT_EQ(dialog.texts().caption, "m660");
}

} // namespace
} // namespace grocella::test
