#pragma once

#include <QObject>

#include "catalogue/catalogue_observer.h"

namespace grocella {

// Passes the catalogue's change notices on as signals, for the list models and the frame.
class CatalogueNotifier final : public QObject, public CatalogueObserver {
    Q_OBJECT

public:
    using QObject::QObject;

    void catalogueReset() override { emit reset(); }
    void catalogueWidthsChanged(int itemsWidth, int picksWidth) override {
        emit widthsChanged(itemsWidth, picksWidth);
    }

signals:
    void reset();
    // The widths of the items and shopping-list windows, in twips.
    void widthsChanged(int itemsWidth, int picksWidth);
};

} // namespace grocella
