/*
 * Takes a print command from its checks to the closing report: help mode and an empty list end it
 * early, then come the optional setup dialog, the page check, the begin request, sorting, and the
 * lines. Each engine request is followed by a look at PrintStatus before the next step.
 */
#include "printing/print_list.h"

#include "platform/busy_pointer.h"
#include "printing/list_lines.h"
#include "printing/print_engine.h"
#include "printing/print_run.h"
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
        // From here on the mode is either printer or file, so a printer chosen in the dialog also
        // goes through the page check.
        mode = engine.PrintToFile ? PRINT_TO_FILE : PRINT_PRINTER;
    }
    if (mode == PRINT_PRINTER && !PageFitsPrinter(c))
        return;
    engine.setProgressTotal(n);
    engine.PrtCtl(mode == PRINT_TO_FILE ? PRT_BEGIN_FILE : PRT_BEGIN);
    if (engine.PrintStatus != 0)
        return;
    // Sorting waits until the run has begun, so a failed start leaves the list unsorted.
    if (!c.list.ListSorted) {
        reporter.HINT(reporter.MsgText(407));
        c.picking.SortPicks();
    }
    c.pointer.setBusy(true);
    const Settings& settings = c.settings;
    engine.PrintHeading = ListTitle(c) + "     " + settings.ListWords[2];
    const bool finished = PrintListLines(c);
    EndPrintRun(c, finished, 396);
}

} // namespace grocella
