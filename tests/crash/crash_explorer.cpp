// Records each durable write of the program with the file-system recorder preloaded, builds
// every state a power loss during it may leave, and loads each state as the program would.
//
//   crash_explorer <libfs_record.so> <cases folder> [<folder for new cases>]
//       explores every write; exits 1 when a state fails or a kept case comes back, and
//       keeps each failing state found as a case in the last folder when it is given
//   crash_explorer --run <write>
//       makes one write (the recorded child)

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "crash_states.h"
#include "durable_writes.h"
#include "fs_record.h"
#include "regression_cases.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

using namespace grocella::crash;

// Limits the failures printed for one write; further ones are still counted.
constexpr std::size_t kShownFailures = 3;

// The child's side of a recording. The recorder is preloaded and not linked, so its two functions
// are looked up by name at run time and are null without it. Returns 0 when the write was
// recorded, 1 when it failed and 2 when the write or the recorder is not found.
int runWrite(const std::string& name) {
    const DurableWrite* write = durableWrite(name);
    using Begin = int (*)(const char*);
    using End = int (*)();
    const auto begin = reinterpret_cast<Begin>(dlsym(RTLD_DEFAULT, "grocella_record_begin"));
    const auto end = reinterpret_cast<End>(dlsym(RTLD_DEFAULT, "grocella_record_end"));
    if (!write || !begin || !end) {
        std::fprintf(stderr, "crash_explorer: no write \"%s\" or no recorder\n", name.c_str());
        return 2;
    }
    try {
        // The write calls these two itself, so that it decides which of its work is recorded. A
        // recorder error is thrown to end the child with 1, which keeps the parent from reading a
        // broken record.
        write->run({[begin](const std::string& folder) {
                        if (begin(folder.c_str()) != 0)
                            throw std::runtime_error("the recorder does not start");
                    },
                    [end] {
                        if (end() != 0)
                            throw std::runtime_error("the record is not written");
                    }});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crash_explorer: %s: %s\n", name.c_str(), error.what());
        return 1;
    }
    return 0;
}

