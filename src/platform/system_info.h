#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grocella {

// What the About box tells about the machine: memory, the process's spare handles, disk space.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Memory the system could give to programs now, in bytes.
    virtual std::uint64_t freeMemoryBytes() const = 0;
    // The whole percent of the process's open-file limit still free, 0 to 100.
    virtual int freeResourcesPercent() const = 0;
    // Bytes available to this user on the file system that holds path (a file-system name);
    // 0 when that cannot be found out.
    virtual std::uint64_t freeDiskBytes(const std::string& path) const = 0;
};

// The values as this machine reports them through /proc and the POSIX calls.
class PosixSystemInfo final : public SystemInfo {
public:
    std::uint64_t freeMemoryBytes() const override;
    int freeResourcesPercent() const override;
    std::uint64_t freeDiskBytes(const std::string& path) const override;
};

// Fixed values for tests; the disk space is the same for every path.
class FixedSystemInfo final : public SystemInfo {
public:
    FixedSystemInfo(std::uint64_t memoryBytes, int resourcesPercent, std::uint64_t diskBytes)
        : m_memoryBytes(memoryBytes), m_resourcesPercent(resourcesPercent), m_diskBytes(diskBytes) {
    }
    std::uint64_t freeMemoryBytes() const override { return m_memoryBytes; }
    int freeResourcesPercent() const override { return m_resourcesPercent; }
    std::uint64_t freeDiskBytes(const std::string&) const override { return m_diskBytes; }

private:
    std::uint64_t m_memoryBytes;
    int m_resourcesPercent;
    std::uint64_t m_diskBytes;
};

// The "MemAvailable:" line of a /proc/meminfo text, in bytes; nothing when it is missing.
std::optional<std::uint64_t> memAvailableBytes(std::string_view meminfo);

// The whole percent of limit not taken by inUse, rounded down; 100 for an unlimited or unknown
// limit.
int freePercent(std::uint64_t inUse, std::uint64_t limit);

// Bytes in millions with two decimals and grouping: 3,250,000 -> "3.25 MB".
std::string megabytesText(std::uint64_t bytes);

// A percentage in the leading-space form: 87 -> " 87%".
std::string percentText(int percent);

} // namespace grocella
