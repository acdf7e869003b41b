#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "report/daily_log.h"
#include "report/program_flags.h"

namespace grocella {

class Clock;
class HintLine;
class MessageLibrary;
class Prompts;
class SoundEvents;
struct Regional;

// A caught run-time error: its number and message text.
struct RunError {
    int number = 0;
    std::string message;
};

// The error number and text of a failure a procedure's error handler caught: 9 for an index
// out of range, 7 for memory, 5 for anything else.
RunError runErrorOf(const std::exception& failure);

// Every report of the program: the hint line with its history, message boxes and the log.
class Reporter {
public:
    Reporter(Prompts& prompts, SoundEvents& sounds, ProgramFlags& flags, DailyLog& log,
             const Clock& clock, const Regional& regional, const MessageLibrary& library);

    void setHintLine(HintLine* hintLine) { m_hintLine = hintLine; }
    // Sizes the history to maxmsgs + 1 empty elements.
    void setMaxMsgs(int maxmsgs);

    std::string AppTitle;

    void HINT(const std::string& text);
    // Writes caption straight into the hint line, without history or log, while the mouse
    // button is held on a list; restoreHint puts back what the line showed before.
    void showHintAside(const std::string& caption);
    void restoreHint();
    // Plays Choose, asks, logs; returns the answer (1 OK, 2 Cancel, 6 Yes, 7 No). title is
    // accepted for the callers' sake; every box carries AppTitle.
    int MyMsgBox(const std::string& text, int flags, const std::string& title = {});
    // Flags of 128 or more first play Exclaim.
    void MyMsgOut(const std::string& text, int flags);
    void ErrorRoutine(const std::string& procedureName, const RunError& error);
    // The text of message n from the library; 490 and 491 are built in, and the rest of 490 to
    // 599 is "Undefined Message".
    std::string MsgText(int n) const;

    // A developer message: a box shown only while trace level 1 is on.
    void DevMessage(const std::string& text, int flags = 0);
    // A trace line written straight into the log while trace level 2 is on.
    void TraceLine(const std::string& text);
    // The same, with the text built by makeText only when it will be written: a loop that
    // traces every record builds nothing while tracing is off.
    template <std::invocable MakeText> void TraceLine(MakeText&& makeText) {
        if (tracing())
            TraceLine(std::forward<MakeText>(makeText)());
    }
    bool tracing() const { return m_flags.TraceLevel2; }

    // The hint-line history: element 0 the newest, maxmsgs the oldest.
    const std::vector<std::string>& MsgHistory() const { return m_history; }
    int maxmsgs() const { return static_cast<int>(m_history.size()) - 1; }
    int historyPosition() const { return m_position; }
    // The history scroll bar moved to position.
    void showHistoryAt(int position);
    // "View Subsequent Message" and "View Older Message".
    void viewSubsequentMessage();
    void viewOlderMessage();

    // Logging switched off closes the log; on, it reopens with the next message.
    void setLogging(bool on);

private:
    void writeLog(const std::string& line, const char* writer);
    std::string logDate() const;
    std::string logTime() const;

    Prompts& m_prompts;
    SoundEvents& m_sounds;
    ProgramFlags& m_flags;
    DailyLog& m_log;
    const Clock& m_clock;
    const Regional& m_regional;
    const MessageLibrary& m_library;
    HintLine* m_hintLine = nullptr;
    std::vector<std::string> m_history = std::vector<std::string>(21);
    int m_position = 0;
};

} // namespace grocella
