#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/price_text.h"
#include "shopping/list_step.h"

namespace grocella {

class UndoStack;

// What the shopping-list window and the total labels hear of the list's changes. Notices come
// after the list has changed.
class ShoppingListObserver {
public:
    virtual ~ShoppingListObserver() = default;
    // A line was inserted at index (the lines from index on moved down one), removed from
    // index, or lines first .. last were given new texts.
    virtual void picksInserted(int /*index*/) {}
    virtual void picksRemoved(int /*index*/) {}
    virtual void picksChanged(int /*first*/, int /*last*/) {}
    // The list was replaced as a whole.
    virtual void picksReset() {}
    // The selected line (-1 for none) or the top line of the window changed.
    virtual void picksSelectionChanged(int /*index*/) {}
    virtual void picksTopChanged(int /*index*/) {}
    // The total text of the current market changed.
    virtual void totalShown(const std::string& /*text*/) {}
};

// The shopping list: its entries (88-character pick lines) in display order and the state
// the list's procedures share. The list window is a view of it.
class ShoppingList {
public:
    void setObserver(ShoppingListObserver* observer) { m_observer = observer; }

    const std::vector<std::string>& lines() const { return m_lines; }
    int size() const { return static_cast<int>(m_lines.size()); }
    const std::string& line(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }

    void append(std::string line);
    void insert(int index, std::string line);
    void replace(int index, std::string line);
    // Writes lines over the entries position by position; a different number of lines
    // replaces the list as a whole.
    void replaceAll(std::vector<std::string> lines);
    // Puts the lines in a new order: line i becomes the line that was at order[i].
    void reorder(const std::vector<int>& order);
    // Removing a line above the selection moves the selection with its line; removing the
    // selected line leaves nothing selected.
    void remove(int index);
    // Replaces the whole list and leaves nothing selected, the first line at the top.
    void assign(std::vector<std::string> lines);
    void clear() { assign({}); }

    // The steps the list's commands push (list_step.h). A change of the lines made outside a
    // step forgets the steps, because their line numbers would no longer hold.
    void setUndoStack(UndoStack* undo) { m_undo = undo; }
    UndoStack* undoStack() const { return m_undo; }
    // The change that the lines' edits are recorded into; nullptr while no step is open.
    ListChange* recording() const { return m_recording; }
    void setRecording(ListChange* change) { m_recording = change; }

    // The window's selected line (-1 for none) and top line. The window passes the user's
    // choices in here too; their notices come back to it.
    const ListCursor& view() const { return m_view; }
    void select(int index);
    void setTop(int index);

    // The total display: the text the amounts window and the main window show.
    const std::string& totalText() const { return m_totalText; }
    void showTotal(std::string text);

    bool ListChanged = false;   // changed since it was last saved, fetched or started new
    bool ListSorted = false;    // in aisle order for the current market
    bool CommentMode = false;   // double clicks pick with a comment
    bool UserSelect = false;    // a list's change of selection is the user's choice (user_select.h)
    std::string CurAmount;      // the quantity the next pick uses
    Amount TotalMkt1 = 0;       // the extended prices of all entries in market 1
    Amount TotalMkt2 = 0;       // and in market 2
    std::string FindText;       // the text of the last search
    std::int16_t FindStart = 0; // the items-window line where the current search began
    bool FindWrapped = false;   // the current search has continued from the top
    std::uint32_t SaveCount = 0; // the lists saved in this run

private:
    void notifySelection();
    void record(ListEdit::Any edit);
    // Whether an edit made now must be recorded; otherwise it forgets the steps.
    bool recordsEdits();

    std::vector<std::string> m_lines;
    ListCursor m_view;
    std::string m_totalText;
    ShoppingListObserver* m_observer = nullptr;
    UndoStack* m_undo = nullptr;
    ListChange* m_recording = nullptr;
};

} // namespace grocella
