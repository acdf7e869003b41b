#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "crash_states.h"

namespace grocella::crash {

// Marks the write to be recorded: begin with the folder it writes in, then end.
struct RecordMarks {
    std::function<void(const std::string& folder)> begin;
    std::function<void()> end;
};

// The folder around a write: before it, after it, and the versions of each file that a rename
// or link of the write put in place on the way (a file saved twice has a whole version between).
struct WriteEnds {
    FolderState before;
    FolderState after;
    std::map<std::string, std::set<std::string>> replaced;

    bool replacedBy(const std::string& name, const std::string& bytes) const {
        const auto it = replaced.find(name);
        return it != replaced.end() && it->second.contains(bytes);
    }
};

// A write the program makes to keep the user's data, and what must hold after a power loss
// during it.
struct DurableWrite {
    std::string name;
    // Sets up the files the write replaces with the program's own code, then makes the write
    // between the marks. Throws std::runtime_error when the write itself fails.
    std::function<void(const RecordMarks& marks)> run;
    // Loads the folder state as the program loads it at start; "" when the state is one the
    // write may leave, else what is wrong.
    std::function<std::string(const FolderState& state, const WriteEnds& ends)> check;
    // A save made unsafely on purpose, to show that the explorer finds what goes wrong: its
    // states must fail.
    bool control = false;
};

const std::vector<DurableWrite>& durableWrites();
// Whether no load reads the file: a save's temporary (start-up deletes it), the data folder's
// lock or the daily log.
bool passingFile(const std::string& name);
const DurableWrite* durableWrite(const std::string& name);

} // namespace grocella::crash
