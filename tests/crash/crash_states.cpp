#include "crash_states.h"

#include <limits>
#include <random>
#include <set>

namespace grocella::crash {

namespace {

using Kind = FsCall::Kind;
using FileId = std::size_t; // one file's life: a number the system reuses gets a new one

// The page boundaries strictly inside a write, where it may be cut.
std::uint64_t cutsOf(const FsCall& call) {
    if (call.kind != Kind::Write || call.bytes.empty())
        return 0;
    const std::uint64_t first = call.offset / kPageSize + 1;
    const std::uint64_t last = (call.offset + call.bytes.size() - 1) / kPageSize;
    return last >= first ? last - first + 1 : 0;
}

// The ways an unsynced call may reach the disk: 0 whole, 1 not at all, 2 + j cut at its
// j-th page boundary.
std::uint64_t waysOf(const FsCall& call) {
    return 2 + cutsOf(call);
}

constexpr std::uint64_t kWhole = 0;
constexpr std::uint64_t kLost = 1;

void applyData(std::string& bytes, const FsCall& call, std::uint64_t way) {
    if (way == kLost)
        return;
    if (call.kind == Kind::Truncate) {
        bytes.resize(call.offset, '\0');
        return;
    }
    std::size_t size = call.bytes.size();
    if (way >= 2)
        size = (call.offset / kPageSize + 1 + (way - 2)) * kPageSize - call.offset;
    if (bytes.size() < call.offset + size)
        bytes.resize(call.offset + size, '\0');
    bytes.replace(call.offset, size, call.bytes, 0, size);
}

// The folder a name lies in: "." for the recorded folder itself.
std::string folderOfName(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? "." : name.substr(0, slash);
}

// The folder whose sync makes a call that changes names durable.
std::string folderChanged(const FsCall& call) {
    return folderOfName(call.kind == Kind::Rename || call.kind == Kind::Link ? call.to : call.name);
}

// The names of files, and the folders, as one folder tree holds them.
struct Names {
    std::map<std::string, FileId> files;
    std::set<std::string> folders{"."};

