#pragma once

#include <string>
#include <vector>

#include "crash_states.h"

namespace grocella::crash {

// A failing state found once, kept so that it stays mended: the write, whether it was left
// after the write had returned, and the files a load reads (no temporaries, lock or log).
struct RegressionCase {
    std::string file; // where the case is kept
    std::string write;
    bool afterReturn = false;
    FolderState files;
};

std::vector<RegressionCase> readCases(const std::string& folder);
// Writes the case as <folder>/<name>.case.
void writeCase(const std::string& folder, const std::string& name, const RegressionCase& kept);
// Whether the explored state is the kept one.
bool matches(const RegressionCase& kept, const CrashState& state, std::size_t calls);

} // namespace grocella::crash
