#include "ui/windows/area_styles.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QListView>
#include <QWidget>

#include "desktop/qt_text.h"
#include "ui/windows/amounts_window.h"

namespace grocella {

namespace {

using Roles = std::initializer_list<QPalette::ColorRole>;
// The roles a control paints its background and its text with: lists use Base and Text,
// command boxes Button and ButtonText (and Base and Text in their drop-down list), labels
// WindowText.
constexpr Roles kBackgroundRoles = {QPalette::Base, QPalette::Button};
constexpr Roles kTextRoles = {QPalette::Text, QPalette::ButtonText, QPalette::WindowText};

void setRoles(QWidget* widget, Roles roles, const QColor& colour) {
    QPalette palette = widget->palette();
    bool changed = false;
    for (const QPalette::ColorRole role : roles) {
        changed = changed || palette.color(role) != colour;
        palette.setColor(role, colour);
    }
    // Set only on a real change: each palette set goes out to the widget and its children.
    if (changed)
        widget->setPalette(palette);
}

void setWindowBackground(QWidget* window, const QColor& colour) {
    window->setAutoFillBackground(true);
    setRoles(window, {QPalette::Window}, colour);
}

void setControlBackground(QWidget* control, const QColor& colour) {
    setRoles(control, kBackgroundRoles, colour);
}

// Whether the system has a font of family. Asking the font database about a family it lacks
// searches the system's fonts again each time, so each name is asked about once.
bool hasFamily(const QString& family) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    const bool has = QFontDatabase::hasFamily(family);
    known.insert(family, has);
    return has;
}

// True for the font a layout has before anyone chose one, when the system lacks its family:
// the desktop's own font stands for it then, in the desktop's size.
bool isUnchosenFont(const AreaStyle& style) {
    AreaStyle unchosen;
    unchosen.backColor = style.backColor;
    return style == unchosen && !hasFamily(fromCp1252(style.fontName));
}

void setFontAndText(QWidget* widget, const AreaStyle& style) {
    if (isUnchosenFont(style))
        return;
    // Setting what the widget shows already would only lay it out again.
    if (const QFont font = fontFromStyle(style, widget->font()); font != widget->font())
        widget->setFont(font);
    setRoles(widget, kTextRoles, colourFromValue(style.foreColor));
}

double pointSize(const QFont& font) {
    // A font sized in pixels reports no point size; its real size is known to QFontInfo.
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

QColor colourFromValue(std::int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t valueFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

AreaStyle styleFromFont(const QFont& font, const QColor& text) {
    AreaStyle style;
    style.fontName = toCp1252(font.family());
    style.fontSize = pointSize(font);
    style.foreColor = valueFromColour(text);
    style.bold = font.bold();
    style.italic = font.italic();
    style.strikethrough = font.strikeOut();
    style.underline = font.underline();
    return style;
}

QFont fontFromStyle(const AreaStyle& style, QFont base) {
    const QString family = fromCp1252(style.fontName);
    if (family != base.family() && hasFamily(family))
        base.setFamily(family);
    if (style.fontSize > 0)
        base.setPointSizeF(style.fontSize);
    base.setBold(style.bold);
    base.setItalic(style.italic);
    base.setStrikeOut(style.strikethrough);
    base.setUnderline(style.underline);
    return base;
}

AreaWidgets::AreaWidgets(ListArea items, QWidget* itemCmds, ListArea types, QWidget* typeCmds,
                         ListArea picks, QWidget* pickCmds, AmountsWindow* amounts)
    : m_windows{items.window, nullptr, types.window, nullptr, picks.window, nullptr, amounts},
      m_controls{items.list, itemCmds, types.list, typeCmds, picks.list, pickCmds, amounts->list()},
      m_amounts(amounts) {}

QWidget* AreaWidgets::control(int area) const {
    return m_controls.at(static_cast<std::size_t>(area));
}

AreaStyle AreaWidgets::style(int area) const {
    const QWidget* shown = control(area);
    const QPalette& palette = shown->palette();
    const bool commandBox = m_windows.at(static_cast<std::size_t>(area)) == nullptr;
    AreaStyle style = styleFromFont(
        shown->font(), palette.color(commandBox ? QPalette::ButtonText : QPalette::Text));
    style.backColor = valueFromColour(
        area == Area::Amnts ? m_amounts->palette().color(QPalette::Window)
                            : palette.color(commandBox ? QPalette::Button : QPalette::Base));
    return style;
}

void AreaWidgets::applyColour(int area, std::int32_t value) {
    const QColor colour = colourFromValue(value);
    if (QWidget* window = m_windows.at(static_cast<std::size_t>(area)))
        setWindowBackground(window, colour);
    setControlBackground(control(area), colour);
}

void AreaWidgets::applyFont(int area, const AreaStyle& font) {
    if (area == Area::Amnts) {
        // Every control of the amounts window but its two buttons.
        for (QWidget* widget : m_amounts->styledControls())
            setFontAndText(widget, font);
        return;
    }
    setFontAndText(control(area), font);
}

void AreaWidgets::applyAll(const std::array<AreaStyle, Area::Count>& styles) {
    for (int area = 0; area < Area::Count; ++area) {
        const AreaStyle& style = styles.at(static_cast<std::size_t>(area));
        applyColour(area, style.backColor);
        applyFont(area, style);
    }
}

} // namespace grocella
