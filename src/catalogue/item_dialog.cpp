/*
 * Holds the state and rules of a dialog that edits one catalogue item. The window reports focus
 * changes and typing through enter, leave, selectUnitLine and unitTyped, and leave checks a field
 * and may refuse it. Ok checks the field still being edited, copies the texts into Maintenance's
 * WorkItem, saves it through MaintItem and then prepares the next item or steps to another.
 * Leaving the unit box can add or rename a unit at once, independently of whether the item is
 * saved. The results are left in the public text fields, the focus request and the closed flag for
 * the window to pick up.
 */
#include "catalogue/item_dialog.h"

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "catalogue/price_text.h"
#include "catalogue/validate.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "platform/trim.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

namespace {

// A notice with the refusal sound before it.
constexpr int kNoticeWithSound = 128;

constexpr std::size_t kDescriptionWidth = FixedText<30>::width;

// The moves of Ok in change mode: CMD_FIRST + step.
constexpr int kStepFirst = 0;
constexpr int kStepPrevious = 1;
constexpr int kStepNext = 2;
constexpr int kStepLast = 3;

// Ignores case and trailing blanks, so "LB" and "Lb " count as one unit.
bool sameUnitName(const std::string& a, const std::string& b) {
    return upperCase(trimTrailingBlanks(a)) == upperCase(trimTrailingBlanks(b));
}

std::int16_t integerValue(const std::string& text) {
    return static_cast<std::int16_t>(leadingNumber(text));
}

} // namespace

// Keeps references only, so the objects passed in must outlive the dialog.
ItemDialog::ItemDialog(Maintenance& maintenance, Catalogue& catalogue, Database& database,
                       Reporter& reporter, SoundEvents& sounds)
    : m_maintenance(maintenance), m_catalogue(catalogue), m_database(database),
      m_reporter(reporter), m_sounds(sounds) {}

const std::vector<std::string>& ItemDialog::unitLines() const {
    // This is Maintenance's own list and not a copy, so a unit added or renamed shows up here at
    // once.
    return m_maintenance.unitBox;
}

void ItemDialog::open(const ItemDialogFields& fields) {
    // A reload of the catalogue may have changed the units since the box was last filled.
    m_maintenance.fillUnitBox();
    caption = fields.caption;
    DescBox = fields.description;
    AisleaBox = fields.aislea;
    AislebBox = fields.aisleb;
    PriceBox = fields.price;
    Price2Box = fields.price2;
    StatusBox = fields.status;
    helpContext = fields.helpContext;
    Store1a = Store1b = m_catalogue.MarketNames[0];
    Store2a = Store2b = m_catalogue.MarketNames[1];
    // Needs the refilled box above, because the line is checked against its present length.
    showUnitLine(fields.unitLine);
    m_unitEdited = false;
    m_editing = ItemField::None;
    m_focusRequest = ItemField::DescBox;
    m_closed = false;
    m_outMsg.clear();
}

void ItemDialog::enter(ItemField field) {
    // Remembered so that ok can run the check of a field that never got its leave.
    m_editing = field;
    if (field == ItemField::MeasBox)
        m_unitEdited = false;
}

bool ItemDialog::leave(ItemField field) {
    // Cleared even if the check then refuses the text, so enter must be called again before ok
    // will check this field once more.
    if (m_editing == field)
        m_editing = ItemField::None;
    switch (field) {
    case ItemField::DescBox:
        return leaveDescBox();
    case ItemField::MeasBox:
        return leaveMeasBox();
    case ItemField::AisleaBox:
        return leaveAisleBox(field, AisleaBox);
    case ItemField::AislebBox:
        // The second market may have no aisle: a blank box stays blank and is saved as 0.
        return trimBlanks(AislebBox).empty() || leaveAisleBox(field, AislebBox);
    case ItemField::PriceBox: {
        // The single blank is the mark of an untouched second price. It is replaced only after the
        // first price has passed, so a refused text is not copied.
        const bool valid = leavePriceBox(field, PriceBox);
        // An untouched second price takes the first one.
        if (valid && Price2Box == " ")
            Price2Box = PriceBox;
        return valid;
    }
    case ItemField::Price2Box:
        return leavePriceBox(field, Price2Box);
    case ItemField::None:
        break;
    }
    return true;
}

