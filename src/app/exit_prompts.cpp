/*
 * Passes each box to the desktop until the unattended flag is set; from then on both methods
 * answer by themselves and write one line per box to the report.
 */
#include "app/exit_prompts.h"

#include <ostream>

namespace grocella {

namespace {

// Looks at the button bits alone, so other bits in flags do not affect the answer.
int safeAnswer(int flags) {
    switch (flags & MsgFlags::ButtonMask) {
    case MsgFlags::Ok:
        return MsgAnswer::Ok;
    case MsgFlags::YesNo:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Cancel;
    }
}

// Boxes carry CR LF line breaks; the report is read one line per box.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

int ExitPrompts::messageBox(const std::string& text, int flags, const std::string& caption) {
    if (!m_unattended)
        return m_desktop.messageBox(text, flags, caption);
    const int answer = safeAnswer(flags);
    m_report << caption << ": " << oneLine(text) << " [answered " << answer << "]" << std::endl;
    return answer;
}

bool ExitPrompts::inputBox(const InputRequest& request, std::string& text) {
    if (!m_unattended)
        return m_desktop.inputBox(request, text);
    // text stays untouched, so the caller has to go by the false result.
    m_report << request.caption << ": " << oneLine(request.prompt) << " [cancelled]" << std::endl;
    return false;
}

} // namespace grocella
