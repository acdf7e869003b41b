/*
 * Asks for one line of text after a question sound and hands back the trimmed answer.
 */
#include "report/input_get.h"

#include "platform/prompts.h"
#include "platform/trim.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

std::string InputBox::InputGet(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    const InputRequest request{prompt, title.size() > 1 ? title : m_reporter.MsgText(269),
                               m_reporter.MsgText(38), m_reporter.MsgText(65)};
    std::string text = defaultText.empty() ? std::string(" ") : defaultText;
    m_sounds.SoundEvent(SoundEv::Question);
    // text goes in as the default and comes back as the answer. A cancelled box and an answer of
    // blanks alone both give "", so callers cannot tell them apart.
    if (!m_prompts.inputBox(request, text))
        return {};
    return trimBlanks(text);
}

} // namespace grocella
