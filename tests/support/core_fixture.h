#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/hint_line.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "platform/regional.h"
#include "platform/sound.h"
#include "report/daily_log.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella::test {

// Message boxes and input boxes answered from a script; every box shown is recorded.
class ScriptedPrompts final : public Prompts {
public:
    struct Box {
        std::string text;
        int flags;
        std::string caption;
    };
    struct Input {
        InputRequest request;
        std::string offered; // the text the box showed
    };
    int messageBox(const std::string& text, int flags, const std::string& caption) override {
        boxes.push_back({text, flags, caption});
        if (answers.empty())
            return (flags & MsgFlags::ButtonMask) == MsgFlags::YesNo ? MsgAnswer::No
                                                                     : MsgAnswer::Ok;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool inputBox(const InputRequest& request, std::string& text) override {
        inputBoxes.push_back({request, text});
        if (inputs.empty())
            return false;
        const std::optional<std::string> answer = inputs.front();
        inputs.pop_front();
        if (answer)
            text = *answer;
        return answer.has_value();
    }
    std::deque<int> answers;
    std::vector<Box> boxes;
    // The input box's answers: the text left in the box and OK, or nullopt for Cancel. The
    // box cancels when the script is empty.
    std::deque<std::optional<std::string>> inputs;
    std::vector<Input> inputBoxes;
};

// Records what would sound.
class RecordingSound final : public Sound {
public:
    bool playNamed(const std::string& eventName) override {
        played.push_back("wave:" + eventName);
        return waveOutput;
    }
    bool hasWaveOutput() override { return waveOutput; }
    void messageBeep(int type) override { played.push_back("beep:" + std::to_string(type)); }
    void beep() override { played.push_back("beep"); }
    bool waveOutput = true;
    std::vector<std::string> played;
};

// Records the hint line.
class RecordingHintLine final : public HintLine {
public:
    void showHint(const std::string& text, bool isUnderlined) override {
        caption = text;
        underlined = isUnderlined;
    }
    void historyPositionChanged(int newPosition) override { position = newPosition; }
    void showAside(const std::string& text) override {
        asideKept = caption;
        caption = text;
    }
    void restoreAside() override { caption = asideKept; }
    std::string caption;
    std::string asideKept;
    bool underlined = false;
    int position = 0;
};

// A temporary folder, removed with the fixture. Its path ends with a separator.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The reporting services wired as the program wires them, with fakes at the edges. Every
// message number 1..489 and 600..699 has the text "m<number>".
struct CoreFixture {
    CoreFixture();

    TempFolder folder;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FaultyFileSystem files;
    ScriptedPrompts prompts;
    RecordingSound sound;
    RecordingHintLine hintLine;
    MessageLibrary library;
    Regional regional;
    ProgramFlags flags;
    SoundEvents sounds{sound};
    DailyLog log{files, clock};
    Reporter reporter{prompts, sounds, flags, log, clock, regional, library};

    // Reads a whole file; empty when missing.
    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& bytes);
};

} // namespace grocella::test
