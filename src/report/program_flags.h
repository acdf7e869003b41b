#pragma once

namespace grocella {

// The program-wide mode and trace switches.
struct ProgramFlags {
    bool WhatIsMode = false;
    bool TraceLevel1 = false; // developer messages in boxes
    bool TraceLevel2 = false; // trace lines straight into the log
    bool LogEnabled = false;
    bool DebugMode = false;   // the Debug menu is shown
    bool DevelopMode = false; // the Development menu is shown
};

} // namespace grocella
