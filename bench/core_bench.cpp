// The catalogue's database file and the list sort against what the same work costs done
// plainly, at three catalogue sizes. Each benchmark runs next to its baseline, and the ratios
// are printed at the end.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_core.h"
#include "platform/text_case.h"
#include "report/input_get.h"
#include "settings/settings.h"
#include "settings/startup_limits.h"
#include "shopping/pick_line.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella::bench {
namespace {

constexpr int kSizes[] = {1000, 8000, 32767};

// A temporary folder for the generated catalogues, removed at the end of the run.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "grocella-bench-XXXXXX");
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(EXIT_FAILURE);
        }
        m_path = pattern + "/";
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    // A folder of its own for each catalogue size.
    std::string folderFor(int entries) const {
        const std::string folder = m_path + std::to_string(entries) + "/";
        std::filesystem::create_directories(folder);
        return folder;
    }

private:
    std::string m_path;
};

BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

// The database file of a generated catalogue of this size, written once per run.
const std::string& catalogueFile(int entries) {
    static std::map<int, std::string> files;
    auto found = files.find(entries);
    if (found == files.end()) {
        const std::string path = benchFolder().folderFor(entries) + "dbase";
        BenchCore writer(path);
        if (writeBenchCatalogue(writer, entries) != 0) {
            std::fprintf(stderr, "cannot write the catalogue %s\n", path.c_str());
            std::exit(EXIT_FAILURE);
        }
        found = files.emplace(entries, path).first;
    }
    return found->second;
}

std::string fileBytes(const std::string& path) {
    PosixFileSystem files;
    std::string bytes;
    files.readAll(path, bytes);
    return bytes;
}

// A loaded catalogue in its own folder, for the benchmarks that write.
std::unique_ptr<BenchCore> loadedCopy(int entries, const char* name) {
    const std::string folder = benchFolder().folderFor(entries) + name + "/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(catalogueFile(entries), folder + "dbase",
                               std::filesystem::copy_options::overwrite_existing);
    auto core = std::make_unique<BenchCore>(folder + "dbase");
    if (core->database.DbCtl(DB_LOAD) != 0) {
        std::fprintf(stderr, "cannot load %sdbase\n", folder.c_str());
        std::exit(EXIT_FAILURE);
    }
    return core;
}

void markEverythingChanged(BenchCore& core) {
    core.database.Changes("I", 0);
    core.database.Changes("I", core.catalogue.LastItem);
    core.database.Changes("U", core.catalogue.LastUnit);
}

// ---- load -------------------------------------------------------------------------------

void BM_Load(benchmark::State& state) {
    BenchCore core(catalogueFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        if (core.database.DbCtl(DB_LOAD) != 0)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(core.catalogue.Items.data());
    }
}

// Reading the same bytes plainly and copying each record out of them.
void BM_LoadBaseline(benchmark::State& state) {
    const std::string& path = catalogueFile(static_cast<int>(state.range(0)));
    struct Record {
        char bytes[kDbRecordLength];
    };
    std::vector<Record> records(32768 + 8);
    for (auto _ : state) {
        std::string bytes;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            state.SkipWithError("plain read failed");
            break;
        }
        bytes.resize(static_cast<std::size_t>(info.st_size));
        if (::read(fd, bytes.data(), bytes.size()) != info.st_size)
            state.SkipWithError("plain read failed");
        ::close(fd);
        const std::size_t count = std::min(bytes.size() / kDbRecordLength, records.size());
        for (std::size_t n = 0; n < count; ++n)
            std::memcpy(records[n].bytes, bytes.data() + n * kDbRecordLength, kDbRecordLength);
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
}

// ---- write ------------------------------------------------------------------------------

void BM_Write(benchmark::State& state) {
    auto core = loadedCopy(static_cast<int>(state.range(0)), "write");
    core->state.DbBackedUp = true;
    for (auto _ : state) {
        markEverythingChanged(*core);
        if (core->database.DbCtl(DB_WRITE) != 0)
            state.SkipWithError("write failed");
    }
}