void ItemDialog::refuse(const std::string& text, ItemField field) {
    m_reporter.MyMsgOut(text, kNoticeWithSound);
    m_focusRequest = field;
}

bool ItemDialog::leaveDescBox() {
    DescBox = trimBlanks(DescBox);
    if (DescBox.size() <= kDescriptionWidth)
        return true;
    // The cut text stays in the box although the field is refused. With 34 characters typed, the
    // user sees the first 30 and can accept them by leaving the field again.
    DescBox.resize(kDescriptionWidth);
    refuse("Description is limited to 30 characters", ItemField::DescBox);
    return false;
}

bool ItemDialog::leaveAisleBox(ItemField field, std::string& box) {
    std::string formatted;
    std::string message;
    const bool valid = Validate(m_maintenance.validation(), "aisle", box, formatted, message);
    // Taken over on refusal too, so the box shows what Validate made of the text.
    box = formatted;
    if (!valid)
        refuse(message, field);
    return valid;
}

bool ItemDialog::leavePriceBox(ItemField field, std::string& box) {
    std::string formatted;
    std::string message;
    const bool valid = Validate(m_maintenance.validation(), "price", box, formatted, message);
    box = formatted;
    if (!valid)
        refuse(message, field);
    return valid;
}

void ItemDialog::selectUnitLine(int line) {
    showUnitLine(line);
    // The edit field now shows a line of the box: nothing typed is left to add or rename.
    m_unitEdited = false;
}

void ItemDialog::unitTyped(const std::string& text) {
    MeasBox = text;
    // Typing changes neither unitLine nor the unit tables; leaveMeasBox decides later what becomes
    // of the text.
    m_unitEdited = true;
}

// Selects a line and shows its text; a line outside the box becomes 0. m_lastUnitLine is set along
// with unitLine, so it tells which unit the user types over next.
void ItemDialog::showUnitLine(int line) {
    const std::vector<std::string>& lines = unitLines();
    if (line < 0 || line >= static_cast<int>(lines.size()))
        line = 0;
    unitLine = line;
    m_lastUnitLine = line;
    MeasBox = lines.empty() ? std::string() : lines[static_cast<std::size_t>(line)];
}

bool ItemDialog::leaveMeasBox() {
    if (!m_unitEdited)
        return true;
    // Cleared before any question is asked, so a declined text does not bring the same question
    // again at the next leave.
    m_unitEdited = false;
    // The line that was typed over decides the action: over a blank line the text becomes a new
    // unit, over a named one it renames that unit. The box must hold at least one line here.
    const std::string oldName = trimBlanks(unitLines()[static_cast<std::size_t>(m_lastUnitLine)]);
    // A unit name is as long as its field holds; the box shows it as stored.
    const std::string newName = UnitName(trimBlanks(MeasBox)).trimmed();
    // A blank name would make a second blank unit, which the database file cannot keep.
    const bool changed =
        !newName.empty() && (oldName.empty() ? addUnit(newName) : renameUnit(oldName, newName));
    // Declined or refused, the typed text gives way to the line shown before it, so unitLine and
    // MeasBox agree again.
    if (!changed) {
        showUnitLine(m_lastUnitLine);
        m_focusRequest = ItemField::MeasBox;
    }
    return changed;
}

bool ItemDialog::addUnit(const std::string& name) {
    m_sounds.beepShort();
    if (m_reporter.MyMsgBox("You are about to add a new Unit of Measure to the database.\r\n"
                            "Do You Really want to add '" +
                                name + "'",
                            MsgFlags::YesNo, "") != MsgAnswer::Yes)
        return false;
    Catalogue& catalogue = m_catalogue;
    // LastUnit is the highest index in use, so units may fill the table up to and including index
    // MaxUnits.
    if (catalogue.LastUnit >= catalogue.MaxUnits) {
        m_reporter.MyMsgOut("Sorry, No more room for units of measure\r\nChange Customization Max.",
                            kNoticeWithSound);
        return false;
    }
    // Starts at 0 and compares without regard to case, so "oz" is refused when "OZ" exists; the
    // notice quotes the stored spelling.
    for (int k = 0; k <= catalogue.LastUnit; ++k) {
        const std::string existing = catalogue.Units[static_cast<std::size_t>(k)].trimmed();
        if (sameUnitName(existing, name)) {
            m_reporter.MyMsgOut("Sorry, you already have that measure\r\nas '" + existing + "'",
                                kNoticeWithSound);
            return false;
        }
    }
    ++catalogue.LastUnit;
    catalogue.Units[static_cast<std::size_t>(catalogue.LastUnit)] = name;
    m_database.Changes("U", catalogue.LastUnit);
    m_maintenance.unitBox.push_back(name);
    // The new unit is the last line of the box. Selecting it also makes it the unit that further
    // typing would rename.
    showUnitLine(static_cast<int>(unitLines().size()) - 1);
    return true;
}

