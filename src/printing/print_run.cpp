/*
 * Brackets a print run of the list. PageFitsPrinter can refuse before the engine is started, and
 * EndPrintRun later joins the caller's finished flag with the engine's PrintStatus into one
 * outcome, which selects both the closing text and the sound.
 */
#include "printing/print_run.h"

#include <string>

#include "platform/busy_pointer.h"
#include "platform/prompts.h"
#include "printing/print_engine.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"

namespace grocella {

bool PageFitsPrinter(const PrintListContext& c) {
    // The printers are compared again after each definePage, so a Yes that leaves them different
    // brings the question back.
    while (c.pageDefinition.defaultPrinter() != c.settings.PrtDevice) {
        const int answer = c.reporter.MyMsgBox(
            c.reporter.MsgText(360) + "\r\n" + c.reporter.MsgText(361), MsgFlags::YesNo);
        if (answer != MsgAnswer::Yes)
            return false;
        c.pageDefinition.definePage();
    }
    return true;
}

void EndPrintRun(const PrintListContext& c, bool finished, int titleMessage) {
    PrintEngine& engine = c.engine;
    Reporter& reporter = c.reporter;
    engine.PrtCtl(PRT_END);
    // Marked after PRT_END, so a stopped run takes the failure branch below even if the engine's
    // own status is 0.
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
    reporter.HINT(reporter.MsgText(titleMessage) + closing);
}

} // namespace grocella
