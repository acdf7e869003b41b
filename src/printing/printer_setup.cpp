/*
 * Runs the printer setup dialog and turns its outcome into a sound and a hint, with separate
 * branches for success, cancellation and failure.
 */
#include "printing/printer_setup.h"

#include "platform/number_format.h"
#include "printing/print_device.h"
#include "printing/print_interfaces.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

namespace {
constexpr int DialogCancel = 32755;
constexpr int DialogNoMemory = 32765;
} // namespace

void PrinterSetup(const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds,
                  PrintDevice& printer, PrintDialog& dialog) {
    // Returning before the dialog means that this mode changes neither the printer nor a running
    // document; the user only gets message 435.
    if (flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(435));
        return;
    }
    const PrinterSetupAnswer answer = dialog.showPrinterSetup({reporter.MsgText(392), 434});
    if (answer.error == 0) {
        // Ending the printer's document makes the next one start on the new default printer.
        printer.endDoc();
        sounds.SoundEvent(SoundEv::Ok);
        std::string text = reporter.MsgText(394);
        if (flags.TraceLevel1)
            text += leadingSpace(answer.infoContext);
        reporter.HINT(text);
    } else if (answer.error == DialogCancel) {
        sounds.SoundEvent(SoundEv::Cancel);
        reporter.HINT(reporter.MsgText(393));
    } else {
        sounds.SoundEvent(SoundEv::Exclaim);
        // The memory error has fixed wording here, while other errors show the message the dialog
        // returned.
        reporter.HINT(answer.error == DialogNoMemory ? "Insufficient Memory for Setup"
                                                     : "Error during setup," + answer.message);
    }
}

} // namespace grocella
