/*
 * Gathers what the program tells the user and passes it to the hint line, a message box, a sound
 * and, when logging is on, the daily log. HINT is the centre: it pushes each text into a
 * fixed-size history and puts the view back on the newest entry, and the history commands move
 * m_position through the same vector. Log failures come back through ErrorRoutine, which itself
 * uses HINT, so the procedure name passed along decides where that circle is broken.
 */
#include "report/reporter.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/file_errors.h"
#include "platform/hint_line.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "report/program_flags.h"
#include "report/sound_events.h"
#include "platform/regional.h"

namespace grocella {

// The dynamic type is tested, so exceptions derived from these two classes get the same number;
// any other failure keeps its own what() text.
RunError runErrorOf(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return RunError{7, "Out of memory"};
    if (dynamic_cast<const std::out_of_range*>(&failure))
        return RunError{9, "Subscript out of range"};
    return RunError{5, failure.what()};
}

Reporter::Reporter(Prompts& prompts, SoundEvents& sounds, ProgramFlags& flags, DailyLog& log,
                   const Clock& clock, const Regional& regional, const MessageLibrary& library)
    : m_prompts(prompts), m_sounds(sounds), m_flags(flags), m_log(log), m_clock(clock),
      m_regional(regional), m_library(library) {}

void Reporter::setMaxMsgs(int maxmsgs) {
    // Position 0 is always needed, hence the extra element: 20 gives positions 0 to 20, and a
    // negative number still leaves one element for HINT to write to. Texts already in the history
    // are discarded.
    m_history.assign(static_cast<std::size_t>(std::max(maxmsgs, 0)) + 1, std::string());
    m_position = 0;
}

std::string Reporter::logDate() const {
    return formatDateTime(m_clock.now(), m_regional.shortDate);
}

std::string Reporter::logTime() const {
    return formatDateTime(m_clock.now(), m_regional.longTime);
}

void Reporter::writeLog(const std::string& line, const char* writer) {
    // A log that cannot be opened or written is reported and never stops the caller.
    if (const int error = m_log.writeLine(line); error != 0) {
        // Closing first makes the next line open the file again. A failure under another writer's
        // name goes through HINT, which tries the log once more; if that fails too, the name is
        // "HINT" and the report stops at the hint line.
        m_log.close();
        ErrorRoutine(writer, RunError{error, fileErrorText(error)});
    }
}

void Reporter::HINT(const std::string& text) {
    // Rotating the reversed range by one brings the oldest element to the front, where the new
    // text overwrites it: A, B, C becomes C, A, B and then new, A, B. The size never changes.
    std::rotate(m_history.rbegin(), m_history.rbegin() + 1, m_history.rend());
    m_history.front() = text;
    m_position = 0;
    if (m_hintLine) {
        m_hintLine->historyPositionChanged(0);
        m_hintLine->showHint("  " + text, false);
    }
    if (m_flags.LogEnabled)
        writeLog(logDate() + " " + logTime() + " " + text, "HINT");
}

void Reporter::showHintAside(const std::string& caption) {
    if (m_hintLine)
        m_hintLine->showAside(caption);
}

void Reporter::restoreHint() {
    if (m_hintLine)
        m_hintLine->restoreAside();
}

int Reporter::MyMsgBox(const std::string& text, int flags, const std::string& /*title*/) {
    m_sounds.SoundEvent(SoundEv::Choose);
    const int answer = m_prompts.messageBox(text, flags, AppTitle);
    if (m_flags.LogEnabled)
        writeLog(logDate() + " " + logTime() + " MB " + text + " " + std::to_string(answer) + " ",
                 "MyMsgBox");
    return answer;
}

void Reporter::MyMsgOut(const std::string& text, int flags) {
    // The 128 is taken off before the box sees the flags: 176 plays Exclaim and shows the box with
    // 48.
    if (flags >= 128) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        flags -= 128;
    }
    m_prompts.messageBox(text, flags, AppTitle);
    if (m_flags.LogEnabled)
        writeLog(logDate() + " MO " + logTime() + " " + text, "MyMsgOut");
}

void Reporter::ErrorRoutine(const std::string& procedureName, const RunError& error) {
    const std::string text = "Error in " + procedureName + "-- " + error.message;
    if (procedureName != "HINT") {
        HINT(text);
    } else if (m_hintLine) {
        // A failing HINT reports on the hint line alone, so it can never call itself.
        m_hintLine->showHint("  " + text, false);
    }
}

std::string Reporter::MsgText(int n) const {
    if (n == 0)
        return {};
    // The numbers from 600 on are texts this program added to the library.
    if (n > 489 && n < 600) {
        switch (n) {
        case 490:
            return "Show &Unit Price";
        case 491:
            return "Fetch a Recently Used File";
        default:
            return "Undefined Message";
        }
    }
    std::string buffer;
    // The returned count, not the length of the buffer, decides how much text is used; a negative
    // count gives an empty text.
    const int count = m_library.Msgstring(n, buffer);
    return buffer.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

void Reporter::DevMessage(const std::string& text, int flags) {
    if (m_flags.TraceLevel1)
        MyMsgOut(text, flags);
}

void Reporter::TraceLine(const std::string& text) {
    if (m_flags.TraceLevel2)
        writeLog(text, "TRACE");
}

void Reporter::showHistoryAt(int position) {
    // A position out of range is pulled to the nearest end, so the index below stays inside the
    // history.
    m_position = std::clamp(position, 0, maxmsgs());
    if (m_hintLine) {
        m_hintLine->historyPositionChanged(m_position);
        m_hintLine->showHint("  " + m_history[static_cast<std::size_t>(m_position)],
                             m_position != 0);
    }
    // The second test keeps a history of one element silent, since its newest entry is also its
    // oldest.
    if (m_position == maxmsgs() && m_position > 0)
        m_sounds.beepShort();
}

void Reporter::viewSubsequentMessage() {
    if (m_flags.WhatIsMode) {
        // The command only shows a message here and takes no step; HINT also returns the view to
        // position 0.
        HINT(MsgText(416));
        return;
    }
    // Newer messages have lower positions, so this steps towards 0. At 0 nothing moves, but Ok
    // still plays.
    if (m_position > 0)
        showHistoryAt(m_position - 1);
    m_sounds.SoundEvent(SoundEv::Ok);
}

void Reporter::viewOlderMessage() {
    if (m_flags.WhatIsMode) {
        HINT(MsgText(417));
        return;
    }
    if (m_position < maxmsgs())
        showHistoryAt(m_position + 1);
    m_sounds.SoundEvent(SoundEv::Ok);
}

void Reporter::setLogging(bool on) {
    if (!on)
        m_log.close();
    m_flags.LogEnabled = on;
}

} // namespace grocella
