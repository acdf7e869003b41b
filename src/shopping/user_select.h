#pragma once

namespace grocella {

// How a list tells the user's choice from browsing, through the one flag that the command
// lists and the quantity list share (ShoppingList::UserSelect): arrow keys move the highlight
// without choosing; a mouse choice, or Enter, chooses. The last event that set or cleared the
// flag decides for whichever list changes next.
class UserSelectRule {
public:
    explicit UserSelectRule(bool& userSelect) : m_userSelect(userSelect) {}

    // The list got the focus, or the mouse button was pressed on it.
    void arm() { m_userSelect = true; }
    // A key was pressed on the list. Enter arms the flag and means that the current entry is
    // to be handled at once (true); any other key disarms it.
    bool keyPressed(bool enter) {
        m_userSelect = enter;
        return enter;
    }
    // The selection changed: whether that is the user's choice. With rearm, a change that is
    // not arms the flag again, so that a mouse choice after browsing counts.
    bool selectionChanged(bool rearm) {
        if (m_userSelect)
            return true;
        if (rearm)
            m_userSelect = true;
        return false;
    }

private:
    bool& m_userSelect;
};

} // namespace grocella
