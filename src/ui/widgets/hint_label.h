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
    void showAside(const std::string& caption) override;
    void restoreAside() override;

signals:
    // The history position the hint line now shows, for the scroll bar beside it.
    void historyPositionShown(int position);

private:
    void announce();

    QString m_asideText;
    bool m_asideUnderlined = false;
};

} // namespace grocella
