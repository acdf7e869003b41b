/*
 * Carries out the commands on store types: FormType asks the questions or opens the dialog, and
 * MaintType edits the type table together with the item table. Each type owns a header entry in
 * the item table directly before its items, so first - 1 is the header, and last is 0 while the
 * type has no items. CurType, CurItem and WorkType are the working arguments: they are set before
 * MaintType or MaintItem runs, and later steps rely on the values left in them.
 */
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "report/reporter.h"

namespace grocella {

void Maintenance::FormType(std::int16_t request, std::string& message) {
    try {
        formType(request, message);
    } catch (const std::exception& failure) {
        commandFailed(177, MsgFlags::Exclamation, failure);
    }
}

void Maintenance::formType(std::int16_t request, std::string& message) {
    Catalogue& catalogue = m_catalogue;
    message.clear();
    DlgCount = 0;
    switch (request) {
    case REQ_ADD:
        addTypeCommand(message);
        break;
    case REQ_CHANGE: {
        DlgMode = MI_CHANGE;
        // The whole record is loaded because the dialog overwrites just its texts and aisles and
        // hands the rest back to MaintType unchanged.
        WorkType = type(catalogue.CurType);
        TypeDialogFields fields;
        fields.caption = m_reporter.MsgText(164);
        fields.description = WorkType.description.trimmed();
        fields.abbreviation = std::string(WorkType.abbreviation.raw());
        fields.aislea = std::to_string(WorkType.aislea);
        fields.aisleb = std::to_string(WorkType.aisleb);
        fields.status = m_reporter.MsgText(195) + leadingSpace(catalogue.CurType + 1) +
                        m_reporter.MsgText(125) + leadingSpace(catalogue.LastType + 1);
        fields.helpContext = 724;
        fields.DlgMode = DlgMode;
        if (m_dialogs)
            message = m_dialogs->showTypeDialog(fields);
        break;
    }
    case REQ_DELETE:
        deleteTypeCommand(message);
        break;
    case REQ_SORT:
        sortType(message);
        break;
    case REQ_MOVE:
        moveType(message);
        break;
    default:
        break;
    }
}

// Returns true when there is no room, after telling the user. entries is how many item-table
// entries the caller needs: with MaxItems 100 and LastItem 98, 2 fit and 3 do not.
bool Maintenance::typeTablesFull(int entries, int refusal, std::string& message) {
    const Catalogue& catalogue = m_catalogue;
    if (catalogue.LastType + 1 <= catalogue.MaxTypes &&
        catalogue.LastItem + entries <= catalogue.MaxItems)
        return false;
    m_reporter.MyMsgOut(m_reporter.MsgText(188), MsgFlags::Stop);
    message = m_reporter.MsgText(refusal);
    return true;
}

// Settles the insertion point before the dialog opens: CurType becomes the new type's index and
// CurItem its header's entry. A new type goes after the current one; when that is the first type,
// the user chooses between after and before it, and two refusals end the command.
void Maintenance::addTypeCommand(std::string& message) {
    Catalogue& catalogue = m_catalogue;
    constexpr int question = MsgFlags::YesNo | MsgFlags::Question;
    if (catalogue.CurType < 0) {
        catalogue.CurType = 0;
        catalogue.CurItem = 0;
    } else if (catalogue.CurType == 0) {
        const std::string first = typesWindowLine(catalogue, 0);
        if (m_reporter.MyMsgBox(m_reporter.MsgText(138) + first + "?", question) ==
            MsgAnswer::Yes) {
            catalogue.CurType = 1;
            catalogue.CurItem = afterItemsOf(0);
        } else if (m_reporter.MyMsgBox(m_reporter.MsgText(139) + first + "?", question) ==
                   MsgAnswer::Yes) {
            catalogue.CurType = 0;
            catalogue.CurItem = 0;
        } else {
            catalogue.CurType = -1;
            message = m_reporter.MsgText(140);
            return;
        }
    } else {
        catalogue.CurItem = afterItemsOf(catalogue.CurType);
        ++catalogue.CurType;
    }

    DlgMode = MI_ADD;
    if (typeTablesFull(1, 141, message))
        return;
    TypeDialogFields fields;
    fields.caption = m_reporter.MsgText(143);
    // These are the blank forms TypeDialog tests for: the four spaces let the abbreviation be made
    // from the description, and a blank second aisle takes the first one's number.
    fields.description = " ";
    fields.abbreviation = "    ";
    fields.aislea = "10";
    fields.aisleb = "   ";
    fields.status = m_reporter.MsgText(195) + leadingSpace(catalogue.CurType + 1) +
                    m_reporter.MsgText(125) + leadingSpace(catalogue.LastType + 2);
    fields.helpContext = 714;
    fields.DlgMode = DlgMode;
    if (m_dialogs)
        message = m_dialogs->showTypeDialog(fields);
}

void Maintenance::deleteTypeCommand(std::string& message) {
    WorkType = type(m_catalogue.CurType);
    const std::string name = WorkType.description.trimmed();
    message = m_reporter.MsgText(196);
    std::string question;
    if (WorkType.last != 0)
        question = m_reporter.MsgText(192) + "\r\n";
    question += m_reporter.MsgText(173) + "\r\n" + m_reporter.MsgText(191) + name + "?";
    if (m_reporter.MyMsgBox(question, MsgFlags::YesNo, name) == MsgAnswer::Yes) {
        message = "Type '" + name + m_reporter.MsgText(132);
        const CatalogueStepScope step(*this, CatalogueStepName::DeleteType, name);
        MaintType(MI_DELETE);
    }
}

void Maintenance::moveType(std::string& message) {
    Catalogue& catalogue = m_catalogue;
    // The move builds the type anew at its place before it removes the old one, and copies
    // each item before it removes it, so for a moment it needs the room of one more type, its
    // header entry and one item.
    std::int16_t source = catalogue.CurType;
    if (typeTablesFull(type(source).last != 0 ? 2 : 1, 620, message))
        return;
    const BusyScope busy(m_pointer);
    const std::string name = type(source).description.trimmed();
    const CatalogueStepScope step(*this, CatalogueStepName::Move, name);
    if (MoveTarget < 0) {
        message = m_reporter.MsgText(194) + name + m_reporter.MsgText(134);
        catalogue.CurType = 0;
        catalogue.CurItem = 0;
    } else {
        message = "Type '" + name + m_reporter.MsgText(133) +
                  type(MoveTarget).description.trimmed() + "'";
        catalogue.CurItem = afterItemsOf(MoveTarget);
        catalogue.CurType = static_cast<std::int16_t>(MoveTarget + 1);
    }

    MoveTarget = catalogue.CurType;
    // moved refers into the type table, whose rows shift in MaintType, so its fields are copied
    // first. kind, first and last are left to addType.
    const TypeRec& moved = type(source);
    WorkType.description = moved.description;
    WorkType.abbreviation = moved.abbreviation;
    WorkType.aislea = moved.aislea;
    WorkType.aisleb = moved.aisleb;
    MaintType(MI_ADD);
    // A type inserted before the source pushes it down one: moving type 5 behind type 1 inserts at
    // 2, and the source becomes 6. When the target equals the source, the new empty type itself
    // sits at source; the loop then moves nothing and the delete removes it, which leaves the
    // order as it was.
    if (MoveTarget < source)
        ++source;

    // The items go over one at a time, in their order.
    while (type(source).last != 0) {
        // Each round copies the source's first item to the end of the new type, then deletes the
        // original. CurType, CurItem and WorkType are switched to the type concerned before each
        // call, and first is read again after the copy because the added entry can shift it.
        WorkItem = item(type(source).first);
        catalogue.CurType = MoveTarget;
        catalogue.CurItem = afterItemsOf(MoveTarget);
        WorkType = type(catalogue.CurType);
        MaintItem(MI_ADD);
        catalogue.CurType = source;
        WorkType = type(source);
        catalogue.CurItem = WorkType.first;
        MaintItem(MI_DELETE);
    }
    catalogue.CurType = source;
    WorkType = type(source);
    MaintType(MI_DELETE);
}

// An add needs CurType, CurItem and WorkType set, a change CurType and WorkType, a delete CurType
// alone.
void Maintenance::MaintType(std::int16_t request) {
    // The types are kept whole by the open step; without one the steps are forgotten.
    if (!m_recording)
        forgetSteps();
    switch (request) {
    case MI_ADD:
        addType();
        break;
    case MI_CHANGE:
        changeType();
        break;
    case MI_DELETE:
        deleteType();
        break;
    default:
        devLog("Bad Call to MaintType");
        break;
    }
}

void Maintenance::addType() {
    Catalogue& catalogue = m_catalogue;
    const std::int16_t at = catalogue.CurType;
    WorkType.kind = ItemKind::TypeHeader;
    WorkType.first = static_cast<std::int16_t>(catalogue.CurItem + 1);
    WorkType.last = 0;
    // Runs from the end down so that no row is overwritten before it is copied: with at 1 and
    // LastType 3, 3 goes to 4, 2 to 3 and 1 to 2.
    for (int t = catalogue.LastType; t >= at; --t)
        type(t + 1) = type(t);
    type(at) = WorkType;
    ++m_state.header.types;
    ++catalogue.LastType;
    m_database.Changes("T", at);
    m_database.Changes("T", catalogue.LastType);
    typesLineInserted(at);

    // The header entry holds the type's description; the items window shows it as
    // "***DESCRIPTION***".
    WorkItem = ItemRec{};
    WorkItem.kind = ItemKind::TypeHeader;
    WorkItem.description = WorkType.description;
    MaintItem(MI_INSERT);
    selectTypesLine(at);
    devLog("Added Type" + leadingSpace(at + 1) + " " + std::string(WorkType.description.raw()) +
           " " + std::string(WorkType.abbreviation.raw()));
}

void Maintenance::changeType() {
    Catalogue& catalogue = m_catalogue;
    const std::int16_t at = catalogue.CurType;
    type(at) = WorkType;
    const auto header = static_cast<std::int16_t>(WorkType.first - 1);
    // Items already filed under the type keep their own abbreviation.
    if (m_recording) {
        // The edit is recorded while the entry still holds its old description, since it keeps
        // both the old and the new state.
        ItemRec renamed = item(header);
        renamed.description = WorkType.description;
        m_recording->push_back(ItemEdit::Changed{header, item(header), renamed});
    }
    item(header).description = WorkType.description;
    typesLineChanged(at);
    itemsLineChanged(header);
    selectTypesLine(at);
    m_database.Changes("T", at);
    m_database.Changes("I", header);
}

void Maintenance::deleteType() {
    Catalogue& catalogue = m_catalogue;
    const std::int16_t at = catalogue.CurType;
    catalogue.CurItem = type(at).first;
    // Taken once before the loop, because the deletions can change the row: first 12 and last 14
    // give 3, and a last of 0 gives none.
    const int count = type(at).last != 0 ? type(at).last - type(at).first + 1 : 0;
    // CurItem is not advanced: each deletion closes the gap, so the next item comes to the same
    // index.
    for (int n = 0; n < count; ++n) {
        WorkType = type(at);
        WorkItem = item(catalogue.CurItem);
        MaintItem(MI_DELETE);
    }

    WorkType = type(at);
    const std::string name = WorkType.description.trimmed();
    // The items are gone by now, so this is the one entry left to the type, its header.
    catalogue.CurItem = static_cast<std::int16_t>(WorkType.first - 1);
    for (int t = at; t < catalogue.LastType; ++t)
        type(t) = type(t + 1);
    --m_state.header.types;
    --catalogue.LastType;
    m_database.Changes("T", at);
    m_database.Changes("T", catalogue.LastType);
    typesLineRemoved(at);

    // The type now at CurType is the one that followed; removing the header shifts it down.
    WorkItem = item(catalogue.CurItem);
    MaintItem(MI_DELETE);
    devLog("Deleted Type " + name + ", ReqT is " + leadingSpace(at));
}

} // namespace grocella
