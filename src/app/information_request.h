#pragma once

#include <optional>
#include <string>

namespace grocella {

// The text for "--version" or "--help" when one of the arguments (after the program's name)
// is exactly that; the first of the two found wins. Such a request is answered on standard
// output before anything else is set up, so it needs no display. Any other command line is
// left to parseCommandLine.
std::optional<std::string> informationRequest(int argc, const char* const argv[]);

} // namespace grocella
