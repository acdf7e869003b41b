/*
 * Turns each observer call into one Qt signal with the same arguments, so that a receiver can
 * follow the catalogue with a plain connect. Nothing is stored, checked or filtered on the way: an
 * index goes out as it came in. Over direct connections the receivers run before the observer call
 * returns, so they see the notices in the order they were made. QObject stands first among the
 * base classes, as moc requires.
 */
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
    void itemsLineInserted(int index) override { emit itemsInserted(index); }
    void itemsLineRemoved(int index) override { emit itemsRemoved(index); }
    void itemsLineChanged(int index) override { emit itemsChanged(index); }
    void typesLineInserted(int index) override { emit typesInserted(index); }
    void typesLineRemoved(int index) override { emit typesRemoved(index); }
    void typesLineChanged(int index) override { emit typesChanged(index); }
    void itemsSelectionChanged(int index) override { emit itemsSelected(index); }
    void typesSelectionChanged(int index) override { emit typesSelected(index); }
    void itemsTopChanged(int index) override { emit itemsTop(index); }
    void typesTopChanged(int index) override { emit typesTop(index); }

signals:
    // The signals need names other than the overrides', because moc writes a signal's body itself.
    void reset();
    // The widths of the items and shopping-list windows, in twips.
    void widthsChanged(int itemsWidth, int picksWidth);
    void itemsInserted(int index);
    void itemsRemoved(int index);
    void itemsChanged(int index);
    void typesInserted(int index);
    void typesRemoved(int index);
    void typesChanged(int index);
    void itemsSelected(int index);
    void typesSelected(int index);
    void itemsTop(int index);
    void typesTop(int index);
};

} // namespace grocella
