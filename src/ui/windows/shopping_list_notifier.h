#pragma once

#include <string>

#include <QObject>

#include "shopping/shopping_list.h"

namespace grocella {

// Passes the shopping list's change notices on as signals, so that the list window, the
// amounts window's total and the frame's cost label all follow the one list.
class ShoppingListNotifier final : public QObject, public ShoppingListObserver {
    Q_OBJECT

public:
    using QObject::QObject;

    void picksInserted(int index) override { emit inserted(index); }
    void picksRemoved(int index) override { emit removed(index); }
    void picksChanged(int first, int last) override { emit changed(first, last); }
    void picksReset() override { emit reset(); }
    void picksSelectionChanged(int index) override { emit selected(index); }
    void picksTopChanged(int index) override { emit top(index); }
    void totalShown(const std::string& text) override { emit total(text); }

signals:
    void inserted(int index);
    void removed(int index);
    void changed(int first, int last);
    void reset();
    void selected(int index);
    void top(int index);
    void total(const std::string& text);
};

} // namespace grocella
