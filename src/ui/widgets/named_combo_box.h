#pragma once

#include <QComboBox>

namespace grocella {

// A list box that a screen reader calls by its accessible name and its current line ("Market:
// Acme Mkt"). Qt names a combo box by its current line alone on this desktop and drops the
// name set on it, so that the market selector would be called "Acme Mkt" and not what it is.
class NamedComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};

} // namespace grocella
