#pragma once

#include "platform/clipboard.h"

namespace grocella {

// The desktop's clipboard through Qt: the plain text and the HTML go on it as one piece, with
// the desktop's own line ends.
class QtClipboard final : public Clipboard {
public:
    void putText(const std::string& plain, const std::string& html) override;
};

} // namespace grocella
