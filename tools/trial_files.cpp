// The files of scripts/crash-trials.sh, made and checked with the program's own code.
//
//   trial_files list <file> <entries>
//       writes a shopping-list file of that many entries
//   trial_files catalogue <dbase> <old dbase> <new dbase>
//       loads the three catalogues and prints "old" or "new" for the one the first equals;
//       exits with 1 and the reason when it does not load or equals neither

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "catalogue/db_records.h"
#include "platform/file_system.h"
#include "shopping/list_file_format.h"
#include "shopping/pick_line.h"

namespace {

using namespace grocella;
using bench::BenchCore;

// A catalogue loaded from its file as the program loads it, without windows.
struct LoadedCatalogue {
    explicit LoadedCatalogue(const std::string& file) : core(file, 32767, 1000) {
        result = core.database.DbCtl(DB_LOAD);
    }

    // The records a write would make of the catalogue: what two equal catalogues share.
    std::vector<std::string> records() const {
        const Catalogue& catalogue = core.catalogue;
        std::vector<std::string> all;
        for (int i = 0; i <= catalogue.LastItem; ++i)
            all.push_back(encodeItem(catalogue.Items[static_cast<std::size_t>(i)]));
        for (int t = 0; t <= catalogue.LastType; ++t)
            all.push_back(encodeType(catalogue.Types[static_cast<std::size_t>(t)]));
        for (int u = 0; u <= catalogue.LastUnit; ++u)
            all.push_back(encodeUnit('U', catalogue.Units[static_cast<std::size_t>(u)].raw()));
        all.push_back(encodeMarket(1, catalogue.MarketNames[0]));
        all.push_back(encodeMarket(2, catalogue.MarketNames[1]));
        return all;
    }

    BenchCore core;
    int result = 0;
};

int writeList(const std::string& file, int entries) {
    SlHeaderRec header;
    header.tag = SlTag;
    header.created = "Dec0126 900";
    header.createdver = "1.36";
    header.updated = "Dec0126 900";
    header.updatedver = "1.36";
    std::vector<std::string> lines = {header.line()};
    for (int i = 1; i <= entries; ++i)
        lines.push_back(buildPickLine({std::to_string(i % 9 + 1), "Trial item " + std::to_string(i),
                                       "", 0, i % 40, 100 + i, i % 30, 120 + i}));
    PosixFileSystem files;
    if (const int error = files.saveAll(file, joinLines(lines)); error != 0) {
        std::fprintf(stderr, "trial_files: cannot write %s (error %d)\n", file.c_str(), error);
        return 1;
    }
    return 0;
}

int compareCatalogue(const std::string& file, const std::string& oldFile,
                     const std::string& newFile) {
    const LoadedCatalogue written(file);
    if (written.result != 0) {
        std::printf("%s does not load (result %d)\n", file.c_str(), written.result);
        return 1;
    }
    for (const auto& [name, reference] : {std::pair{"old", &oldFile}, std::pair{"new", &newFile}}) {
        const LoadedCatalogue expected(*reference);
        if (expected.result != 0) {
            std::fprintf(stderr, "trial_files: %s does not load\n", reference->c_str());
            return 2;
        }
        if (written.records() == expected.records()) {
            std::printf("%s\n", name);
            return 0;
        }
    }
    std::printf("%s loads but is neither the old nor the new catalogue\n", file.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "list")
        return writeList(args[1], std::atoi(args[2].c_str()));
    if (args.size() == 4 && args[0] == "catalogue")
        return compareCatalogue(args[1], args[2], args[3]);
    std::fprintf(stderr, "usage: trial_files list <file> <entries>\n"
                         "       trial_files catalogue <dbase> <old dbase> <new dbase>\n");
    return 2;
}
