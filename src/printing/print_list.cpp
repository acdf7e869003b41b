#include "printing/print_list.h"

#include "platform/busy_pointer.h"
#include "platform/prompts.h"
#include "printing/list_lines.h"
#include "printing/print_engine.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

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
    engine.PrintHeading = ListTitle(c) + "     " + settings.ListWords[2];
    const bool finished = PrintListLines(c);
    engine.PrtCtl(PRT_END);
    if (!finished)
        engine.PrintStatus = 1;

    std::string closing;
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
