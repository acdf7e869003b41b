#pragma once

#include <string>

namespace grocella {

// Message-box style bits and answers, the standard values the program's callers pass and test.
namespace MsgFlags {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Stop = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int ButtonMask = 15;
inline constexpr int IconMask = 112;
inline constexpr int DefaultButton2 = 256; // the second button is the default one
} // namespace MsgFlags

namespace MsgAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgAnswer

// What the input box shows besides the answer: all texts in the Windows character set.
struct InputRequest {
    std::string prompt;
    std::string caption;
    std::string okText;
    std::string cancelText;
};

// Modal questions and notices. The core asks through this; the desktop shows real boxes and
// tests script the answers.
class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows text with the buttons and icon of flags under caption; returns the answer code.
    virtual int messageBox(const std::string& text, int flags, const std::string& caption) = 0;
    // Asks for one line of text. text comes in as the answer offered (shown all selected) and
    // goes out as the answer typed; false when the user cancelled.
    virtual bool inputBox(const InputRequest& request, std::string& text) = 0;
};

} // namespace grocella
