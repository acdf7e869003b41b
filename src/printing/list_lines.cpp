/*
 * Lays out a shopping list as lines of separated fields and sends them to the print engine one by
 * one. PrintEntries writes the aisle headings and entries and adds up the amounts, which
 * PrintClosingLine then shows under them. PrintListLines joins the two for the whole list at the
 * current market. The engine's PrintStatus, shared by all of them, decides whether a run goes on
 * to its closing line.
 */
#include "printing/list_lines.h"

#include "catalogue/catalogue.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/trim.h"
#include "printing/print_engine.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/pick_line.h"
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
std::string unitText(const PrintListContext& c, const std::string& line, const std::string& qty,
                     int market) {
    const int number = pickNumber(line, PickField::Unit);
    const auto& units = c.catalogue.Units;
    // A unit number outside the table gives an empty unit instead of a read past its end.
    std::string unit = number >= 0 && static_cast<std::size_t>(number) < units.size()
                           ? units[static_cast<std::size_t>(number)].trimmed()
                           : std::string();
    const double quantity = leadingNumber(qty);
    if (c.settings.ShowUnitPrice && c.settings.PricingOn && quantity != 1) {
        const std::int16_t price = c.totals.linePrice(line, market);
        // The extension for a quantity of "1" turns the line's price into an Amount that money()
        // can format.
        return "x " + money(c, c.totals.extension(price, "1"));
    }
    if (quantity <= 1) {
        const std::size_t open = unit.find('(');
        // A unit that begins with a parenthesis is kept whole, since cutting there would leave
        // nothing.
        if (open != std::string::npos && open > 0)
            unit.erase(open);
        return unit;
    }
    // "Box(es)" has no "(s)", so the second ending matches at 3 and "Box" + "es" gives "Boxes".
    // Text after the ending is dropped.
    for (const char* ending : {"(s)", "(es)"}) {
        const std::size_t at = unit.find(ending, 1);
        if (at != std::string::npos) {
            const std::string plain = std::string(ending).substr(1, std::string(ending).size() - 2);
            return unit.substr(0, at) + plain;
        }
    }
    return unit;
}

} // namespace

std::string ListTitle(const PrintListContext& c) {
    return c.settings.ListWords[1] + formatDateTime(c.clock.now(), c.regional.longDate);
}

Amount PrintEntries(const PrintListContext& c, const std::vector<std::string>& lines, int market) {
    PrintEngine& engine = c.engine;
    const Settings& settings = c.settings;
    const std::string sep(1, FieldSep);
    std::string previousAisle;
    Amount total = 0;
    for (const std::string& line : lines) {
        const std::string aisle = pickField(line, PickField::aisle(market));
        const std::string comment = withoutTrailingBlanks(pickField(line, PickField::Comment));
        const bool commentLine = settings.CommentAlone && !comment.empty();
        const std::string size = commentLine ? "3" : "2";
        // A heading is sent whenever the aisle changes, so the lines must come grouped by aisle:
        // aisles 3, 5, 3 would print three headings. As the previous aisle starts out empty,
        // leading entries without an aisle get none.
        if (aisle != previousAisle) {
            previousAisle = aisle;
            // Counts the skipped line, the heading and the whole first entry: 1 + 1 + 2 = 4, or 5
            // when the entry has a comment line.
            engine.PrtCtl(PRT_KEEP, commentLine ? "5" : "4");
            engine.PrtCtl(PRT_SKIP, "1");
            engine.PrtCtl(PRT_LINE, settings.ListWords[3] + aisle);
        }
        engine.PrtCtl(PRT_KEEP, size);
        const std::string qty = withoutTrailingBlanks(pickField(line, PickField::Quantity));
        const std::string unit = unitText(c, line, qty, market);
        engine.PrtCtl(PRT_LINE, sep + pickField(line, PickField::Description));
        if (commentLine)
            engine.PrtCtl(PRT_LINE, sep + sep + sep + sep + comment);
        // Counting from 0, the quantity is field 2, the unit 3, the amount 4 and the comment 5.
        // The separator after the unit is there even without prices, so the comment stays in field
        // 5.
        std::string s = sep + sep + qty + sep + unit + sep;
        if (settings.PricingOn) {
            const Amount amount = c.totals.extension(c.totals.linePrice(line, market), qty);
            total += amount;
            s += money(c, amount);
        }
        if (!settings.CommentAlone)
            s += sep + comment;
        engine.PrtCtl(PRT_LINE, s);
        // Looked at once per entry, after its last line; the total then covers the entries sent so
        // far.
        if (engine.PrintStatus == 1) {
            engine.PrtCtl(PRT_LINE, settings.ListWords[4]);
            break;
        }
    }
    return total;
}

void PrintClosingLine(const PrintListContext& c, int count, Amount total) {
    PrintEngine& engine = c.engine;
    const std::string sep(1, FieldSep);
    std::string last = "***" + sep + leadingSpace(count) + c.settings.ListWords[5] + " ***";
    // Three separators after the count put the total in field 4, the same as the entries' amounts.
    if (c.settings.PricingOn)
        last += sep + sep + sep + money(c, total);
    engine.PrtCtl(PRT_KEEP, "2");
    engine.PrtCtl(PRT_SKIP, "1");
    engine.PrtCtl(PRT_LINE, last);
}

bool PrintListLines(const PrintListContext& c) {
    const Amount total = PrintEntries(c, c.list.lines(), c.settings.CurMarket);
    // Any status but 0 leaves out the closing line, whose count is that of the whole list.
    if (c.engine.PrintStatus != 0)
        return false;
    PrintClosingLine(c, c.list.size(), total);
    return true;
}

} // namespace grocella
