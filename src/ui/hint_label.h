#pragma once

#include <string>

#include <QLabel>

#include "platform/hint_line.h"

namespace grocella {

// The hint line of the status bar.
class HintLabel final : public QLabel, public HintLine {
    Q_OBJECT

public:
    explicit HintLabel(QWidget* parent = nullptr);

    void showHint(const std::string& caption, bool underlined) override;
    void historyPositionChanged(int position) override;

signals:
    // The history position the hint line now shows, for the scroll bar beside it.
    void historyPositionShown(int position);
};

} // namespace grocella
