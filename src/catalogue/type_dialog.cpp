/*
 * Turns the edits and keys of the type window into stored type records. A box's text is checked
 * when it loses the focus, ok copies the boxes into Maintenance's WorkType, and MaintType puts
 * that record in the catalogue. WorkType, DlgMode and DlgCount are shared with Maintenance,
 * CurType and CurItem with the catalogue, and they must be set before open. After a save the boxes
 * are blanked for another new type or filled from the type stepped to.
 */
#include "catalogue/type_dialog.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/maintenance.h"
#include "catalogue/validate.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "platform/trim.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

namespace {

// The steps of a save in change mode.
constexpr int kFirst = 0;
constexpr int kPrevious = 1;
constexpr int kNext = 2;
constexpr int kLast = 3;

// The notice flags of a refused description: the box comes with the Exclaim sound.
constexpr int kNoticeWithSound = 128;

constexpr int kEnterKey = 13;
constexpr int kPageUpKey = 33;
constexpr int kPageDownKey = 34;

constexpr std::size_t kDescriptionWidth = 30;
constexpr std::string_view kBlankAbbreviation = "    ";

bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// The abbreviation made from a description: its first four characters, upper-cased.
std::string abbreviationOf(const std::string& description) {
    std::string four = description.substr(0, 4);
    four.resize(4, ' ');
    return upperCase(four);
}

// An aisle box's number; the blank second aisle counts as 0.
std::int16_t aisleValue(const std::string& box) {
    // The number is rounded and then held within the 16-bit range before the cast, because
    // converting a double that does not fit is undefined: 40000 is stored as 32767.
    const double value = std::round(leadingNumber(box));
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

} // namespace

TypeDialog::TypeDialog(Maintenance& maintenance, Catalogue& catalogue, Reporter& reporter,
                       SoundEvents& sounds, const ProgramFlags& flags)
    : m_maintenance(maintenance), m_catalogue(catalogue), m_reporter(reporter), m_sounds(sounds),
      m_flags(flags) {}

void TypeDialog::open(const TypeDialogFields& fields) {
    caption = fields.caption;
    DescBox = fields.description;
    AbbrevBox = fields.abbreviation;
    AisleaBox = fields.aislea;
    AislebBox = fields.aisleb;
    StatBox = fields.status;
    helpContext = fields.helpContext;
    Store1 = m_catalogue.MarketNames[0];
    Store2 = m_catalogue.MarketNames[1];
    outMsg.clear();
    m_closed = false;
    focused = TypeField::DescBox;
    requestFocus(TypeField::DescBox);
}

void TypeDialog::gotFocus(TypeField field) {
    focused = field;
    // Exactly four blanks count as blank here, so an abbreviation the user typed stays. The single
    // space is the form an empty description has in add mode, and nothing is derived from it.
    if (field == TypeField::AbbrevBox && AbbrevBox == kBlankAbbreviation && DescBox != " ")
        AbbrevBox = abbreviationOf(DescBox);
}

bool TypeDialog::lostFocus(TypeField field) {
    switch (field) {
    case TypeField::DescBox:
        DescBox = trimBlanks(DescBox);
        if (DescBox.size() > kDescriptionWidth) {
            DescBox.resize(kDescriptionWidth);
            m_reporter.MyMsgOut("Description is limited to 30 characters", kNoticeWithSound);
            requestFocus(TypeField::DescBox);
            return false;
        }
        return true;
    case TypeField::AisleaBox:
        return checkAisle(AisleaBox, field);
    case TypeField::AislebBox:
        // A blank second aisle takes the first aisle's text without a check of its own; that text
        // is checked when AisleaBox loses the focus.
        if (isBlank(AislebBox)) {
            AislebBox = AisleaBox;
            return true;
        }
        return checkAisle(AislebBox, field);
    default:
        return true;
    }
}

bool TypeDialog::checkAisle(std::string& box, TypeField field) {
    std::string formatted;
    std::string message;
    const bool valid = Validate(m_maintenance.validation(), "aisle", box, formatted, message);
    if (!valid) {
        m_sounds.beepShort();
        m_reporter.MyMsgOut(message, MsgFlags::Ok);
        requestFocus(field);
    }
    box = formatted;
    return valid;
}

void TypeDialog::CmdBtn(int index) {
    try {
        cmdBtn(index);
    } catch (const std::exception& failure) {
        m_reporter.ErrorRoutine("CTYPES", runErrorOf(failure));
    }
}

void TypeDialog::cmdBtn(int index) {
    int step = kNext;
    if (index >= 10) {
        // 12 gives step 2 (next) and 10 gives step 0 (first); both then run as an Ok. An index of
        // 0 keeps the default step, next.
        step = index - 10;
        index = 0;
    }
    if (index == 0)
        ok(step);
    else if (index == 1)
        cancel();
}

void TypeDialog::ok(int step) {
    // A save from the keyboard leaves the focused box without its check having run; run it
    // first, so that an aisle out of range or an overlong description is never stored.
    if (!lostFocus(focused))
        return;
    if (isBlank(DescBox)) {
        m_reporter.MyMsgOut("There is no description", MsgFlags::Ok);
        DescBox = " ";
        requestFocus(TypeField::DescBox);
        return;
    }

    // The boxes cover just the description, abbreviation and aisles. In change mode kind, first
    // and last stay as loaded with the record, so WorkType must still be the type at CurType; in
    // add mode Maintenance::addType sets them.
    TypeRec& work = m_maintenance.WorkType;
    work.description = DescBox;
    if (isBlank(AbbrevBox))
        AbbrevBox = abbreviationOf(DescBox);
    work.abbreviation = upperCase(AbbrevBox);
    work.aislea = aisleValue(AisleaBox);
    work.aisleb = aisleValue(AislebBox);
    if (m_maintenance.DlgMode == MI_ADD)
        addType();
    else
        changeType(step);
}

void TypeDialog::addType() {
    Catalogue& catalogue = m_catalogue;
    TypeRec& work = m_maintenance.WorkType;
    // Does what lostFocus does, for a second aisle box the user did not visit: "10" and a blank
    // are stored as 10 and 10, not as 10 and 0.
    if (isBlank(AislebBox))
        work.aisleb = work.aislea;
    {
        // The step must be open before MaintType runs, which otherwise forgets the earlier undo
        // steps. Each Ok opens its own, so each added type is a separate step.
        const CatalogueStepScope step(m_maintenance, CatalogueStepName::AddType,
                                      work.description.trimmed());
        m_maintenance.MaintType(MI_ADD);
    }
    ++m_maintenance.DlgCount;
    ++catalogue.CurType;
    // Tested after the store: the type just added stays, and the dialog closes instead of offering
    // fields for one more.
    if (catalogue.LastType + 1 >= catalogue.MaxTypes ||
        catalogue.LastItem + 1 >= catalogue.MaxItems) {
        outMsg = "No More Room for TYPE Records";
        m_closed = true;
        return;
    }
    // The next type goes right after the one just added, which has no items yet.
    catalogue.CurItem = catalogue.Types.at(static_cast<std::size_t>(catalogue.CurType - 1)).first;
    DescBox = " ";
    AbbrevBox = kBlankAbbreviation;
    AisleaBox = "10";
    AislebBox = "   ";
    StatBox = status(catalogue.CurType + 1, catalogue.LastType + 2);
    requestFocus(TypeField::DescBox);
}

void TypeDialog::changeType(int step) {
    Catalogue& catalogue = m_catalogue;
    {
        // Inside this block step names the undo scope; the switch after it reads the parameter
        // again.
        const CatalogueStepScope step(m_maintenance, CatalogueStepName::ChangeType,
                                      m_maintenance.WorkType.description.trimmed());
        m_maintenance.MaintType(MI_CHANGE);
    }
    ++m_maintenance.DlgCount;
    const std::int16_t last = catalogue.LastType;
    std::int16_t at = catalogue.CurType;
    // Previous and next wrap round: with LastType 6, next from 6 goes to 0 and previous from 0
    // goes to 6.
    switch (step) {
    case kFirst:
        at = 0;
        break;
    case kPrevious:
        at = at > 0 ? static_cast<std::int16_t>(at - 1) : last;
        break;
    case kNext:
        at = at < last ? static_cast<std::int16_t>(at + 1) : std::int16_t{0};
        break;
    case kLast:
        at = last;
        break;
    default:
        break;
    }
    catalogue.CurType = at;
    // The next save writes WorkType back whole, so it must be reloaded from the type stepped to;
    // otherwise that type would get the first and last of the one before.
    m_maintenance.WorkType = catalogue.Types.at(static_cast<std::size_t>(at));
    showType();
}

void TypeDialog::showType() {
    const TypeRec& work = m_maintenance.WorkType;
    DescBox = work.description.trimmed();
    AbbrevBox = std::string(work.abbreviation.raw());
    AisleaBox = std::to_string(work.aislea);
    AislebBox = std::to_string(work.aisleb);
    StatBox = status(m_catalogue.CurType + 1, m_catalogue.LastType + 1);
    requestFocus(TypeField::DescBox);
}

std::string TypeDialog::status(int number, int count) const {
    return "Type" + leadingSpace(number) + " of" + leadingSpace(count);
}

void TypeDialog::cancel() {
    // DlgCount counts saves, so in change mode a type saved twice, or stored unchanged, counts
    // each time. The text now in the boxes is dropped; earlier saves stay.
    const std::int16_t count = m_maintenance.DlgCount;
    const std::string word = count == 1 ? " Type" : m_reporter.MsgText(83);
    // The count in its leading-space form after the word's own space: "Added  3 Types".
    if (m_maintenance.DlgMode == MI_ADD)
        outMsg = count == 0 ? "No Adds Made" : "Added " + leadingSpace(count) + word;
    else
        outMsg = count == 0 ? "No Changes Made" : "Processed " + leadingSpace(count) + word;
    m_closed = true;
}

KeyResult TypeDialog::KeyDown(int keyCode, bool control) {
    switch (keyCode) {
    case kEnterKey:
        return KeyResult::Tab;
    case kPageDownKey:
        // Page Down sends 12 and Ctrl+Page Down 13, which cmdBtn splits into a save and a step. In
        // add mode the step is ignored.
        CmdBtn(control ? 10 + kLast : 10 + kNext);
        return KeyResult::Swallow;
    case kPageUpKey:
        CmdBtn(control ? 10 + kFirst : 10 + kPrevious);
        return KeyResult::Swallow;
    default:
        return KeyResult::Pass;
    }
}

KeyResult TypeDialog::KeyPress(char character) {
    if (character != '*' || focused != TypeField::AislebBox)
        return KeyResult::Pass;
    AislebBox = AisleaBox;
    return KeyResult::Tab;
}

TypeField TypeDialog::EditCCP(int index) {
    if (m_flags.WhatIsMode) {
        static constexpr int descriptions[] = {386, 388, 387}; // Cut, Copy, Paste
        if (index >= 0 && index <= 2)
            m_reporter.HINT(m_reporter.MsgText(descriptions[index]));
        return TypeField::None;
    }
    return focused;
}

std::string& TypeDialog::text(TypeField field) {
    switch (field) {
    case TypeField::AbbrevBox:
        return AbbrevBox;
    case TypeField::AisleaBox:
        return AisleaBox;
    case TypeField::AislebBox:
        return AislebBox;
    default:
        return DescBox;
    }
}

TypeField TypeDialog::takeFocusRequest() {
    // One request is held at a time: a later one replaces it, and reading it leaves None so that
    // the same focus move is not made twice.
    const TypeField field = m_focusRequest;
    m_focusRequest = TypeField::None;
    return field;
}

} // namespace grocella
