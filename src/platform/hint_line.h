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
    // Shows caption in place of the current text, without history or log, until
    // restoreAside puts the text shown before back.
    virtual void showAside(const std::string& caption) = 0;
    virtual void restoreAside() = 0;
};

} // namespace grocella
