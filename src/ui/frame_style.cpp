/*
 * Hands out title-bar icons whose image is fetched from the base style only when something draws,
 * measures or asks for it. standardIcon() wraps such a request in an icon engine that remembers
 * the style and which icon is wanted. Each drawing or size call on the engine goes through icon(),
 * which fetches the real icon and keeps it for all copies of that engine.
 */
#include "ui/frame_style.h"

#include <memory>

#include <QIconEngine>

namespace grocella {

namespace {

// An icon that the style makes when it is first drawn or measured; its copies share it.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which)
        : m_made(std::make_shared<Made>(Made{style, which, {}})) {}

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
    // The copy shares Made through the shared pointer, so an icon fetched by one is there for the
    // other.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    struct Made {
        // Not owned: the style must still exist when the icon is first needed.
        const QStyle* style;
        QStyle::StandardPixmap which;
        QIcon icon;
    };

    const QIcon& icon() {
        // Null means not made yet, so a style that answers with a null icon is asked again on the
        // next call.
        if (m_made->icon.isNull())
            m_made->icon = m_made->style->standardIcon(m_made->which);
        return m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

} // namespace

QIcon FrameStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
    // Without an option the title-bar icons depend on nothing but the style.
    const bool titleBar = which >= SP_TitleBarMenuButton && which <= SP_TitleBarContextHelpButton;
    if (option || !titleBar)
        return QProxyStyle::standardIcon(which, option, widget);
    // The base style is stored, not this one: asking this style again without an option would only
    // return another deferred icon.
    return QIcon(new DeferredIcon(baseStyle(), which));
}

} // namespace grocella