// Runs this program on one write with the recorder preloaded; the record's text.
std::string recordOf(const std::string& recorder, const std::string& write,
                     const std::string& recordPath) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.push_back("LD_PRELOAD=" + recorder);
    environment.push_back("GROCELLA_FS_RECORD=" + recordPath);
    std::vector<char*> envp;
    // The pointers are taken after the last string has been added, because a growing vector moves
    // its strings and would leave earlier pointers dangling.
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    // posix_spawn finds the end of the list by this null pointer.
    envp.push_back(nullptr);
    // The link gives the path of the running program, whatever name it was started by.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string run = "--run";
    std::string name = write;
    char* argv[] = {self.data(), run.data(), name.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start the recorded write");
    int status = 0;
    // A child ended by a signal has no exit code, so WIFEXITED is tested before the code is read.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the recorded write failed");
    std::ifstream in(recordPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A write that has returned is on disk: what a power loss then leaves is the folder it left.
std::string finishedOnDisk(const FolderState& state, const FolderState& after) {
    // Passing files are dropped on both sides, so one left over or missing is no difference.
    auto kept = [](const FolderState& folder) {
        FolderState files;
        for (const auto& [name, bytes] : folder)
            if (!passingFile(name))
                files[name] = bytes;
        return files;
    };
    const FolderState now = kept(state);
    const FolderState finished = kept(after);
    for (const auto& [name, bytes] : finished) {
        const auto it = now.find(name);
        if (it == now.end())
            return "the finished write lost " + name;
        if (it->second != bytes)
            return "the finished write left " + name + " changed";
    }
    // The loop above finds lost and changed files; this one finds files that the finished folder
    // does not have.
    for (const auto& entry : now)
        if (!finished.contains(entry.first))
            return "the finished write left " + entry.first + " behind";
    return {};
}

// Turns the name of a write into one usable for a file: "save 1/2" becomes "save-1-2". The cast is
// needed because isalnum is undefined for negative values, which a plain char may hold.
std::string fileName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '-';
    return text;
}

// What stays the same for the whole run; the writes take turns using the one record path.
struct Run {
    std::string recorder;
    std::string recordPath;
    std::vector<RegressionCase> cases;
    std::string newCases; // where failing states are kept; none when empty
};

// Explores one write; the number of states that failed and of kept cases that came back.
std::size_t exploreWrite(const DurableWrite& write, const Run& run) {
    const FsRecord record = parseRecord(recordOf(run.recorder, write.name, run.recordPath));
    const WriteEnds ends{folderOf(record.before), folderOf(record.after), replacedVersions(record)};
    const FolderState& before = ends.before;
    const FolderState& after = ends.after;
    // Replaying the recorded calls in full must give the folder the write left. Otherwise the
    // record misses something and states built from it would prove nothing.
    if (everythingOnDisk(record) != after)
        throw std::runtime_error(write.name + ": the record does not replay to the folder left");
    // The folders before and after the write are both sound, so a check that refuses one of them
    // is itself wrong.
    for (const FolderState* end : {&before, &after})
        if (const std::string problem = write.check(*end, ends); !problem.empty())
            throw std::runtime_error(write.name +
                                     ": the check refuses a finished state: " + problem);
    // A check that took a torn file would pass every state.
    for (const auto& [name, bytes] : after) {
        // An empty file cannot be cut, and an unchanged one was not written, so neither can show
        // whether the check notices a tear.
        if (passingFile(name) || bytes.empty() ||
            (before.contains(name) && before.at(name) == bytes))
            continue;
        FolderState torn = after;
        // Half the bytes are kept, rounded down: a file of 9 bytes is cut to 4.
        torn[name].resize(bytes.size() / 2);
        if (write.check(torn, ends).empty())
            throw std::runtime_error(write.name + ": the check takes a torn " + name);
    }
    const Exploration exploration = explore(record);
    std::size_t failed = 0;
    for (const CrashState& state : exploration.states) {
        std::string problem = write.check(state.files, ends);
        // A crash point equal to the number of calls lies after the last one, when the write has
        // returned. The old contents, acceptable earlier, are then a failure too.
        if (problem.empty() && state.crashPoint == record.calls.size())
            problem = finishedOnDisk(state.files, after);
        // A kept case that turns up again counts as a failure even when the check accepts the
        // state.
        for (const RegressionCase& kept : run.cases) {
            if (kept.write == write.name && matches(kept, state, record.calls.size())) {
                std::printf("  CAME BACK: %s\n", kept.file.c_str());
                ++failed;
            }
        }
        if (problem.empty())
            continue;
        // The count so far makes the file name differ within a write, since it rises below after
        // each case written. A control write is left out because its failures are expected.
        if (!run.newCases.empty() && !write.control)
            writeCase(run.newCases, fileName(write.name) + "-" + std::to_string(failed),
                      {{}, write.name, state.crashPoint == record.calls.size(), state.files});
        // The increment stands first in the condition, so failures of a control write and those
        // past the printing limit are counted as well.
        if (++failed <= kShownFailures && !write.control) {
            std::printf("  FAILED after call %zu: %s\n", state.crashPoint, problem.c_str());
            for (const std::string& lost : state.lost)
                std::printf("    %s\n", lost.c_str());
        }
    }
    std::printf("%s: %zu calls, %zu crash points (%zu sampled), %zu states, %zu failed\n",
                write.name.c_str(), record.calls.size(), exploration.crashPoints,
                exploration.sampledPoints, exploration.states.size(), failed);
    // A control write is there to fail. If none of its states does, the exploration cannot show up
    // a bad save, and the run stops; otherwise its failures are reported as 0.
    if (write.control && failed == 0)
        throw std::runtime_error(write.name + ": no state of the unsafe save fails");
    return write.control ? 0 : failed;
}

} // namespace

// Exits with 0 when no state failed, 1 when some did and 2 when the run could not be completed.
// The child's form is tested first because it has the same number of arguments as an exploration
// without a folder for new cases.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--run")
        return runWrite(argv[2]);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: crash_explorer <libfs_record.so> <cases folder> "
                             "[<folder for new cases>]\n");
        return 2;
    }
    Run run;
    // Made absolute because the loader searches its library folders for a preload name without a
    // slash.
    run.recorder = std::filesystem::absolute(argv[1]).string();
    // The process id keeps runs at the same time from sharing a record.
    run.recordPath =
        (std::filesystem::temp_directory_path() / ("grocella-record-" + std::to_string(getpid())))
            .string();
    run.newCases = argc == 4 ? argv[3] : "";
    std::size_t failed = 0;
    try {
        run.cases = readCases(argv[2]);
        for (const DurableWrite& write : durableWrites())
            failed += exploreWrite(write, run);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crash_explorer: %s\n", error.what());
        // The record is removed on this path too, since the return skips the removal below.
        std::filesystem::remove(run.recordPath);
        return 2;
    }
    std::filesystem::remove(run.recordPath);
    return failed == 0 ? 0 : 1;
}
