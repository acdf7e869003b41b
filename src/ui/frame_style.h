#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace grocella {

// The desktop's style, with the title-bar icons made only when one is first shown. Each child
// window asks for them when it is made, for its title bar and its window menu, and making one
// reads several image files; most runs never open a child window's menu.
class FrameStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace grocella