    // Whether every folder on the way to name is there.
    bool reachable(const std::string& name) const {
        for (std::string folder = folderOfName(name); folder != "."; folder = folderOfName(folder))
            if (!folders.contains(folder))
                return false;
        return true;
    }
};

void applyName(Names& tree, const FsCall& call, FileId file) {
    std::map<std::string, FileId>& names = tree.files;
    switch (call.kind) {
    case Kind::MakeFolder:
        tree.folders.insert(call.name);
        break;
    case Kind::Create:
        names[call.name] = file;
        break;
    case Kind::Rename:
        if (auto it = names.find(call.name); it != names.end() && it->second == file)
            names.erase(it);
        names[call.to] = file;
        break;
    case Kind::Link:
        names[call.to] = file;
        break;
    case Kind::Unlink:
        if (auto it = names.find(call.name); it != names.end() && it->second == file)
            names.erase(it);
        break;
    default:
        break;
    }
}

// What is on disk for certain at a point of the record, and what may or may not be.
struct Disk {
    Names names;
    std::map<FileId, std::string> data;
    std::vector<std::size_t> unsynced; // calls, in record order
    std::vector<FileId> fileOfCall;    // the file each call of the record works on
};

std::string wayText(const FsCall& call, std::uint64_t way) {
    if (way == kLost)
        return "lost: " + call.text();
    return "cut at " + std::to_string((call.offset / kPageSize + 1 + (way - 2)) * kPageSize) +
           ": " + call.text();
}

FolderState stateOf(const Disk& disk, const FsRecord& record,
                    const std::vector<std::uint64_t>& ways, std::vector<std::string>* lost) {
    Names names = disk.names;
    std::map<FileId, std::string> data = disk.data;
    for (std::size_t i = 0; i < disk.unsynced.size(); ++i) {
        const std::size_t index = disk.unsynced[i];
        const FsCall& call = record.calls[index];
        const FileId file = disk.fileOfCall[index];
        if (call.changesNames()) {
            if (ways[i] == kWhole)
                applyName(names, call, file);
        } else {
            applyData(data[file], call, ways[i]);
        }
        if (lost && ways[i] != kWhole)
            lost->push_back(wayText(call, ways[i]));
    }
    FolderState files;
    for (const auto& [name, file] : names.files)
        if (names.reachable(name))
            files[name] = data[file];
    return files;
}

// Every combination of ways, or a seeded sample of them with all whole and all lost.
std::vector<std::vector<std::uint64_t>> combinations(const std::vector<std::uint64_t>& ways,
                                                     const ExploreBounds& bounds,
                                                     std::uint32_t seed, bool& sampled) {
    std::uint64_t total = 1;
    for (const std::uint64_t w : ways)
        total = total > bounds.exhaustiveLimit ? total : total * w;
    std::vector<std::vector<std::uint64_t>> all;
    sampled = total > bounds.exhaustiveLimit;
    if (!sampled) {
        std::vector<std::uint64_t> choice(ways.size(), 0);
        for (std::uint64_t n = 0; n < total; ++n) {
            all.push_back(choice);
            for (std::size_t i = 0; i < choice.size() && ++choice[i] == ways[i]; ++i)
                choice[i] = 0;
        }
        return all;
    }
    all.emplace_back(ways.size(), kWhole);
    all.emplace_back(ways.size(), kLost);
    std::mt19937 random(seed);
    while (all.size() < bounds.sampledStates) {
        std::vector<std::uint64_t> choice;
        for (const std::uint64_t w : ways)
            choice.push_back(std::uniform_int_distribution<std::uint64_t>(0, w - 1)(random));
        all.push_back(std::move(choice));
    }
    return all;
}

// Starts the disk as the record found the folder; the record's files get ids 0 up.
Disk startingDisk(const FsRecord& record, std::map<std::uint64_t, FileId>& current) {
    Disk disk;
    disk.names.folders.insert(record.foldersBefore.begin(), record.foldersBefore.end());
    for (const FsFile& file : record.before) {
        auto [it, added] = current.try_emplace(file.inode, current.size());
        disk.names.files[file.name] = it->second;
        disk.data[it->second] = file.bytes;
    }
    FileId next = current.size();
    for (const FsCall& call : record.calls) {
        if (call.kind == Kind::Create || !current.contains(call.inode))
            current[call.inode] = next++;
        disk.fileOfCall.push_back(current[call.inode]);
    }
    return disk;
}

// Takes call index of the record into the disk as a program makes it.
void take(Disk& disk, const FsRecord& record, std::size_t index) {
    const FsCall& call = record.calls[index];
    const FileId file = disk.fileOfCall[index];
    disk.data.try_emplace(file);
    if (call.changesNames() || call.changesData()) {
        disk.unsynced.push_back(index);
        return;
    }
    if (call.kind != Kind::Sync && call.kind != Kind::SyncFolder)
        return;
    // A sync puts its file's writes, or the names in the folder, on disk for good.
    std::vector<std::size_t> still;
    for (const std::size_t earlier : disk.unsynced) {
        const FsCall& pending = record.calls[earlier];
        const FileId pendingFile = disk.fileOfCall[earlier];
        if (call.kind == Kind::Sync && pending.changesData() && pendingFile == file)
            applyData(disk.data[file], pending, kWhole);
        else if (call.kind == Kind::SyncFolder && pending.changesNames() &&
                 folderChanged(pending) == call.name)
            applyName(disk.names, pending, pendingFile);
        else
            still.push_back(earlier);
    }
    disk.unsynced = std::move(still);
}

} // namespace

FolderState folderOf(const std::vector<FsFile>& files) {
    FolderState state;
    for (const FsFile& file : files)
        state[file.name] = file.bytes;
    return state;
}

FolderState everythingOnDisk(const FsRecord& record) {
    std::map<std::uint64_t, FileId> current;
    Disk disk = startingDisk(record, current);
    for (std::size_t i = 0; i < record.calls.size(); ++i)
        take(disk, record, i);
    return stateOf(disk, record, std::vector<std::uint64_t>(disk.unsynced.size(), kWhole), nullptr);
}

std::map<std::string, std::set<std::string>> replacedVersions(const FsRecord& record) {
    std::map<std::uint64_t, FileId> current;
    Disk disk = startingDisk(record, current);
    std::map<std::string, std::set<std::string>> versions;
    for (std::size_t i = 0; i < record.calls.size(); ++i) {
        take(disk, record, i);
        const FsCall& call = record.calls[i];
        if (call.kind != Kind::Rename && call.kind != Kind::Link)
            continue;
        const FolderState seen = stateOf(
            disk, record, std::vector<std::uint64_t>(disk.unsynced.size(), kWhole), nullptr);
        if (const auto it = seen.find(call.to); it != seen.end())
            versions[call.to].insert(it->second);
    }
    return versions;
}

Exploration explore(const FsRecord& record, const ExploreBounds& bounds) {
    std::map<std::uint64_t, FileId> current;
    Disk disk = startingDisk(record, current);
    Exploration result;
    // A state after the last call is kept apart: there the write has returned, and what it
    // left must be on disk.
    std::set<std::pair<bool, FolderState>> seen;
    for (std::size_t point = 0;; ++point) {
        std::vector<std::uint64_t> ways;
        for (const std::size_t index : disk.unsynced)
            ways.push_back(waysOf(record.calls[index]));
        bool sampled = false;
        for (const auto& choice :
             combinations(ways, bounds, bounds.seed + static_cast<std::uint32_t>(point), sampled)) {
            CrashState state;
            state.files = stateOf(disk, record, choice, &state.lost);
            state.crashPoint = point;
            if (seen.insert({point == record.calls.size(), state.files}).second)
                result.states.push_back(std::move(state));
        }
        ++result.crashPoints;
        result.sampledPoints += sampled ? 1 : 0;
        if (point == record.calls.size())
            break;
        take(disk, record, point);
    }
    return result;
}

} // namespace grocella::crash
