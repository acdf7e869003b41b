/*
 * Lays the shopping list out through the print engine as text and puts the result on the clipboard
 * as plain text and as an HTML table. An empty list ends with a hint before the engine is touched.
 */
#include "printing/copy_list.h"

#include "platform/busy_pointer.h"
#include "platform/clipboard.h"
#include "platform/number_format.h"
#include "printing/list_lines.h"
#include "printing/list_table.h"
#include "printing/print_engine.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"

namespace grocella {

void CopyList(const PrintListContext& c, Clipboard& clipboard) {
    Reporter& reporter = c.reporter;
    PrintEngine& engine = c.engine;
    if (c.list.size() == 0) {
        c.sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(681));
        return;
    }
    if (!c.list.ListSorted) {
        reporter.HINT(reporter.MsgText(682));
        c.picking.SortPicks();
    }
    c.pointer.setBusy(true);
    engine.PrintHeading = ListTitle(c);
    engine.PrtCtl(PRT_BEGIN_TEXT);
    // A run that failed to begin sends no lines at all.
    const bool finished = engine.PrintStatus == 0 && PrintListLines(c);
    // Taken before PRT_END closes the run, so the failure hint gives the status the lines left
    // behind.
    const std::int16_t error = engine.PrintStatus;
    engine.PrtCtl(PRT_END);
    // The clipboard is written only here, so a run that broke off leaves its former contents
    // alone.
    if (finished) {
        clipboard.putText(engine.text(), ListTable(engine.PrintHeading, engine.headingMarket(),
                                                   engine.textLines()));
        c.sounds.SoundEvent(SoundEv::Ok);
        reporter.HINT(reporter.MsgText(683));
    } else {
        c.sounds.SoundEvent(SoundEv::Cancel);
        reporter.HINT(reporter.MsgText(684) + leadingSpace(error));
    }
    c.pointer.setBusy(false);
}

} // namespace grocella
