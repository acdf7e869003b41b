#pragma once

namespace grocella {

// The program's help: a browser over the help topics, each with its context number.
class Help {
public:
    virtual ~Help() = default;
    // Opens the topic of a context number (a menu item's, a dialog's, or 1005, 1025, 1030).
    virtual void showContext(int context) = 0;
    virtual void showContents() = 0;
    // Opens the full-text search.
    virtual void showSearch() = 0;
    // How to use the help browser itself.
    virtual void showUsingHelp() = 0;
    // Closes every help window.
    virtual void quit() = 0;
};

} // namespace grocella
