/*
 * Gathers the machine's free memory, spare file handles and disk space, and turns such figures
 * into display text. The PosixSystemInfo methods fetch raw numbers from /proc and the system calls
 * and hand them to free functions that do the parsing and arithmetic on plain arguments. Unsigned
 * sums that could pass the top of 64 bits are capped or rearranged so that they cannot wrap. When
 * a figure cannot be read, memory and disk space come out as 0 and the handle percentage as 100.
 */
#include "platform/system_info.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include <sys/resource.h>
#include <sys/sysinfo.h>

#include "platform/number_format.h"

namespace grocella {

namespace {

constexpr std::uint64_t UInt64Max = std::numeric_limits<std::uint64_t>::max();

// The division finds an overflow before the product is formed, and the test of b keeps it from
// dividing by zero.
std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > UInt64Max / b ? UInt64Max : a * b;
}

// 10 * part / whole rounded down, and the remainder, for part < whole; by repeated addition
// modulo whole, so that no limit near the top of the range can overflow.
std::pair<int, std::uint64_t> tenfold(std::uint64_t part, std::uint64_t whole) {
    int digit = 0;
    std::uint64_t rest = 0;
    for (int i = 0; i < 10; ++i) {
        // Means rest + part >= whole, written without the sum, which could overflow. It keeps rest
        // below whole; part 1 of whole 3 ends with digit 3 and rest 1.
        if (rest >= whole - part) {
            rest -= whole - part;
            ++digit;
        } else {
            rest += part;
        }
    }
    return {digit, rest};
}

// Entries of /proc/self/fd, without the one the listing itself holds open.
std::uint64_t openFileCount() {
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/self/fd", error);
    if (error)
        return 0;
    std::uint64_t count = 0;
    // The error_code form of increment reports a failed step without throwing.
    for (auto end = std::filesystem::directory_iterator(); entries != end;
         entries.increment(error)) {
        if (error)
            break;
        ++count;
    }
    // The guard keeps an empty count from wrapping round below zero.
    return count > 0 ? count - 1 : 0;
}

} // namespace

std::optional<std::uint64_t> memAvailableBytes(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    std::size_t start = 0;
    while (start < meminfo.size()) {
        std::size_t end = meminfo.find('\n', start);
        if (end == std::string_view::npos)
            end = meminfo.size();
        std::string_view line = meminfo.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(key))
            continue;
        // With only blanks after the key the search gives npos; the minimum then cuts the whole
        // line, and from_chars fails on the empty rest.
        line.remove_prefix(std::min(line.find_first_not_of(' ', key.size()), line.size()));
        std::uint64_t kilobytes = 0;
        const auto [rest, result] =
            std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        if (result != std::errc())
            return std::nullopt;
        // The kernel writes "kB" and means units of 1024 bytes.
        return saturatingProduct(kilobytes, 1024);
    }
    return std::nullopt;
}

int freePercent(std::uint64_t inUse, std::uint64_t limit) {
    if (limit == 0 || inUse == 0)
        return 100;
    if (inUse >= limit)
        return 0;
    // Long division for two digits: 1 in use of 3 leaves 2 of 3, which gives 6 with rest 2, then 6
    // again, so 66. The early returns guarantee the part < whole that tenfold needs.
    const auto [tens, rest] = tenfold(limit - inUse, limit);
    return tens * 10 + tenfold(rest, limit).first;
}

std::string megabytesText(std::uint64_t bytes) {
    // Larger counts are capped here, as the cast to a signed number would turn them negative.
    constexpr auto Int64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // "0" places so that a whole or a small number still reads "12.00 MB" and "0.50 MB".
    return formatMask(static_cast<std::int64_t>(std::min(bytes, Int64Max)), 6, "###,##0.00 MB");
}

std::string percentText(int percent) {
    return leadingSpace(percent) + "%";
}

std::uint64_t PosixSystemInfo::freeMemoryBytes() const {
    std::ifstream file("/proc/meminfo");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // An unreadable file gives an empty text and so no value, which leads to the sysinfo figure
    // below.
    if (const auto available = memAvailableBytes(text))
        return *available;
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return 0;
    // sysinfo counts memory in blocks of mem_unit bytes.
    return saturatingProduct(info.freeram, info.mem_unit);
}

int PosixSystemInfo::freeResourcesPercent() const {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 100;
    // A count of 0, which a failed listing also gives, makes this 100.
    return freePercent(openFileCount(), limit.rlim_cur);
}

std::uint64_t PosixSystemInfo::freeDiskBytes(const std::string& path) const {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    return error ? 0 : space.available;
}

} // namespace grocella
