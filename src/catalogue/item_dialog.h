#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_dialogs.h"

namespace grocella {

class Database;
class Maintenance;
class Reporter;
class SoundEvents;
struct Catalogue;

// The fields of the item dialog that take the focus, in their tab order.
enum class ItemField { None, DescBox, MeasBox, AisleaBox, AislebBox, PriceBox, Price2Box };

// The buttons of the item dialog, and the page keys that press Ok with a step: Ctrl+Page Up
// saves and goes to the type's first item, Page Up to the previous, Page Down to the next,
// Ctrl+Page Down to the last. Help (button 2) is the window's own business.
inline constexpr int CMD_OK = 0;
inline constexpr int CMD_CANCEL = 1;
inline constexpr int CMD_FIRST = 10;
inline constexpr int CMD_PREVIOUS = 11;
inline constexpr int CMD_NEXT = 12;
inline constexpr int CMD_LAST = 13;

// The item dialog: one item in fields, saved through MaintItem. In add mode it stays open
// after each save, ready for the next item of the same type; in change mode it steps through
// the items of the type. The fields are plain texts named for the controls that show them;
// every operation leaves them as the window is to show them next, asks for the focus where it
// is to go, and says when the dialog is to close.
class ItemDialog {
public:
    ItemDialog(Maintenance& maintenance, Catalogue& catalogue, Database& database,
               Reporter& reporter, SoundEvents& sounds);

    // Takes the fields a command prepared (DlgMode, CurItem, WorkItem and WorkType are set),
    // refills the unit box from Units and asks for the focus on DescBox.
    void open(const ItemDialogFields& fields);

    // A field got the focus / lost it to another control. leave runs the field's check: the
    // value is shown as it is stored, and false (with the focus asked back) when it was refused.
    void enter(ItemField field);
    bool leave(ItemField field);

    // A line of the unit box was chosen / its edit field now holds text typed by the user.
    void selectUnitLine(int line);
    void unitTyped(const std::string& text);

    // "*" typed in AislebBox or Price2Box copies the first market's value into it; true when
    // the character was taken so (the window then moves on as Tab does).
    bool starTyped(ItemField field);

    // A button, or a page key as CMD_FIRST .. CMD_LAST.
    void CmdBtn(int index);

    // Where an operation asked for the focus; asking clears the request.
    ItemField takeFocusRequest();
    // True once Ok or Cancel ended the dialog; outMsg is then its summary.
    bool closed() const { return m_closed; }
    const std::string& outMsg() const { return m_outMsg; }

    // The lines of the unit box.
    const std::vector<std::string>& unitLines() const;

    std::string caption;
    std::string DescBox;
    std::string MeasBox; // the unit box's edit field
    int unitLine = 0;    // the unit box's selected line
    std::string AisleaBox;
    std::string AislebBox;
    std::string PriceBox;
    std::string Price2Box;
    std::string StatusBox;
    std::string Store1a; // market names over the aisle and price columns
    std::string Store2a;
    std::string Store1b;
    std::string Store2b;
    int helpContext = 0;

private:
    bool leaveDescBox();
    // The check of an aisle or price box: box shows the value as stored.
    bool leaveAisleBox(ItemField field, std::string& box);
    bool leavePriceBox(ItemField field, std::string& box);
    bool leaveMeasBox();
    bool addUnit(const std::string& name);
    bool renameUnit(const std::string& oldName, const std::string& newName);
    void showUnitLine(int line);
    void refuse(const std::string& text, ItemField field);

    void ok(int step);
    void cancel();
    void storeFields();
    void moveWithinType(int step);
    void showWorkItem();
    void showStatus();

    Maintenance& m_maintenance;
    Catalogue& m_catalogue;
    Database& m_database;
    Reporter& m_reporter;
    SoundEvents& m_sounds;

    int m_lastUnitLine = 0;                // the unit box's line before the user typed over it
    bool m_unitEdited = false;             // text typed into the unit box since it got the focus
    ItemField m_editing = ItemField::None; // the field with the focus, not yet checked
    ItemField m_focusRequest = ItemField::None;
    bool m_closed = false;
    std::string m_outMsg;
};

} // namespace grocella