bool ItemDialog::renameUnit(const std::string& oldName, const std::string& newName) {
    m_sounds.beepShort();
    std::vector<std::string>& lines = m_maintenance.unitBox;
    if (m_reporter.MyMsgBox("You are about to change the Unit of Measure '" +
                                lines[static_cast<std::size_t>(m_lastUnitLine)] +
                                "'\r\nDo You Really want to change it to '" + newName + "'",
                            MsgFlags::YesNo, "Unit of Measure Change") != MsgAnswer::Yes)
        return false;
    lines.erase(lines.begin() + m_lastUnitLine);
    lines.push_back(newName);
    showUnitLine(static_cast<int>(lines.size()) - 1);
    // The items hold the unit's index, so each of them now shows the new name.
    Catalogue& catalogue = m_catalogue;
    // Searches by the old name, since the box line is not an index into Units, and stops at the
    // first match.
    for (int k = 0; k <= catalogue.LastUnit; ++k) {
        UnitName& unit = catalogue.Units[static_cast<std::size_t>(k)];
        if (sameUnitName(unit.trimmed(), oldName)) {
            unit = newName;
            m_database.Changes("U", static_cast<std::int16_t>(k));
            break;
        }
    }
    return true;
}

bool ItemDialog::starTyped(ItemField field) {
    // The text is copied as it stands; its check comes when the field is left.
    if (field == ItemField::AislebBox)
        AislebBox = AisleaBox;
    else if (field == ItemField::Price2Box)
        Price2Box = PriceBox;
    else
        return false;
    return true;
}

void ItemDialog::CmdBtn(int index) {
    int step = kStepNext;
    // A page key is Ok with a step: CMD_LAST, 13, gives 13 - 10 = 3, which is kStepLast. A plain
    // Ok keeps the default and moves to the next item. Other button numbers do nothing here.
    if (index >= CMD_FIRST) {
        step = index - CMD_FIRST;
        index = CMD_OK;
    }
    if (index == CMD_OK)
        ok(step);
    else if (index == CMD_CANCEL)
        cancel();
}

void ItemDialog::ok(int step) {
    // A page key leaves the field it was typed in without its check having run, and a click
    // comes before the check of the field it took the focus from: run it now, so that no
    // unchecked text is saved.
    if (m_editing != ItemField::None && !leave(m_editing))
        return;
    // Checked before storeFields, so an item without a description never reaches WorkItem or the
    // save.
    if (trimBlanks(DescBox).empty()) {
        refuse("There is no description", ItemField::DescBox);
        DescBox = " ";
        return;
    }
    storeFields();
    Catalogue& catalogue = m_catalogue;
    ++m_maintenance.DlgCount;
    if (m_maintenance.DlgMode == MI_ADD) {
        // Tested after the save: the item just entered is kept, and the dialog closes because
        // there is no room for another.
        if (catalogue.LastItem >= catalogue.MaxItems) {
            m_sounds.beepShort();
            m_outMsg = "No More Room for ITEM Records. Run Setup.";
            m_closed = true;
            return;
        }
        // Moves on to the place of the next item. Only the description is cleared, so unit, aisles
        // and prices carry over as a starting point.
        ++catalogue.CurItem;
        DescBox = " ";
        showStatus();
    } else {
        // The move must follow storeFields, because it overwrites WorkItem with the item it goes
        // to.
        moveWithinType(step);
        showWorkItem();
    }
    m_focusRequest = ItemField::DescBox;
}

