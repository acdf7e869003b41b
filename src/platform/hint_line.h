#pragma once

#include <string>

namespace grocella {

// The hint line of the main window's status bar.
class HintLine {
public:
    virtual ~HintLine() = default;
    // Shows caption at once (repainted even during long work); underlined marks an older
    // message of the history.
    virtual void showHint(const std::string& caption, bool underlined) = 0;
    // The history scroll position changed (0 newest).
    virtual void historyPositionChanged(int position) = 0;
};

} // namespace grocella
