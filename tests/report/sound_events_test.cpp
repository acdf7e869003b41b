/*
 * Checks which sound an event makes at each sound level, how Initialise probes for wave output,
 * and that failures and unknown events cause no further sound. A recorder takes the place of the
 * sound device and notes wave sounds as wave:name and beeps as beep or beep:type.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace grocella::test {
namespace {

std::vector<std::string> sounded(const std::string& what) {
    // Silence means no recording at all, not an empty one.
    if (what.empty())
        return {};
    return {what};
}

struct LevelRow {
    int level;
    // What events 1..9 (Stop .. Choose) sound like; empty for silence.
    std::array<const char*, 9> events;
};

TEST(SoundEventsTest, EachEventSoundsAsItsLevelAllows) {
    // The number of audible events shrinks with the level: nine at Full, four at SystemSounds and
    // Click, three at Beep.
    const std::vector<LevelRow> rows = {
        {SoundLevel::Full,
         {"wave:GrocellaStop", "wave:GrocellaQuestion", "wave:GrocellaExclaim", "wave:GrocellaOk",
          "wave:GrocellaPick", "wave:GrocellaBegin", "wave:GrocellaEnd", "wave:GrocellaCancel",
          "wave:GrocellaChoose"}},
        {SoundLevel::SystemSounds,
         {"beep:16", "beep:32", "beep:48", "beep:64", "", "", "", "", ""}},
        {SoundLevel::Click, {"beep:-1", "beep:-1", "beep:-1", "beep:-1", "", "", "", "", ""}},
        {SoundLevel::Beep, {"beep", "beep", "beep", "", "", "", "", "", ""}},
    };
    for (const LevelRow& row : rows) {
        for (int event = SoundEv::Stop; event <= SoundEv::Choose; ++event) {
            RecordingSound sound;
            SoundEvents sounds(sound);
            sounds.SoundEvent(SoundEv::Initialise);
            // Set after Initialise, so that whatever it does to the level cannot decide the
            // result. Its probe sound is cleared next.
            sounds.SoundSupport = row.level;
            sound.played.clear();

            sounds.SoundEvent(event);

            EXPECT_EQ(sound.played, sounded(row.events[static_cast<std::size_t>(event - 1)]))
                << "level " << row.level << ", event " << event;
        }
    }
}

TEST(SoundEventsTest, InitialiseProbesForWaveOutput) {
    for (const bool works : {true, false}) {
        RecordingSound sound;
        sound.waveOutput = works;
        SoundEvents sounds(sound);

        sounds.SoundEvent(SoundEv::Initialise);

        EXPECT_EQ(sound.played, std::vector<std::string>{"wave:SystemAsterisk"});
        EXPECT_EQ(sounds.waveOutput(), works);
        // The table is filled even when the probe fails.
        EXPECT_EQ(sounds.table()[SoundEv::Ok].name, "GrocellaOk");
        EXPECT_EQ(sounds.table()[SoundEv::Ok].beepType, 64);
    }
}

TEST(SoundEventsTest, FailedWaveSoundIsIgnoredAndUnknownEventsAreQuiet) {
    RecordingSound sound;
    SoundEvents sounds(sound);
    sounds.SoundEvent(SoundEv::Initialise);
    // Output fails only after the probe succeeded, so the event still tries its wave. The recorder
    // notes the attempt, and no beep replaces it.
    sound.waveOutput = false;
    sound.played.clear();

    sounds.SoundEvent(SoundEv::Pick); // the failed start is ignored
    sounds.SoundEvent(0);
    sounds.SoundEvent(10);

    EXPECT_EQ(sound.played, std::vector<std::string>{"wave:GrocellaPick"});
}

TEST(SoundEventsTest, ShortBeepIsThePlainBeepEvenAtFullLevel) {
    RecordingSound sound;
    SoundEvents sounds(sound);
    // There is no Initialise here: the short beep needs neither the table nor the probe.
    sounds.SoundSupport = SoundLevel::Full;

    sounds.beepShort();

    EXPECT_EQ(sound.played, std::vector<std::string>{"beep"});
}

} // namespace
} // namespace grocella::test
