#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace grocella {

class Application;

// How the desktop's colour or font dialog ended. A dialog that could not open gives its error.
struct StyleDialogResult {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::string errorMessage;
    int errorNumber = 0;

    static StyleDialogResult chosen() { return {Outcome::Chosen, {}, 0}; }
};

inline constexpr int CHG_CHOOSE = 0;
inline constexpr int CHG_FONT = 1;
inline constexpr int CHG_COLOUR = 2;

// The areas chosen for a font or colour change, by Area index: 1 chosen, 0 not.
using AreaChoice = std::array<std::int16_t, Area::Count>;

// What the font and colour commands ask of the child windows.
class AreaStyleView {
public:
    virtual ~AreaStyleView() = default;
    // Shows the area chooser modally with its boxes set from choice; on Ok copies the boxes
    // into choice and returns true.
    virtual bool chooseAreas(AreaChoice& choice) = 0;
    // The font, text colour and background colour that area's control shows now.
    virtual AreaStyle areaStyle(int area) const = 0;
    // The desktop's colour dialog, starting on colour; Chosen leaves the choice in colour.
    virtual StyleDialogResult pickColour(std::int32_t& colour) = 0;
    // The desktop's font dialog with strikethrough, underline and text colour, starting on
    // font; Chosen leaves the choice in font (its background is not touched).
    virtual StyleDialogResult pickFont(AreaStyle& font) = 0;
    virtual void applyColour(int area, std::int32_t colour) = 0;
    // Gives area the font and text colour of font.
    virtual void applyFont(int area, const AreaStyle& font) = 0;
};

// Font Change and Color Change of the View menu and the button bar. The areas chosen last stay
// chosen while the program runs, so the plain commands ask only until something is chosen; the
// "after choosing" commands always ask first.
class StyleCommands {
public:
    StyleCommands(Application& app, AreaStyleView& view);

    // which 1 is the "after choosing" form of the command (it asks for the areas first).
    void colourChange(int which);
    // Returns true when a font was applied: the frame must then be laid out again.
    bool fontChange(int which);

    // CHG_CHOOSE: the area to start the dialog on, after asking as which requires, or -1 when
    // the user cancelled the chooser. CHG_FONT and CHG_COLOUR: give the chosen areas the font or
    // colour the dialog chose last; returns -1.
    int ChgSupport(int mode, int which);

    const AreaChoice& AreaSel() const { return m_areaSel; }
    // The name of area's control, as the hint names it.
    static const char* areaTag(int area);

private:
    // The hints of a change command: its result when nothing changed, the prefix of a dialog
    // that could not open, the prefix of any other failure.
    struct ChangeTexts {
        int notChanged;
        int dialogFailed;
        int commandFailed;
    };
    // Chooses the areas, lets pick run the dialog on the first of them and, when it chose,
    // applies the choice (mode) with success's hint; returns true when it applied.
    template <typename Pick, typename Success>
    bool runChange(int which, int mode, const ChangeTexts& texts, Pick&& pick, Success&& success);
    // Runs apply for every chosen area; a failure is reported and the other areas go on.
    template <typename Apply> void forEachChosenArea(Apply&& apply);

    Application& m_app;
    AreaStyleView& m_view;
    AreaChoice m_areaSel{};
    // What the colour and font dialogs chose last.
    std::int32_t m_dialogColour = 0;
    AreaStyle m_dialogFont;
};

} // namespace grocella
