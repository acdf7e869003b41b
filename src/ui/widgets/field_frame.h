#pragma once

#include <QGroupBox>

namespace grocella {

// A 3-D frame around fields whose caption's access key always focuses the one field the
// caption names. A plain group box sends the focus back to whichever of its fields had it last,
// so that after the second of two boxes was used the key would land there.
class FieldFrame final : public QGroupBox {
public:
    // field may be null: the caption then names nothing the keyboard can reach.
    FieldFrame(const QString& caption, QWidget* field, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* m_field;
};

} // namespace grocella
