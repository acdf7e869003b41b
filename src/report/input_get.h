#pragma once

#include <string>

namespace grocella {

class Prompts;
class Reporter;
class SoundEvents;

// The one-line input box through which the program asks for comments, search texts and new
// quantities.
class InputBox {
public:
    InputBox(Prompts& prompts, SoundEvents& sounds, const Reporter& reporter)
        : m_prompts(prompts), m_sounds(sounds), m_reporter(reporter) {}

    // Plays Question and asks with prompt, offering defaultText (one blank when it is empty, so
    // that accepting it unchanged gives ""). The caption is title when it is longer than one
    // character, else message 269. Returns the answer trimmed of blanks, "" when cancelled.
    std::string InputGet(const std::string& prompt, const std::string& title,
                         const std::string& defaultText);

private:
    Prompts& m_prompts;
    SoundEvents& m_sounds;
    const Reporter& m_reporter;
};

} // namespace grocella
