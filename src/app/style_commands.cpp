/*
 * Carries out the font and colour commands: settle the areas, run a dialog starting from the first
 * of them, apply the result to each chosen area and show a hint. Both commands go through
 * runChange, which calls ChgSupport twice, first to get the starting area and then to apply. The
 * dialog's choice travels between those calls in m_dialogFont or m_dialogColour, so the pick step
 * must have filled it before the second call.
 */
#include "app/style_commands.h"

#include <charconv>
#include <exception>

#include "app/application.h"

namespace grocella {

namespace {

constexpr int kAreaShown = 91;
constexpr int kFontSizeIs = 317;
constexpr int kColourNotChanged = 353;
constexpr int kColourDialogFailed = 354;
constexpr int kColourChanged = 355;
constexpr int kColourCommandFailed = 356;
constexpr int kFontCommandFailed = 369;
constexpr int kFontDialogFailed = 373;
constexpr int kFontNotChanged = 374;

constexpr std::array<const char*, Area::Count> kAreaTags = {
    "Items",  "Item Cmds", "Types", "Type Cmds", "Shopping List Entries", "Shopping List Cmds",
    "Amounts"};

// A size as the font dialog shows it: 12, 9.75.
std::string sizeText(double points) {
    std::array<char, 32> text{};
    // to_chars writes the shortest exact text and no terminating zero, so the returned end pointer
    // sets the length. 12.0 becomes "12".
    const auto end = std::to_chars(text.data(), text.data() + text.size(), points).ptr;
    return std::string(text.data(), end);
}

} // namespace

StyleCommands::StyleCommands(Application& app, AreaStyleView& view) : m_app(app), m_view(view) {}

const char* StyleCommands::areaTag(int area) {
    // An area out of range throws std::out_of_range; a negative one becomes a huge index in the
    // cast and throws too.
    return kAreaTags.at(static_cast<std::size_t>(area));
}

int StyleCommands::ChgSupport(int mode, int which) {
    if (mode == CHG_FONT) {
        forEachChosenArea([this](int area) { m_view.applyFont(area, m_dialogFont); });
        return -1;
    }
    if (mode == CHG_COLOUR) {
        forEachChosenArea([this](int area) { m_view.applyColour(area, m_dialogColour); });
        return -1;
    }
    // The plain command asks only while nothing is chosen, and asks again after an Ok with no
    // box checked, until something is chosen or the chooser is cancelled.
    bool stop = which == 1 && !m_view.chooseAreas(m_areaSel);
    int chosen = -1;
    // With which 0 and an earlier choice, the first pass finds an area and the chooser never
    // opens. With which 1 the chooser has already run, and cancelling it skips the loop, so the
    // result is -1 even if areas are still chosen from before.
    while (!stop) {
        // The lowest index wins: with areas 2 and 6 chosen, the dialog starts on 2.
        for (int area = 0; area < Area::Count; ++area) {
            if (m_areaSel[static_cast<std::size_t>(area)] != 0) {
                chosen = area;
                break;
            }
        }
        if (chosen >= 0)
            break;
        stop = !m_view.chooseAreas(m_areaSel);
    }
    if (chosen >= 0)
        m_app.reporter.HINT(m_app.reporter.MsgText(kAreaShown) + areaTag(chosen));
    return chosen;
}

template <typename Apply> void StyleCommands::forEachChosenArea(Apply&& apply) {
    for (int area = 0; area < Area::Count; ++area) {
        if (m_areaSel[static_cast<std::size_t>(area)] == 0)
            continue;
        // Failures end here and do not reach runChange, which goes on to its success hint and
        // returns true.
        try {
            apply(area);
        } catch (const std::exception& failure) {
            m_app.reporter.ErrorRoutine("ChgSupport", runErrorOf(failure));
        }
    }
}

template <typename Pick, typename Success>
bool StyleCommands::runChange(int which, int mode, const ChangeTexts& texts, Pick&& pick,
                              Success&& success) {
    const Reporter& reporter = m_app.reporter;
    // Preset for both ways of cancelling, in the chooser or in the dialog; only a dialog that
    // fails to open replaces it with its own text.
    std::string result = reporter.MsgText(texts.notChanged);
    bool failed = true;
    try {
        if (const int area = ChgSupport(CHG_CHOOSE, which); area >= 0) {
            const StyleDialogResult dialog = pick(area);
            failed = dialog.outcome != StyleDialogResult::Outcome::Chosen;
            if (dialog.outcome == StyleDialogResult::Outcome::Failed)
                result = reporter.MsgText(texts.dialogFailed) + dialog.errorMessage + " " +
                         std::to_string(dialog.errorNumber);
        }
        if (!failed) {
            ChgSupport(mode, which);
            result = success();
            m_app.sounds.SoundEvent(SoundEv::Ok);
        } else {
            m_app.sounds.SoundEvent(SoundEv::Cancel);
        }
        m_app.reporter.HINT(result);
    } catch (const std::exception& failure) {
        // An exception before the dialog has chosen leaves failed true. A later one leaves it
        // false, so the caller still learns that areas may have changed.
        m_app.reporter.HINT(reporter.MsgText(texts.commandFailed) + failure.what());
    }
    return !failed;
}

void StyleCommands::colourChange(int which) {
    runChange(
        which, CHG_COLOUR, {kColourNotChanged, kColourDialogFailed, kColourCommandFailed},
        [this](int area) {
            m_dialogColour = m_view.areaStyle(area).backColor;
            return m_view.pickColour(m_dialogColour);
        },
        [this] { return m_app.reporter.MsgText(kColourChanged); });
}

bool StyleCommands::fontChange(int which) {
    return runChange(
        which, CHG_FONT, {kFontNotChanged, kFontDialogFailed, kFontCommandFailed},
        [this](int area) {
            // Copies the whole style of the first area, so the dialog opens on what the user sees
            // there.
            m_dialogFont = m_view.areaStyle(area);
            return m_view.pickFont(m_dialogFont);
        },
        [this] {
            return "Font is " + m_dialogFont.fontName + m_app.reporter.MsgText(kFontSizeIs) +
                   sizeText(m_dialogFont.fontSize);
        });
}

} // namespace grocella