// The first update of a run: one changed item, the backups, the write.
void BM_FirstUpdate(benchmark::State& state) {
    auto core = loadedCopy(static_cast<int>(state.range(0)), "update");
    for (auto _ : state) {
        core->state.DbBackedUp = false;
        core->catalogue.Items[1].price = static_cast<std::int16_t>(state.iterations() % 1000);
        core->database.Changes("I", 1);
        core->database.Changes("P", 0);
    }
}

// Writing the same bytes to a file and syncing it.
void BM_WriteBaseline(benchmark::State& state) {
    const std::string bytes = fileBytes(catalogueFile(static_cast<int>(state.range(0))));
    const std::string path = benchFolder().folderFor(static_cast<int>(state.range(0))) + "plain";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("plain write failed");
        if (fd >= 0)
            ::close(fd);
    }
}

// ---- sort -------------------------------------------------------------------------------

// A shopping list of as many entries as the catalogue has items, in random order.
std::vector<std::string> pickLines(int entries) {
    BenchCore core(catalogueFile(entries));
    core.database.DbCtl(DB_LOAD);
    std::vector<std::string> lines;
    for (int i = 0; i < core.catalogue.LastItem; ++i) {
        const ItemRec& item = core.catalogue.Items[static_cast<std::size_t>(i)];
        if (item.kind != ItemKind::Item)
            continue;
        lines.push_back(
            buildPickLine({std::to_string(1 + i % 5), std::string(item.description.raw()), "",
                           item.unit, item.aislea, item.price, item.aisleb, item.price2}));
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(7));
    return lines;
}

// The list, its totals and the sort, wired as the program wires them.
struct SortBench : BenchCore {
    SortBench() : BenchCore("") {}
    Settings settings;
    StartupLimits limits;
    ShoppingList list;
    Totals totals{list, settings, limits, regional, reporter};
    InputBox input{prompts, sounds, reporter};
    Picking picking{catalogue, list,   totals, settings, flags,
                    reporter,  sounds, input,  pointer,  clock};
};

void BM_SortPicks(benchmark::State& state) {
    const std::vector<std::string> lines = pickLines(static_cast<int>(state.range(0)));
    SortBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.list.assign(lines);
        state.ResumeTiming();
        bench.picking.SortPicks();
    }
}

// Case-insensitive order of two byte ranges, as the list sort compares its keys.
int compareIgnoringCase(std::string_view a, std::string_view b) {
    return lessIgnoringCase(a, b) ? -1 : lessIgnoringCase(b, a) ? 1 : 0;
}

// The same order straight on the lines: aisle, then everything from the description on, then
// the quantity.
void BM_SortPicksBaseline(benchmark::State& state) {
    const std::vector<std::string> lines = pickLines(static_cast<int>(state.range(0)));
    std::vector<std::string> sorted;
    const PickSpan aisle = PickField::aisle(0);
    auto less = [aisle](std::string_view a, std::string_view b) {
        if (const int c = compareIgnoringCase(a.substr(aisle.offset, aisle.width),
                                              b.substr(aisle.offset, aisle.width)))
            return c < 0;
        if (const int c = compareIgnoringCase(a.substr(7), b.substr(7)))
            return c < 0;
        return lessIgnoringCase(a.substr(0, 6), b.substr(0, 6));
    };
    for (auto _ : state) {
        state.PauseTiming();
        sorted = lines;
        state.ResumeTiming();
        std::sort(sorted.begin(), sorted.end(), less);
        benchmark::DoNotOptimize(sorted.data());
    }
}

// ---- cut and paste -----------------------------------------------------------------------

