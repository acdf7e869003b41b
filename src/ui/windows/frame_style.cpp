/*
 * Supplies the style's standard icons through two icon engines. standardIcon returns a
 * TitleBarGlyph, painted here from simple shapes, for the title-bar buttons, and a DeferredIcon
 * for the rest, which asks the base style for the real icon only at first use. A request with an
 * option goes straight to the base class, except for the tool bar's overflow buttons.
 */
#include "ui/windows/frame_style.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleOption>

namespace grocella {

namespace {

// An icon that the style makes when it is first drawn or measured; its copies share it.
class DeferredIcon final : public QIconEngine {
public:
    // The option is copied because the caller's need not live until the icon is first drawn. The
    // style is held as a bare pointer and must outlive each use of the icon.
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which,
                 std::optional<QStyleOption> option = std::nullopt)
        : m_made(std::make_shared<Made>(Made{style, which, std::move(option), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The copy shares m_made, so an icon made through one is there for both.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    struct Made {
        const QStyle* style;
        QStyle::StandardPixmap which;
        std::optional<QStyleOption> option;
        QIcon icon;
    };

    const QIcon& icon() {
        // A style that gives a null icon is asked again at each use.
        if (m_made->icon.isNull())
            m_made->icon = m_made->style->standardIcon(
                m_made->which, m_made->option ? &*m_made->option : nullptr);
        return m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

// A title-bar glyph drawn in the desktop's text colour, at any size.
class TitleBarGlyph final : public QIconEngine {
public:
    explicit TitleBarGlyph(QStyle::StandardPixmap which) : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override {
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        // In a 24 by 16 rect, side is 16 and inset 4, so box starts 8 from the left and 4 from the
        // top and is 7 wide and high. drawRect with a one-pixel pen covers one pixel more than the
        // rectangle's size, hence the - 1: the outline takes 8 of the 16 pixels.
        const int side = std::min(rect.width(), rect.height());
        // The glyph fills the middle half of the square, on whole pixels.
        const int inset = side / 4;
        const QRect box(rect.x() + (rect.width() - side) / 2 + inset,
                        rect.y() + (rect.height() - side) / 2 + inset, side - 2 * inset - 1,
                        side - 2 * inset - 1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // The palette is read at each painting, so the glyph follows a change of the desktop's
        // colours. The pen is 1 wide up to a side of 31; max keeps it from falling to 0 below 16.
        painter->setPen(QPen(QGuiApplication::palette().color(group, QPalette::WindowText),
                             std::max(1, side / 16)));
        painter->setBrush(Qt::NoBrush);
        draw(*painter, box);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // A new pixmap's content is undefined until it is filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new TitleBarGlyph(m_which); }

private:
    void draw(QPainter& painter, const QRect& box) const {
        switch (m_which) {
        case QStyle::SP_TitleBarCloseButton:
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
            break;
        case QStyle::SP_TitleBarMaxButton:
            painter.drawRect(box);
            // Doubles the top edge, like a window's title bar.
            painter.drawLine(box.left(), box.top() + 1, box.right(), box.top() + 1);
            break;
        case QStyle::SP_TitleBarMinButton:
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            break;
        case QStyle::SP_TitleBarNormalButton: {
            // Two overlapping windows: the restored size.
            const int step = box.width() / 3;
            painter.drawRect(box.adjusted(step, 0, 0, -step));
            painter.drawRect(box.adjusted(0, step, -step, 0));
            break;
        }
        case QStyle::SP_TitleBarShadeButton:
        case QStyle::SP_TitleBarUnshadeButton: {
            // Shade gets an arrowhead pointing up, unshade one pointing down.
            const bool up = m_which == QStyle::SP_TitleBarShadeButton;
            const int tip = up ? box.top() : box.bottom();
            const int base = up ? box.bottom() : box.top();
            painter.drawLine(box.left(), base, box.center().x(), tip);
            painter.drawLine(box.center().x(), tip, box.right(), base);
            break;
        }
        case QStyle::SP_TitleBarContextHelpButton:
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
            break;
        default: // the window menu: three bars
            for (const int y : {box.top(), box.center().y(), box.bottom()})
                painter.drawLine(box.left(), y, box.right(), y);
            break;
        }
    }

    QStyle::StandardPixmap m_which;
};

} // namespace

// A DeferredIcon is given the base style, not this one: asked of this style, the icon would be yet
// another DeferredIcon, without end. The overflow buttons are tested first because they may come
// with an option, which the later test would send to the base class.
QIcon FrameStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
    // A tool bar's overflow button passes its state, of which only the direction matters.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), which,
                                      option ? std::optional<QStyleOption>(*option) : std::nullopt));
    // Without an option an icon depends on nothing but the style.
    if (option)
        return QProxyStyle::standardIcon(which, option, widget);
    // Relies on the StandardPixmap enum holding the title-bar entries in one run, from the menu
    // button to context help; in draw the menu button takes the default case.
    if (which >= SP_TitleBarMenuButton && which <= SP_TitleBarContextHelpButton)
        return QIcon(new TitleBarGlyph(which));
    return QIcon(new DeferredIcon(baseStyle(), which));
}

} // namespace grocella
