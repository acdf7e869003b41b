#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grocella::crash {

// One recorded file-system call of a write (see tools/fs_record.c).
struct FsCall {
    enum class Kind {
        Create,
        Open,
        Write,
        Truncate,
        Sync,
        SyncFolder,
        Rename,
        Link,
        Unlink,
        MakeFolder,
        Close
    };
    Kind kind = Kind::Open;
    std::uint64_t inode = 0;
    std::string name;         // the file's name; for a rename or link the name it had
    std::string to;           // the new name of a rename or link
    std::uint64_t offset = 0; // where a write lands; a truncation's length
    std::string bytes;        // what a write wrote

    // Whether the call changes which names the folder holds.
    bool changesNames() const;
    // Whether the call changes the bytes of a file.
    bool changesData() const { return kind == Kind::Write || kind == Kind::Truncate; }
    std::string text() const;
};

struct FsFile {
    std::uint64_t inode = 0;
    std::string name;
    std::string bytes;
};

// The record of one write: the folder before it, the calls, and the folder after it. Names are
// relative to the folder and may lie in folders inside it.
struct FsRecord {
    std::vector<std::string> foldersBefore;
    std::vector<FsFile> before;
    std::vector<FsCall> calls;
    std::vector<FsFile> after;
};

// Reads a record; throws std::runtime_error on a line it cannot read.
FsRecord parseRecord(std::string_view text);

} // namespace grocella::crash
