#include "fs_record.h"

#include <charconv>
#include <stdexcept>

namespace grocella::crash {

namespace {

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto tab = line.find('\t');
        parts.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return parts;
        line.remove_prefix(tab + 1);
    }
}

std::uint64_t number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a number: " + std::string(text));
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw std::runtime_error("not a hex digit");
}

std::string unhex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        throw std::runtime_error("odd hex length");
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
    return bytes;
}

FsCall call(FsCall::Kind kind, const std::vector<std::string_view>& f, std::size_t count) {
    if (f.size() != count)
        throw std::runtime_error("wrong field count for " + std::string(f[0]));
    FsCall c;
    c.kind = kind;
    using K = FsCall::Kind;
    switch (kind) {
    case K::SyncFolder:
    case K::MakeFolder:
        c.name = f[1];
        break;
    case K::Sync:
    case K::Close:
        c.inode = number(f[1]);
        break;
    case K::Create:
    case K::Open:
    case K::Unlink:
        c.inode = number(f[1]);
        c.name = f[2];
        break;
    case K::Rename:
    case K::Link:
        c.inode = number(f[1]);
        c.name = f[2];
        c.to = f[3];
        break;
    case K::Write:
        c.inode = number(f[1]);
        c.offset = number(f[2]);
        c.bytes = unhex(f[3]);
        break;
    case K::Truncate:
        c.inode = number(f[1]);
        c.offset = number(f[2]);
        break;
    }
    return c;
}

} // namespace

bool FsCall::changesNames() const {
    return kind == Kind::Create || kind == Kind::Rename || kind == Kind::Link ||
           kind == Kind::Unlink || kind == Kind::MakeFolder;
}

std::string FsCall::text() const {
    switch (kind) {
    case Kind::Create:
        return "create " + name;
    case Kind::Open:
        return "open " + name;
    case Kind::Write:
        return "write " + std::to_string(bytes.size()) + " bytes at " + std::to_string(offset) +
               " of inode " + std::to_string(inode);
    case Kind::Truncate:
        return "truncate inode " + std::to_string(inode) + " to " + std::to_string(offset);
    case Kind::Sync:
        return "fsync inode " + std::to_string(inode);
    case Kind::SyncFolder:
        return "fsync folder " + name;
    case Kind::Rename:
        return "rename " + name + " to " + to;
    case Kind::Link:
        return "link " + name + " as " + to;
    case Kind::Unlink:
        return "unlink " + name;
    case Kind::MakeFolder:
        return "mkdir " + name;
    case Kind::Close:
        return "close inode " + std::to_string(inode);
    }
    return {};
}

FsRecord parseRecord(std::string_view text) {
    using K = FsCall::Kind;
    FsRecord record;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        const std::vector<std::string_view> f = fields(line);
        const std::string_view what = f[0];
        if (what == "file" || what == "final") {
            if (f.size() != 4)
                throw std::runtime_error("wrong field count for a file");
            (what == "file" ? record.before : record.after)
                .push_back({number(f[1]), std::string(f[2]), unhex(f[3])});
        } else if (what == "dir") {
            if (f.size() != 2)
                throw std::runtime_error("wrong field count for a folder");
            record.foldersBefore.emplace_back(f[1]);
        } else if (what == "create") {
            record.calls.push_back(call(K::Create, f, 3));
        } else if (what == "open") {
            record.calls.push_back(call(K::Open, f, 3));
        } else if (what == "write") {
            record.calls.push_back(call(K::Write, f, 4));
        } else if (what == "trunc") {
            record.calls.push_back(call(K::Truncate, f, 3));
        } else if (what == "sync") {
            record.calls.push_back(call(K::Sync, f, 2));
        } else if (what == "syncdir") {
            record.calls.push_back(call(K::SyncFolder, f, 2));
        } else if (what == "rename") {
            record.calls.push_back(call(K::Rename, f, 4));
        } else if (what == "link") {
            record.calls.push_back(call(K::Link, f, 4));
        } else if (what == "unlink") {
            record.calls.push_back(call(K::Unlink, f, 3));
        } else if (what == "mkdir") {
            record.calls.push_back(call(K::MakeFolder, f, 2));
        } else if (what == "close") {
            record.calls.push_back(call(K::Close, f, 2));
        } else {
            throw std::runtime_error("unknown record line: " + std::string(what));
        }
    }
    return record;
}

} // namespace grocella::crash
