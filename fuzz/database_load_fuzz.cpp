// Feeds arbitrary bytes to the database loader and checks that the catalogue it leaves is
// consistent; a catalogue that loaded cleanly must also survive a write and a second load.
//
// Input: three bytes of table limits and mode, then the database file itself.
//   byte 0: MaxItems = byte % 41
//   byte 1: MaxTypes = byte % 11
//   byte 2: MaxUnits = (byte & 0x7F) % 6; bit 7 set loads in single-list mode
// The limits are small so that every table can overflow.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "report/daily_log.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/regional.h"

namespace {

using namespace grocella;

// Files kept in memory, so that each input costs no disk work.
class MemoryFileSystem final : public FileSystem {
public:
    int readAll(const std::string& path, std::string& bytes) override {
        const auto found = files.find(path);
        if (found == files.end())
            return FileErr::NotFound;
        bytes = found->second;
        return 0;
    }
    int saveAll(const std::string& path, std::string_view bytes) override {
        files[path] = std::string(bytes);
        return 0;
    }
    bool exists(const std::string& path) override { return files.contains(path); }
    int fileSize(const std::string& path, std::uint64_t& size) override {
        const auto found = files.find(path);
        if (found == files.end())
            return FileErr::NotFound;
        size = found->second.size();
        return 0;
    }
    int rename(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (found == files.end())
            return FileErr::NotFound;
        if (from == to)
            return 0;
        files[to] = std::move(found->second);
        files.erase(from);
        return 0;
    }
    int linkOrCopy(const std::string& path, const std::string& newPath) override {
        const auto found = files.find(path);
        if (found == files.end())
            return FileErr::NotFound;
        files[newPath] = found->second;
        return 0;
    }
    std::unique_ptr<AppendFile> openAppend(const std::string&, int& error) override {
        error = FileErr::PathNotFound;
        return nullptr;
    }
    int listFiles(const std::string&, std::vector<std::string>& names) override {
        names.clear();
        return 0;
    }
    int remove(const std::string& path) override {
        return files.erase(path) == 1 ? 0 : FileErr::NotFound;
    }
    std::unique_ptr<FileLock> tryLock(const std::string&) override { return nullptr; }

    std::map<std::string, std::string> files;
};

class OkPrompts final : public Prompts {
public:
    int messageBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ok; }
    bool inputBox(const InputRequest&, std::string&) override { return false; }
};

struct Limits {
    std::int16_t maxItems;
    std::int16_t maxTypes;
    std::int16_t maxUnits;
    bool singleList;
};

// One catalogue with its database over an in-memory data folder, reporting into fakes.
struct Harness {
    explicit Harness(const Limits& limits) {
        catalogue.allocate(limits.maxItems, limits.maxTypes, limits.maxUnits);
        catalogue.SingleListMode = limits.singleList;
        state.DbFile = "/data/dbase";
        state.DbLoadFile = state.DbFile;
    }

    MemoryFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    OkPrompts prompts;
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
};

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

const ItemRec& entry(const Catalogue& catalogue, int index) {
    check(index >= 0 && index < static_cast<int>(catalogue.Items.size()));
    return catalogue.Items[static_cast<std::size_t>(index)];
}

// Holds after every load, whatever its result.
void checkBounds(const Catalogue& catalogue) {
    check(catalogue.LastItem >= 0 && catalogue.LastItem <= catalogue.MaxItems);
    check(catalogue.LastType >= -1 && catalogue.LastType <= catalogue.MaxTypes);
    check(catalogue.LastUnit >= 0 && catalogue.LastUnit <= catalogue.MaxUnits);
    check(entry(catalogue, catalogue.LastItem).kind == ItemKind::End);
}

