/*
 * Prints the list as up to two market parts and an overall closing line within one engine run. The
 * comparison is made once, entriesBoughtAt picks each market's entries from it, and printPart
 * prints them and hands back their total for the overall sum. The engine's PrintStatus is the
 * shared stop signal: once the run has begun, a nonzero value skips the remaining output but still
 * leads to EndPrintRun.
 */
#include "printing/print_split_list.h"

#include "catalogue/catalogue.h"
#include "platform/busy_pointer.h"
#include "printing/list_lines.h"
#include "printing/print_engine.h"
#include "printing/print_run.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/market_comparison.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

constexpr int kPartHeading = 675;
constexpr int kSplitTitle = 676;

// Prints the part bought at market; returns its total.
Amount printPart(const PrintListContext& c, const std::vector<std::string>& lines, int market) {
    PrintEngine& engine = c.engine;
    engine.PrtCtl(PRT_KEEP, "3");
    engine.PrtCtl(PRT_SKIP, "1");
    engine.PrtCtl(PRT_LINE, "*** " + c.reporter.MsgText(kPartHeading) +
                                c.catalogue.MarketNames.at(static_cast<std::size_t>(market)) +
                                " ***");
    const Amount total = PrintEntries(c, lines, market);
    // When PrintEntries stops early the total is still returned; the caller then leaves out the
    // overall line, so that sum is never printed.
    if (engine.PrintStatus == 0)
        PrintClosingLine(c, static_cast<int>(lines.size()), total);
    return total;
}

} // namespace

void PrintSplitList(const PrintListContext& c, std::int16_t mode) {
    Reporter& reporter = c.reporter;
    PrintEngine& engine = c.engine;
    const int n = c.list.size();
    if (n == 0) {
        c.sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(384));
        return;
    }
    if (mode == PRINT_AFTER_SETUP) {
        engine.PrtCtl(PRT_SETUP);
        if (engine.PrintStatus != 0)
            return;
        mode = engine.PrintToFile ? PRINT_TO_FILE : PRINT_PRINTER;
    }
    // Tested after the setup mode has been resolved, so a setup that ends at the printer is
    // checked too, while a print to file skips the question.
    if (mode == PRINT_PRINTER && !PageFitsPrinter(c))
        return;
    const MarketComparison comparison = compareMarkets(c.list, c.totals, c.settings.CurMarket);
    engine.setProgressTotal(n);
    engine.PrtCtl(mode == PRINT_TO_FILE ? PRT_BEGIN_FILE : PRT_BEGIN);
    // The busy pointer and PrintMarket are set only after this point, so a run that fails to begin
    // has neither to reset.
    if (engine.PrintStatus != 0)
        return;
    c.pointer.setBusy(true);
    engine.PrintHeading = ListTitle(c) + "     " + c.settings.ListWords[2];
    engine.PrintMarket = c.catalogue.MarketNames[0] + " + " + c.catalogue.MarketNames[1];
    Amount total = 0;
    for (int market = 0; market < 2 && engine.PrintStatus == 0; ++market) {
        const std::vector<std::string> part = entriesBoughtAt(c.list, comparison, market);
        // A market without entries gets no heading: with 5 entries all bought at market 0, one
        // part is printed and its total is the overall total.
        if (!part.empty())
            total += printPart(c, part, market);
    }
    // Taken before the overall line is printed; a failure while printing that line still reaches
    // EndPrintRun through PrintStatus.
    const bool finished = engine.PrintStatus == 0;
    if (finished)
        PrintClosingLine(c, n, total);
    EndPrintRun(c, finished, kSplitTitle);
    engine.PrintMarket.clear();
}

} // namespace grocella
