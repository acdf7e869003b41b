#pragma once

#include <iosfwd>
#include <string>

#include "platform/prompts.h"

namespace grocella {

// The program's message and input boxes. They go to the desktop, except while the program
// ends without anyone to ask (the session logging out, the display gone): then each box is
// answered here by its safe choice and written to the report stream instead of shown. A
// notice counts as read; a question gets No, or Cancel where it offers that, so nothing is
// replaced or discarded on a guess; an input box is cancelled.
class ExitPrompts final : public Prompts {
public:
    ExitPrompts(Prompts& desktop, std::ostream& report) : m_desktop(desktop), m_report(report) {}

    void answerUnattended() { m_unattended = true; }
    bool unattended() const { return m_unattended; }

    int messageBox(const std::string& text, int flags, const std::string& caption) override;
    bool inputBox(const InputRequest& request, std::string& text) override;

private:
    Prompts& m_desktop;
    std::ostream& m_report;
    bool m_unattended = false;
};

} // namespace grocella