void ItemDialog::storeFields() {
    // A second price never visited takes the first, as leaving the first price would give it;
    // as a blank it is no number at all.
    if (Price2Box == " ")
        Price2Box = PriceBox;
    ItemRec& work = m_maintenance.WorkItem;
    work.description = DescBox;
    work.aislea = integerValue(AisleaBox);
    work.aisleb = integerValue(AislebBox);
    // Box lines and unit indices can differ, for instance after a rename, so the line is
    // translated to the index the item stores. showWorkItem translates the other way.
    work.unit = m_maintenance.UnitXlate(2, unitLine);
    Amount unused = 0;
    PRICEPROC(m_maintenance.pricing(), PP_FROMTEXT, work.price, PriceBox, 0, {}, unused);
    PRICEPROC(m_maintenance.pricing(), PP_FROMTEXT, work.price2, Price2Box, 0, {}, unused);
    const bool adding = m_maintenance.DlgMode == MI_ADD;
    // A named local, so that the step is still open while MaintItem runs and ends when this method
    // returns.
    const CatalogueStepScope step(
        m_maintenance, adding ? CatalogueStepName::AddItem : CatalogueStepName::ChangeItem,
        work.description.trimmed());
    m_maintenance.MaintItem(adding ? MI_ADD : MI_CHANGE);
}

void ItemDialog::moveWithinType(int step) {
    Catalogue& catalogue = m_catalogue;
    const TypeRec& type = catalogue.Types.at(static_cast<std::size_t>(catalogue.CurType));
    std::int16_t& at = catalogue.CurItem;
    switch (step) {
    case kStepFirst:
        at = type.first;
        break;
    case kStepPrevious:
        // Both directions wrap around within the type. With first 5 and last 8, Previous from 5
        // goes to 8 and Next from 8 goes to 5.
        at = at <= type.first ? type.last : static_cast<std::int16_t>(at - 1);
        break;
    case kStepLast:
        at = type.last;
        break;
    default:
        at = at >= type.last ? type.first : static_cast<std::int16_t>(at + 1);
        break;
    }
    // Copies the item into WorkItem, from which showWorkItem then fills the fields. at() throws on
    // an index outside the table.
    m_maintenance.WorkItem = catalogue.Items.at(static_cast<std::size_t>(at));
}

void ItemDialog::showWorkItem() {
    const ItemRec& work = m_maintenance.WorkItem;
    const auto priceText = [this](std::int16_t price) {
        std::string text;
        Amount unused = 0;
        PRICEPROC(m_maintenance.pricing(), PP_TOTEXT, price, text, 6, {}, unused);
        std::string formatted;
        std::string message;
        // Called for its formatted text alone, so a stored price looks the same as one typed and
        // checked in the box.
        Validate(m_maintenance.validation(), "price", text, formatted, message);
        return formatted;
    };
    DescBox = work.description.trimmed();
    showUnitLine(m_maintenance.UnitXlate(1, work.unit));
    AisleaBox = std::to_string(work.aislea);
    AislebBox = std::to_string(work.aisleb);
    PriceBox = priceText(work.price);
    Price2Box = priceText(work.price2);
    showStatus();
}

void ItemDialog::showStatus() {
    const TypeRec& type = m_maintenance.WorkType;
    // The position within the type, counted from 1: with first 5 and CurItem 7 the text ends in
    // "Rcd. 3". In add mode CurItem has already moved on, so this is the number of the item to
    // come.
    StatusBox =
        type.description.trimmed() + " Rcd." + leadingSpace(m_catalogue.CurItem - type.first + 1);
}

void ItemDialog::cancel() {
    // Takes nothing back: items saved by earlier Ok presses stay saved, and DlgCount only words
    // the summary.
    const int count = m_maintenance.DlgCount;
    const std::string word = count == 1 ? " Item" : " Items";
    // The count in its leading-space form after the word's own space: "Added  3 Items".
    if (m_maintenance.DlgMode == MI_ADD)
        m_outMsg = count == 0 ? "No Adds Made" : "Added " + leadingSpace(count) + word;
    else
        m_outMsg = count == 0 ? "No Changes Made" : "Processed " + leadingSpace(count) + word;
    m_focusRequest = ItemField::DescBox;
    m_closed = true;
}

ItemField ItemDialog::takeFocusRequest() {
    const ItemField requested = m_focusRequest;
    m_focusRequest = ItemField::None;
    return requested;
}

} // namespace grocella
