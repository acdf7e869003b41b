#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "app/style_commands.h"

class QCheckBox;

namespace grocella {

class Reporter;

// The chooser of the display areas a font or colour change applies to: a check box for each
// area, All, None, Ok, Cancel and Help. Ok keeps the boxes; Cancel, Escape and the close box
// keep the choice as it was.
class AreaChooser final : public QDialog {
    Q_OBJECT

public:
    AreaChooser(const Reporter& reporter, std::function<void()> help, QWidget* parent);

    // Shows the chooser modally with its boxes from choice; on Ok copies them back and returns
    // true.
    bool choose(AreaChoice& choice);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void checkAll(bool checked);

    std::array<QCheckBox*, Area::Count> m_boxes{};
    std::function<void()> m_help;
    bool m_placed = false;
};

} // namespace grocella
