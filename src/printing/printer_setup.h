#pragma once

namespace grocella {

class PrintDevice;
class PrintDialog;
class Reporter;
class SoundEvents;
struct ProgramFlags;

// The Printing menu's "&Setup Printer ...": the printer setup dialog. The printer chosen is
// not recorded as the page's printer; the next print to the printer notices the change.
void PrinterSetup(const ProgramFlags& flags, Reporter& reporter, SoundEvents& sounds,
                  PrintDevice& printer, PrintDialog& dialog);

} // namespace grocella