// An item cut near the top and pasted near the end of the catalogue, then cut and pasted
// back: the round trip of the items window's Cut command.
void BM_CutPaste(benchmark::State& state) {
    auto core = loadedCopy(static_cast<int>(state.range(0)), "cut");
    Catalogue& catalogue = core->catalogue;
    Maintenance& maintenance = core->maintenance;
    std::string message;
    const auto move = [&](std::int16_t from, std::int16_t to) {
        maintenance.PendingMode = MODE_MOVE;
        catalogue.CurItem = from;
        maintenance.FormItem(REQ_MARK, message);
        catalogue.CurItem = to;
        maintenance.FormItem(REQ_PASTE, message);
    };
    // The paste places its copy before it removes the original, so a full catalogue has no
    // room for it: one item goes first.
    catalogue.CurItem = static_cast<std::int16_t>(catalogue.LastItem - 1);
    maintenance.MaintItem(MI_DELETE);
    const auto last = static_cast<std::int16_t>(catalogue.LastItem - 1);
    const std::string cut(catalogue.Items[2].description.raw());
    move(2, last);
    if (std::string(catalogue.Items[static_cast<std::size_t>(last)].description.raw()) != cut) {
        std::fprintf(stderr, "%s\n", message.c_str());
        state.SkipWithError("the paste did not move the item");
        return;
    }
    move(last, 1);
    for (auto _ : state) {
        move(2, last);
        move(last, 1);
        benchmark::DoNotOptimize(catalogue.Items.data());
    }
}

// The same two moves as plain rotations of the table's entries.
void BM_CutPasteBaseline(benchmark::State& state) {
    auto core = loadedCopy(static_cast<int>(state.range(0)), "cut-baseline");
    std::vector<ItemRec>& items = core->catalogue.Items;
    const auto last = static_cast<std::size_t>(core->catalogue.LastItem - 1);
    for (auto _ : state) {
        std::rotate(items.begin() + 2, items.begin() + 3, items.begin() + last + 1);
        std::rotate(items.begin() + 2, items.begin() + last, items.begin() + last + 1);
        benchmark::DoNotOptimize(items.data());
    }
}

// Every size, five times over: the ratios take the medians, which a busy machine disturbs
// least.
void sizes(benchmark::internal::Benchmark* bench) {
    for (const int entries : kSizes)
        bench->Arg(entries);
    bench->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_LoadBaseline)->Apply(sizes);
BENCHMARK(BM_Write)->Apply(sizes);
BENCHMARK(BM_FirstUpdate)->Apply(sizes);
BENCHMARK(BM_WriteBaseline)->Apply(sizes);
BENCHMARK(BM_SortPicks)->Apply(sizes);
BENCHMARK(BM_SortPicksBaseline)->Apply(sizes);
BENCHMARK(BM_CutPaste)->Apply(sizes);
BENCHMARK(BM_CutPasteBaseline)->Apply(sizes);

// Keeps each benchmark's median time per iteration as the console shows it.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate &&
                run.aggregate_name == "median")
                m_times[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
    }

    void printRatios() const {
        struct Pair {
            const char* label;
            const char* bench;
            const char* baseline;
        };
        const Pair pairs[] = {{"load", "BM_Load", "BM_LoadBaseline"},
                              {"write", "BM_Write", "BM_WriteBaseline"},
                              {"first update", "BM_FirstUpdate", "BM_WriteBaseline"},
                              {"SortPicks", "BM_SortPicks", "BM_SortPicksBaseline"},
                              {"cut and paste", "BM_CutPaste", "BM_CutPasteBaseline"}};
        std::printf("\nRatios to the baselines (median time per iteration):\n");
        for (const Pair& pair : pairs)
            for (const int entries : kSizes) {
                const std::string suffix = "/" + std::to_string(entries);
                const auto bench = m_times.find(pair.bench + suffix);
                const auto baseline = m_times.find(pair.baseline + suffix);
                if (bench == m_times.end() || baseline == m_times.end() || baseline->second <= 0)
                    continue;
                std::printf("%s %d: %.2fx baseline\n", pair.label, entries,
                            bench->second / baseline->second);
            }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace
} // namespace grocella::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    grocella::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
