#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shopping/user_select.h"

namespace grocella {

// A child window's drop-down command list: entry 0 is its title line, every other entry runs
// a command. Arrow keys only move the highlight; a mouse choice, or Enter, runs the entry. The
// list goes back to its title line after a command.
class CommandList {
public:
    CommandList(bool& userSelect, std::function<void(int)> run)
        : m_rule(userSelect), m_run(std::move(run)) {}

    // The list got the focus.
    void focused() { m_rule.arm(); }
    // A key was pressed while entry current is highlighted; Enter runs it at once. Returns the
    // entry the list is to show next.
    int keyPressed(bool enter, int current) {
        return m_rule.keyPressed(enter) ? runEntry(current) : current;
    }
    // The list's selection moved to entry k: a change while browsing is ignored (and counts the
    // next one as a choice), a choice runs the command. Returns the entry the list shows next.
    int changed(int k) { return m_rule.selectionChanged(true) ? runEntry(k) : k; }

private:
    int runEntry(int k) {
        if (k < 1)
            return k;
        m_run(k);
        return 0;
    }

    UserSelectRule m_rule;
    std::function<void(int)> m_run;
};

} // namespace grocella
