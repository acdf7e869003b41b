#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "report/daily_log.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/startup_limits.h"

namespace grocella::bench {

// Answers every box with Ok and shows nothing.
class SilentPrompts final : public Prompts {
public:
    int messageBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ok; }
    bool inputBox(const InputRequest&, std::string&) override { return false; }
};

// The catalogue and its database file wired as the program wires them, without windows.
struct BenchCore {
    explicit BenchCore(const std::string& dbFile, std::int16_t maxItems = 32767,
                       std::int16_t maxTypes = 1000);

    PosixFileSystem files;
    FixedClock clock{DateTime{2026, 12, 1, 9, 0, 0, 2}};
    SilentPrompts prompts;
    SilentSound sound;
    SoundEvents sounds{sound};
    ProgramFlags flags;
    DailyLog log{files, clock};
    Regional regional;
    MessageLibrary library;
    Reporter reporter{prompts, sounds, flags, log, clock, regional, library};
    Catalogue catalogue;
    DbState state;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
    StartupLimits limits;
    Maintenance maintenance{catalogue, database, state, reporter, sounds,
                            files,     pointer,  flags, limits,   regional};
};

// The number of types in a generated catalogue of this many entries.
int benchTypeCount(int entries);

// Fills the catalogue with entries (types and items, in about 110-entry types) of varied,
// repeatable descriptions and writes it as a fresh database file through the program's own
// create and write requests. Returns the write's result.
int writeBenchCatalogue(BenchCore& core, int entries);

// The items window's lines of the catalogue as loaded, the end line included.
std::vector<std::string> benchItemsLines(const Catalogue& catalogue);

} // namespace grocella::bench
