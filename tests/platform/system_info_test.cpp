/*
 * Checks the arithmetic behind memory, disk and open-file figures with fixed numbers, then the
 * readings of the running system. The plain functions have exact results, up to the end of the
 * 64-bit range. Readings from PosixSystemInfo depend on the machine, so those tests check bounds
 * or the difference between two readings. The open-file test changes a limit of the whole process
 * and has to put it back.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/system_info.h"
#include "support/core_fixture.h"

namespace grocella {
namespace {

constexpr std::uint64_t UInt64Max = std::numeric_limits<std::uint64_t>::max();

// Rounding is to the nearest hundredth, a half going up: 4,999 bytes give 0.00 and 5,000 give
// 0.01. The largest input shows 9,223,372,036,854.78, which is the signed 64-bit maximum: larger
// byte counts stop there instead of turning negative.
TEST(SystemInfoTest, MegabytesAreMillionsOfBytesWithTwoDecimals) {
    const std::vector<std::pair<std::uint64_t, std::string>> rows = {
        {3'250'000, "3.25 MB"},
        {12'000'000, "12.00 MB"},
        {500'000, "0.50 MB"},
        {0, "0.00 MB"},
        {4'999, "0.00 MB"},
        {5'000, "0.01 MB"},
        {1'048'576, "1.05 MB"},
        {999'995'000, "1,000.00 MB"},
        {1'234'567'890'000, "1,234,567.89 MB"},
        {UInt64Max, "9,223,372,036,854.78 MB"},
    };
    for (const auto& [bytes, expected] : rows)
        EXPECT_EQ(megabytesText(bytes), expected) << bytes;
}

TEST(SystemInfoTest, PercentTakesTheLeadingSpaceForm) {
    EXPECT_EQ(percentText(87), " 87%");
    EXPECT_EQ(percentText(100), " 100%");
    EXPECT_EQ(percentText(0), " 0%");
}

// The kB of this text are 1024 bytes, so 8,000,000 become 8,192,000,000. The unit and the line
// break may be absent, but a line without digits gives nothing, not 0.
TEST(SystemInfoTest, MemAvailableIsReadFromItsLineInKibibytes) {
    EXPECT_EQ(memAvailableBytes("MemTotal:       16000000 kB\n"
                                "MemFree:         1000000 kB\n"
                                "MemAvailable:    8000000 kB\n"
                                "Buffers:          200000 kB\n"),
              std::optional<std::uint64_t>(8'192'000'000));
    EXPECT_EQ(memAvailableBytes("MemAvailable: 3"), std::optional<std::uint64_t>(3072));
    EXPECT_EQ(memAvailableBytes("MemTotal: 16000000 kB\nMemFree: 1000000 kB\n"), std::nullopt);
    EXPECT_EQ(memAvailableBytes("MemAvailable:  kB\n"), std::nullopt);
    EXPECT_EQ(memAvailableBytes(""), std::nullopt);
}

// One byte used of 1024 already gives 99, and use beyond the limit gives 0. A limit of 0 counts as
// wholly free, which avoids a division by zero. In the last three rows, multiplying the free part
// by 100 would overflow 64 bits.
TEST(SystemInfoTest, FreePercentIsTheUnusedShareRoundedDown) {
    struct Row {
        std::uint64_t inUse;
        std::uint64_t limit;
        int expected;
    };
    const std::vector<Row> rows = {
        {0, 1024, 100},
        {256, 1024, 75},
        {1, 1024, 99},
        {1023, 1024, 0},
        {1024, 1024, 0},
        {2000, 1024, 0},
        {5, 0, 100},
        {1, UInt64Max, 99},
        {UInt64Max / 2, UInt64Max, 50},
        {UInt64Max / 100 * 3, UInt64Max, 97},
    };
    for (const auto& row : rows)
        EXPECT_EQ(freePercent(row.inUse, row.limit), row.expected) << row.inUse << "/" << row.limit;
}

// Runs with a lowered open-file limit, put back afterwards.
class LoweredFileLimit {
public:
    // Just the soft limit is lowered. The hard limit keeps its saved value, which is what lets a
    // process without special rights raise the soft one again.
    explicit LoweredFileLimit(rlim_t soft) {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~LoweredFileLimit() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would set the limit back a second time, at the end of its own life.
    LoweredFileLimit(const LoweredFileLimit&) = delete;
    LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

private:
    rlimit m_saved{};
};

// 50 files of 200 are exactly 25 percent. Because the share is a whole number, rounding down
// affects both readings alike and the difference is exact, however many files were open before.
TEST(SystemInfoTest, EveryOpenFileTakesItsShareOfTheLimit) {
    const PosixSystemInfo info;
    std::vector<int> opened;
    int before = 0;
    int after = 0;
    {
        const LoweredFileLimit limit(200);
        before = info.freeResourcesPercent();
        for (int i = 0; i < 50; ++i)
            opened.push_back(dup(STDERR_FILENO));
        after = info.freeResourcesPercent();
    }
    for (const int fd : opened)
        close(fd);
    EXPECT_GT(before, 0);
    EXPECT_LE(before, 100);
    EXPECT_EQ(before - after, 25);
}

TEST(SystemInfoTest, TheSystemReportsMemoryAndTheSpaceOfAnExistingFolder) {
    const PosixSystemInfo info;
    const test::TempFolder folder;
    EXPECT_GT(info.freeMemoryBytes(), 0u);
    EXPECT_GT(info.freeDiskBytes(folder.path()), 0u);
    // A folder that doesn't exist reports 0 bytes, so a caller can't tell it from a full disk by
    // this value.
    EXPECT_EQ(info.freeDiskBytes(folder.path() + "no such folder/"), 0u);
}

} // namespace
} // namespace grocella
