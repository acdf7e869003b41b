#include "regression_cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "durable_writes.h"

namespace grocella::crash {

namespace {

// The case files hold a file's bytes in hex, as the records do.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string unhex(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

FolderState readFiles(const FolderState& files) {
    FolderState kept;
    for (const auto& [name, bytes] : files)
        if (!passingFile(name))
            kept[name] = bytes;
    return kept;
}

RegressionCase readCase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    RegressionCase kept;
    kept.file = path;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string what;
        std::getline(fields, what, '\t');
        if (what == "write") {
            std::getline(fields, kept.write);
        } else if (what == "left") {
            std::string when;
            std::getline(fields, when);
            kept.afterReturn = when == "after the write returned";
        } else if (what == "file") {
            std::string name;
            std::string bytes;
            std::getline(fields, name, '\t');
            std::getline(fields, bytes);
            kept.files[name] = unhex(bytes);
        } else if (!what.empty() && what.front() != '#') {
            throw std::runtime_error(path + ": unknown line " + what);
        }
    }
    return kept;
}

} // namespace

std::vector<RegressionCase> readCases(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".case")
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<RegressionCase> cases;
    for (const std::string& path : paths)
        cases.push_back(readCase(path));
    return cases;
}

void writeCase(const std::string& folder, const std::string& name, const RegressionCase& kept) {
    std::ofstream out(folder + "/" + name + ".case", std::ios::binary);
    out << "write\t" << kept.write << "\n";
    out << "left\t" << (kept.afterReturn ? "after the write returned" : "during the write") << "\n";
    for (const auto& [file, bytes] : readFiles(kept.files))
        out << "file\t" << file << "\t" << hex(bytes) << "\n";
}

bool matches(const RegressionCase& kept, const CrashState& state, std::size_t calls) {
    return (state.crashPoint == calls) == kept.afterReturn && readFiles(state.files) == kept.files;
}

} // namespace grocella::crash
