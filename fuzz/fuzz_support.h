/*
 * Supplies the fixture that the fuzz harnesses derive from or borrow parts of. A harness puts its
 * input into the map of files, runs the code under test against the file interface, then reads the
 * map to see what was written. Prompts and the clock give fixed answers, so a run depends on its
 * input alone. A broken expectation goes through check, which stops the process at once.
 */
#pragma once

// The fakes every harness shares: files kept in memory, message boxes that agree, and the
// reporting services wired as the program wires them, so that an input costs no disk work.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "report/daily_log.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"

namespace grocella::fuzz {

// Ends the run with the failing input saved when an invariant does not hold.
inline void check(bool condition) {
    // Unlike assert, this test stays in force when NDEBUG is defined.
    if (!condition)
        __builtin_trap();
}

class MemoryFileSystem final : public FileSystem {
public:
    int readAll(const std::string& path, std::string& bytes) override {
        // A lookup with find, not operator[], keeps a failed read from creating an empty file;
        // bytes is then left as the caller had it.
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
    int checkSave(const std::string&) override { return 0; }
    bool exists(const std::string& path) override { return files.contains(path); }
    int makeFolders(const std::string&) override { return 0; }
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
        // Without this return, the move and erase below would delete the file when both names are
        // equal.
        if (from == to)
            return 0;
        // Inserting into a std::map leaves its iterators valid, so found still points at the
        // source here. A file already under the new name is replaced.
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
    // The folder asked for is ignored: every stored file is listed, in order of full path.
    // "/data/a.txt" gives "a.txt"; without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    int listFiles(const std::string&, std::vector<std::string>& names) override {
        names.clear();
        for (const auto& [path, bytes] : files)
            names.push_back(path.substr(path.rfind('/') + 1));
        return 0;
    }
    int remove(const std::string& path) override {
        return files.erase(path) == 1 ? 0 : FileErr::NotFound;
    }
    int removeUnlessLocked(const std::string& path) override { return remove(path); }
    std::unique_ptr<FileLock> tryLock(const std::string&) override { return nullptr; }

    // Keyed by the exact path text, with no folding of case or separators. Public so that
    // harnesses can plant and inspect files directly.
    std::map<std::string, std::string> files;
};

// Answers Yes to every question and Ok to every notice; input boxes are cancelled.
class AgreeingPrompts final : public Prompts {
public:
    int messageBox(const std::string&, int flags, const std::string&) override {
        const int buttons = flags & MsgFlags::ButtonMask;
        return buttons == MsgFlags::YesNo || buttons == MsgFlags::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::Ok;
    }
    bool inputBox(const InputRequest&, std::string&) override { return false; }
};

// The reporter over in-memory files, with an empty message library.
struct Reporting {
    // Members are initialised in order of declaration, so what the log and the reporter are built
    // from must stay above them.
    MemoryFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    AgreeingPrompts prompts;
    SilentSound sound;
    SoundEvents sounds{sound};
    ProgramFlags flags;
    DailyLog log{files, clock};
    Regional regional;
    MessageLibrary library;
    Reporter reporter{prompts, sounds, flags, log, clock, regional, library};
};

// The explicit size keeps zero bytes inside the input.
inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace grocella::fuzz
