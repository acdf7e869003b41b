#include "printing/print_list.h"

#include "catalogue/catalogue.h"
#include "platform/busy_pointer.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/trim.h"
#include "printing/print_engine.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/pick_line.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

std::string withoutTrailingBlanks(const std::string& text) {
    return text.substr(0, lengthWithoutTrailingBlanks(text));
}

std::string money(const PrintListContext& c, Amount amount) {
    return currencyText(amount, c.regional, c.limits.CurrDigits);
}

// The unit as the entry's quantity reads it: a unit written with a plural ending in
// parentheses, "Can(s)" or "Box(es)", loses the parentheses, and the ending too for a
// quantity of 1 or less. With unit prices shown, any quantity but 1 shows the price instead.
std::string unitText(const PrintListContext& c, const std::string& line, const std::string& qty) {
    const int number = pickNumber(line, PickField::Unit);
    const auto& units = c.catalogue.Units;
    std::string unit = number >= 0 && static_cast<std::size_t>(number) < units.size()
                           ? units[static_cast<std::size_t>(number)].trimmed()
                           : std::string();
    const double quantity = leadingNumber(qty);
    if (c.settings.ShowUnitPrice && c.settings.PricingOn && quantity != 1) {
        const std::int16_t price = c.totals.linePrice(line, c.settings.CurMarket);
        return "x " + money(c, c.totals.extension(price, "1"));
    }
    if (quantity <= 1) {
        const std::size_t open = unit.find('(');
        if (open != std::string::npos && open > 0)
            unit.erase(open);
        return unit;
    }
    for (const char* ending : {"(s)", "(es)"}) {
        const std::size_t at = unit.find(ending, 1);
        if (at != std::string::npos) {
            const std::string plain = std::string(ending).substr(1, std::string(ending).size() - 2);
            return unit.substr(0, at) + plain;
        }
    }
    return unit;
}

int describingMessage(std::int16_t mode) {
    switch (mode) {
    case PRINT_AFTER_SETUP:
        return 450;
    case PRINT_TO_FILE:
        return 452;
    default:
        return 451;
    }
}

// Asks for a new page definition while the default printer is not the one the page was
// defined for; false when the user declines.
bool pageFitsPrinter(const PrintListContext& c) {
    while (c.pageDefinition.defaultPrinter() != c.settings.PrtDevice) {
        const int answer = c.reporter.MyMsgBox(
            c.reporter.MsgText(360) + "\r\n" + c.reporter.MsgText(361), MsgFlags::YesNo);
        if (answer != MsgAnswer::Yes)
            return false;
        c.pageDefinition.definePage();
    }
    return true;
}

// Prints the entries; returns the total of their amounts in the current market.
Amount printEntries(const PrintListContext& c) {
    PrintEngine& engine = c.engine;
    const Settings& settings = c.settings;
    const int market = settings.CurMarket;
    const std::string sep(1, FieldSep);
    std::string previousAisle;
    Amount total = 0;
    for (int k = 0; k < c.list.size(); ++k) {
        const std::string& line = c.list.line(k);
        const std::string aisle = pickField(line, PickField::aisle(market));
        const std::string comment = withoutTrailingBlanks(pickField(line, PickField::Comment));
        const bool commentLine = settings.CommentAlone && !comment.empty();
        const std::string size = commentLine ? "3" : "2";
        if (aisle != previousAisle) {
            previousAisle = aisle;
            engine.PrtCtl(PRT_KEEP, commentLine ? "5" : "4");
            engine.PrtCtl(PRT_SKIP, "1");
            engine.PrtCtl(PRT_LINE, settings.ListWords[3] + aisle);
        }
        engine.PrtCtl(PRT_KEEP, size);
        const std::string qty = withoutTrailingBlanks(pickField(line, PickField::Quantity));
        const std::string unit = unitText(c, line, qty);
        engine.PrtCtl(PRT_LINE, sep + pickField(line, PickField::Description));
        if (commentLine)
            engine.PrtCtl(PRT_LINE, sep + sep + sep + sep + comment);
        std::string s = sep + sep + qty + sep + unit + sep;
        if (settings.PricingOn) {
            const Amount amount = c.totals.extension(c.totals.linePrice(line, market), qty);
            total += amount;
            s += money(c, amount);
        }
        if (!settings.CommentAlone)
            s += sep + comment;
        engine.PrtCtl(PRT_LINE, s);
        if (engine.PrintStatus == 1) {
            engine.PrtCtl(PRT_LINE, settings.ListWords[4]);
            break;
        }
    }
    return total;
}

} // namespace

void PrintList(const PrintListContext& c, std::int16_t mode) {
    Reporter& reporter = c.reporter;
    PrintEngine& engine = c.engine;
    if (c.flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(describingMessage(mode)));
        return;
    }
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
    if (mode == PRINT_PRINTER && !pageFitsPrinter(c))
        return;
    engine.setProgressTotal(n);
    engine.PrtCtl(mode == PRINT_TO_FILE ? PRT_BEGIN_FILE : PRT_BEGIN);
    if (engine.PrintStatus != 0)
        return;
    if (!c.list.ListSorted) {
        reporter.HINT(reporter.MsgText(407));
        c.picking.SortPicks();
    }
    c.pointer.setBusy(true);
    const Settings& settings = c.settings;
    engine.PrintHeading = settings.ListWords[1] +
                          formatDateTime(c.clock.now(), c.regional.longDate) + "     " +
                          settings.ListWords[2];
    const Amount total = printEntries(c);

    std::string closing;
    if (engine.PrintStatus == 0) {
        const std::string sep(1, FieldSep);
        std::string last = "***" + sep + leadingSpace(n) + settings.ListWords[5] + " ***";
        if (settings.PricingOn)
            last += sep + sep + sep + money(c, total);
        engine.PrtCtl(PRT_KEEP, "2");
        engine.PrtCtl(PRT_SKIP, "1");
        engine.PrtCtl(PRT_LINE, last);
        engine.PrtCtl(PRT_END);
    } else {
        engine.PrtCtl(PRT_END);
        engine.PrintStatus = 1;
    }
    // A print file that could not be written counts as a run that did not finish.
    if (engine.PrintStatus == 0) {
        closing = engine.PrintToFile ? reporter.MsgText(420) + engine.PrintFileTitle
                                     : reporter.MsgText(406);
        c.sounds.SoundEvent(SoundEv::Ok);
    } else {
        closing = reporter.MsgText(408);
        c.sounds.SoundEvent(SoundEv::Cancel);
    }
    c.pointer.setBusy(false);
    reporter.HINT(reporter.MsgText(396) + closing);
}

} // namespace grocella
