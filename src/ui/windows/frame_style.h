#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace grocella {

// The desktop's style, with its icons made only when one is first shown, and the title-bar
// icons of the child windows drawn as plain glyphs. Widgets take their icons when they are
// made (each child window for its window menu and the buttons of a maximised window, the
// menu bar for its overflow button); the style's own are image files, and reading the first
// of them loads every image-format plugin there is, which holds up the start.
class FrameStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace grocella