// The list of a clean normal-mode load: each type's header entry followed by its items, the
// types in list order, and the entry count matching the entries of the list.
void checkNormalList(const Catalogue& catalogue, const DbState& state) {
    int items = 0;
    int headers = 0;
    for (int i = 0; i < catalogue.LastItem; ++i) {
        const char kind = entry(catalogue, i).kind;
        check(kind == ItemKind::Item || kind == ItemKind::TypeHeader);
        if (kind == ItemKind::Item)
            ++items;
        else
            ++headers;
    }
    check(items + headers == state.header.items);
    check(headers == catalogue.LastType + 1);

    int nextHeader = 0;
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const TypeRec& type = catalogue.Types[static_cast<std::size_t>(t)];
        check(type.first - 1 == nextHeader);
        check(entry(catalogue, type.first - 1).kind == ItemKind::TypeHeader);
        check(entry(catalogue, type.first - 1).description == type.description);
        nextHeader = type.first;
        if (type.last != 0) {
            check(type.last >= type.first && type.last < catalogue.LastItem);
            for (int i = type.first; i <= type.last; ++i)
                check(entry(catalogue, i).kind == ItemKind::Item);
            nextHeader = type.last + 1;
        }
    }
    check(nextHeader == catalogue.LastItem);
}

// The list of a clean single-list load: the list header, then only items, each group
// starting at an item.
void checkSingleList(const Catalogue& catalogue) {
    check(catalogue.LastItem >= 1);
    check(entry(catalogue, 0).kind == ItemKind::ListHeader);
    for (int i = 1; i < catalogue.LastItem; ++i)
        check(entry(catalogue, i).kind == ItemKind::Item);
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const int first = catalogue.Types[static_cast<std::size_t>(t)].first - 1;
        check(first >= 1 && first < catalogue.LastItem);
    }
}

// Writes the whole catalogue into a fresh file and loads it again into a fresh catalogue.
// The write starts from an empty file: records that the first file held outside the layout
// the program writes (such as market records between the types) stay where they were on an
// in-place write and would read back as entries by design.
void checkRoundTrip(Harness& first, const Limits& limits) {
    // The header counts item records only, so a catalogue of bare types reads back as empty.
    if (first.state.header.items < 1)
        return;
    const Catalogue& original = first.catalogue;
    first.files.files.clear();
    first.state.DbBackedUp = true;
    first.database.Changes("I", 0);
    first.database.Changes("I", original.LastItem);
    first.database.Changes("U", original.LastUnit);
    first.database.Changes("P", 0);
    check(!first.state.tracking.DbChanged); // the write succeeded

    const auto written = first.files.files.find(first.state.DbFile);
    check(written != first.files.files.end());
    Harness second(limits);
    second.files.files[second.state.DbFile] = written->second;
    check(second.database.DbCtl(DB_LOAD) == 0);

    const Catalogue& reloaded = second.catalogue;
    check(reloaded.LastItem == original.LastItem);
    for (int i = 0; i <= original.LastItem; ++i)
        check(entry(reloaded, i) == entry(original, i));
    check(reloaded.LastType == original.LastType);
    for (int t = 0; t <= original.LastType; ++t)
        check(reloaded.Types[static_cast<std::size_t>(t)] ==
              original.Types[static_cast<std::size_t>(t)]);
    check(reloaded.LastUnit == original.LastUnit);
    for (int u = 0; u <= original.LastUnit; ++u)
        check(reloaded.Units[static_cast<std::size_t>(u)] ==
              original.Units[static_cast<std::size_t>(u)]);
    check(reloaded.MarketNames == original.MarketNames);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const Limits limits{static_cast<std::int16_t>(data[0] % 41),
                        static_cast<std::int16_t>(data[1] % 11),
                        static_cast<std::int16_t>((data[2] & 0x7F) % 6), (data[2] & 0x80) != 0};

    Harness harness(limits);
    harness.files.files[harness.state.DbFile] =
        std::string(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::int16_t result = harness.database.DbCtl(DB_LOAD);

    checkBounds(harness.catalogue);
    check(harness.state.DbLoadFile == harness.state.DbFile);
    if (result != 0)
        return 0;
    if (limits.singleList) {
        checkSingleList(harness.catalogue);
        return 0;
    }
    checkNormalList(harness.catalogue, harness.state);
    checkRoundTrip(harness, limits);
    return 0;
}
