/*
 * Searches the arguments for the two requests that only print something and returns the finished
 * text, or nothing when neither is present.
 */
#include "app/information_request.h"

#include <string_view>

#include "app/version.h"

namespace grocella {

namespace {

constexpr std::string_view kHelpText =
    "Usage: grocella [-U[folder]] [-H[folder]] [LOG] [TRACE] [DEBUG] [DEVELOP]\n"
    "\n"
    "Keeps a grocery catalogue and prints shopping lists in aisle order.\n"
    "\n"
    "  -U[folder]  keep the catalogue, shopping lists, settings and logs in folder\n"
    "              (default: ~/.local/share/Grocella/)\n"
    "  -H[folder]  read the help collection from folder\n"
    "  LOG         write a daily log, grocellDD.log, in the data folder\n"
    "  TRACE       show the developer's trace messages\n"
    "  DEBUG       show the Debug menu (needs the development pass phrase)\n"
    "  DEVELOP     show the Development menu (needs the development pass phrase)\n"
    "  --help      print this text and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "The switch words count without regard to case. The development pass phrase is written\n"
    "anywhere on the command line.\n";

} // namespace

std::optional<std::string> informationRequest(int argc, const char* const argv[]) {
    // Index 0 is the program's name; when argc is 0 or 1 the body does not run and the result is
    // nullopt.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Unlike the switch words, these two are compared with regard to case: "--Version" does
        // not match. For "--help --version" the help text is returned, since the loop stops at i =
        // 1.
        if (argument == "--version")
            return "Grocella " + std::string(kProgramVersion) + "\n";
        if (argument == "--help")
            return std::string(kHelpText);
    }
    return std::nullopt;
}

} // namespace grocella
