#pragma once

#include <cstdint>
#include <string>

namespace grocella {

class BusyPointer;
class Clock;
class Picking;
class PrintEngine;
class Reporter;
class ShoppingList;
class SoundEvents;
class Totals;
struct Catalogue;
struct ProgramFlags;
struct Regional;
struct Settings;
struct StartupLimits;

// The modes of PrintList: the Printing menu's three print commands.
inline constexpr std::int16_t PRINT_PRINTER = 0;     // "&Print Shopping List"
inline constexpr std::int16_t PRINT_AFTER_SETUP = 1; // "Print &After Setup ..."
inline constexpr std::int16_t PRINT_TO_FILE = 2;     // "Print to &File SHOPPING.SMF"

// The printer the page was defined for, and the page definition dialog that records a new one.
class PageDefinition {
public:
    virtual ~PageDefinition() = default;
    // The description of the desktop's current default printer.
    virtual std::string defaultPrinter() = 0;
    // Opens the page definition dialog; it records the printer in PrtDevice.
    virtual void definePage() = 0;
};

// What printing the list reads and reports through.
struct PrintListContext {
    PrintEngine& engine;
    ShoppingList& list;
    Picking& picking;
    const Totals& totals;
    const Catalogue& catalogue;
    const Settings& settings;
    const ProgramFlags& flags;
    const Regional& regional;
    const StartupLimits& limits;
    const Clock& clock;
    Reporter& reporter;
    SoundEvents& sounds;
    BusyPointer& pointer;
    PageDefinition& pageDefinition;
};

// Prints the shopping list in aisle order on the printer, the preview or into the print file.
void PrintList(const PrintListContext& context, std::int16_t mode);

} // namespace grocella
