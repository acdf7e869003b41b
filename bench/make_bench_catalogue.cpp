// Writes a data folder for timing the program's start-up: a generated catalogue of the given
// number of entries as dbase and a grocella.ini whose limits hold it.
//
//   make_bench_catalogue <folder> <entries>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_core.h"

int main(int argc, char** argv) {
    using namespace grocella::bench;
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bench_catalogue <folder> <entries>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const int entries = std::atoi(argv[2]);
    if (entries < 2 || entries > 32767) {
        std::fprintf(stderr, "make_bench_catalogue: entries must be 2 to 32767\n");
        return 2;
    }
    BenchCore writer(folder + "dbase");
    if (const int written = writeBenchCatalogue(writer, entries); written != 0) {
        std::fprintf(stderr, "make_bench_catalogue: cannot write %sdbase (error %d)\n",
                     folder.c_str(), written);
        return 1;
    }
    std::ofstream settings(folder + "grocella.ini");
    settings << "[init]\r\nmaxitems=32767\r\nmaxtypes=1000\r\n";
    return settings ? 0 : 1;
}
