#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fs_record.h"

namespace grocella::crash {

// The files of the folder by name.
using FolderState = std::map<std::string, std::string>;

// Where a crash at a point with many unsynced calls stops combining them all.
struct ExploreBounds {
    // A crash point whose unsynced calls combine into at most this many states is explored
    // exhaustively; beyond it, sampledStates random combinations are taken, seeded.
    std::uint64_t exhaustiveLimit = 4096;
    std::size_t sampledStates = 512;
    std::uint32_t seed = 20270102;
};

// A state the folder may be left in by a power loss during the write.
struct CrashState {
    FolderState files;
    std::size_t crashPoint = 0;    // the calls made before the power went
    std::vector<std::string> lost; // the unsynced calls that did not reach the disk whole
};

struct Exploration {
    // Each distinct folder once, first found first; and once more if it can also be left after
    // the last call.
    std::vector<CrashState> states;
    std::size_t crashPoints = 0;
    std::size_t sampledPoints = 0; // crash points beyond the exhaustive limit
};

// A page of the disk: an unsynced write may reach it up to any page boundary it spans.
inline constexpr std::uint64_t kPageSize = 4096;

// Every state a POSIX file system may leave after a crash between two calls of the record:
// the data of a file synced by fsync of it and the names synced by fsync of the folder are
// kept; every later write is kept, lost, or cut at a page boundary, every later create,
// rename, link and unlink kept or lost, each independently of the others.
Exploration explore(const FsRecord& record, const ExploreBounds& bounds = {});

FolderState folderOf(const std::vector<FsFile>& files);
// The bytes each name held right after a rename or link of the record put a file there, as
// the program saw them.
std::map<std::string, std::set<std::string>> replacedVersions(const FsRecord& record);
// The folder with every call of the record on disk.
FolderState everythingOnDisk(const FsRecord& record);

} // namespace grocella::crash
