#pragma once

#include <array>
#include <cstdint>

#include <QColor>
#include <QFont>

#include "settings/settings.h"

class QWidget;

namespace grocella {

class AmountsWindow;

// A colour value as the settings keep it (red + 256 * green + 65536 * blue) and back.
QColor colourFromValue(std::int32_t value);
std::int32_t valueFromColour(const QColor& colour);

// The font part of an area's style (name, size, effects) and its text colour; the background
// is left at its default.
AreaStyle styleFromFont(const QFont& font, const QColor& text);

// base with the name, size and effects of style; a name the system has no font for leaves
// base's family.
QFont fontFromStyle(const AreaStyle& style, QFont base);

// The widgets of the seven display areas, and how a colour or a font reaches each of them: a
// list area colours its window and its list, a command box only itself, and the amounts area
// its window, list and labels but never the Pick and Comment buttons.
class AreaWidgets {
public:
    struct ListArea {
        QWidget* window;
        QWidget* list;
    };

    AreaWidgets(ListArea items, QWidget* itemCmds, ListArea types, QWidget* typeCmds,
                ListArea picks, QWidget* pickCmds, AmountsWindow* amounts);

    AreaStyle style(int area) const;
    void applyColour(int area, std::int32_t colour);
    void applyFont(int area, const AreaStyle& font);
    // The colours and fonts of a layout, every area.
    void applyAll(const std::array<AreaStyle, Area::Count>& styles);

private:
    // The control whose font and text colour the area shows.
    QWidget* control(int area) const;

    std::array<QWidget*, Area::Count> m_windows{}; // null for the command boxes
    std::array<QWidget*, Area::Count> m_controls{};
    AmountsWindow* m_amounts;
};

} // namespace grocella
