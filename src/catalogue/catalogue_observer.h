#pragma once

namespace grocella {

// What the catalogue's windows hear of its changes. The core never calls a widget; the
// windows' models implement this. Line notices come after the tables have changed, one line
// at a time, so a model that keeps its own row count can follow them in order.
class CatalogueObserver {
public:
    virtual ~CatalogueObserver() = default;
    // The single list, the types or the units were rebuilt as a whole (a load, a clear).
    virtual void catalogueReset() = 0;
    // The load sized the items window (and the shopping-list window beside it), in twips.
    virtual void catalogueWidthsChanged(int itemsWidth, int picksWidth) = 0;

    // A line of the items window's list (an Items index) was inserted before the line that
    // held index, removed, or given a new text.
    virtual void itemsLineInserted(int /*index*/) {}
    virtual void itemsLineRemoved(int /*index*/) {}
    virtual void itemsLineChanged(int /*index*/) {}
    // The same for a line of the types window's list (a Types index).
    virtual void typesLineInserted(int /*index*/) {}
    virtual void typesLineRemoved(int /*index*/) {}
    virtual void typesLineChanged(int /*index*/) {}
    // The selected line of a list changed; -1 when no line is selected.
    virtual void itemsSelectionChanged(int /*index*/) {}
    virtual void typesSelectionChanged(int /*index*/) {}
    // A list is to show line index at its top.
    virtual void itemsTopChanged(int /*index*/) {}
    virtual void typesTopChanged(int /*index*/) {}
};

} // namespace grocella
