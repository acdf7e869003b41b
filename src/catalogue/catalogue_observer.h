#pragma once

namespace grocella {

// What the catalogue's windows hear of its changes. The core never calls a widget; the
// windows' models implement this.
class CatalogueObserver {
public:
    virtual ~CatalogueObserver() = default;
    // The single list, the types or the units were rebuilt as a whole (a load, a clear).
    virtual void catalogueReset() = 0;
    // The load sized the items window (and the shopping-list window beside it), in twips.
    virtual void catalogueWidthsChanged(int itemsWidth, int picksWidth) = 0;
};

} // namespace grocella
