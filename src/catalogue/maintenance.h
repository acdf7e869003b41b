#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_step.h"
#include "catalogue/price_text.h"
#include "catalogue/validate.h"

namespace grocella {

class BusyPointer;
class CatalogueDialogs;
class CatalogueObserver;
class Database;
class FileSystem;
class Reporter;
class SoundEvents;
struct DbState;
struct Regional;
struct ProgramFlags;
struct StartupLimits;

// Requests of FormItem (add, change, delete, paste, mark) and FormType (add, change, delete,
// sort, move).
inline constexpr std::int16_t REQ_ADD = 1;
inline constexpr std::int16_t REQ_CHANGE = 2;
inline constexpr std::int16_t REQ_DELETE = 3;
inline constexpr std::int16_t REQ_SORT = 4;
inline constexpr std::int16_t REQ_MOVE = 5;
inline constexpr std::int16_t REQ_PASTE = 5;
inline constexpr std::int16_t REQ_MARK = 6;

// Requests of MaintItem and MaintType; MI_INSERT (MaintItem only) inserts a type header entry.
inline constexpr std::int16_t MI_ADD = 2;
inline constexpr std::int16_t MI_CHANGE = 4;
inline constexpr std::int16_t MI_DELETE = 6;
inline constexpr std::int16_t MI_INSERT = 11;

// What a pending paste does with the marked entry.
inline constexpr std::int16_t MODE_MOVE = 5; // after Cut
inline constexpr std::int16_t MODE_COPY = 7; // after Copy

// The operations that change the catalogue: add, change, delete, cut or copy and paste of
// items; add, change, delete, move and sort of types. FormItem and FormType carry out a
// window's command at CurItem / CurType and open the dialogs; MaintItem and MaintType do the
// list surgery, report every touched index to Changes and tell the observer each line they
// insert, remove, change or select.
class Maintenance {
public:
    Maintenance(Catalogue& catalogue, Database& database, DbState& state, Reporter& reporter,
                SoundEvents& sounds, FileSystem& files, BusyPointer& pointer,
                const ProgramFlags& flags, const StartupLimits& limits, const Regional& regional);

    void setObserver(CatalogueObserver* observer) { m_observer = observer; }
    void setDialogs(CatalogueDialogs* dialogs) { m_dialogs = dialogs; }
    // The steps the item commands push (catalogue_step.h). A change of the entries or types made
    // outside a step forgets the steps, because their places would no longer hold.
    void setUndoStack(UndoStack* undo) { m_undo = undo; }

    // Carry out request at CurItem / CurType; message receives the text the window logs. A
    // failure on the way (an index out of range) is shown as a notice and ends the command;
    // message keeps what the command had set so far.
    void FormItem(std::int16_t request, std::string& message);
    void FormType(std::int16_t request, std::string& message);
    // Store WorkItem / WorkType at CurItem / CurType.
    void MaintItem(std::int16_t request);
    void MaintType(std::int16_t request);

    // mode 1: the unit box line that shows Units(value); mode 2: the Units index of unit box
    // line value. 0 when not found.
    std::int16_t UnitXlate(int mode, int value) const;
    // Refills the unit box from Units(0 .. LastUnit): line 0 is the blank unit.
    void fillUnitBox();

    // What Validate and PRICEPROC need, from the start-up limits and the regional settings.
    ValidateContext validation() const;
    PriceContext pricing() const;

    ItemRec WorkItem;
    TypeRec WorkType;
    std::int16_t DlgMode = 0;     // MI_ADD or MI_CHANGE: what the open dialog's Ok does
    std::int16_t DlgCount = 0;    // records saved since the dialog opened
    std::int16_t PendingMode = 0; // MODE_MOVE or MODE_COPY, set before REQ_MARK
    std::int16_t MarkedItem = 0;  // the entry remembered by REQ_MARK
    std::int16_t MarkedType = 0;  // and its type
    std::int16_t MoveTarget = -1; // REQ_MOVE puts the current type after this one; -1 at the top

    // The lines of the item dialog's unit box: the trimmed unit names.
    std::vector<std::string> unitBox;

private:
    friend struct CatalogueState;
    friend class CatalogueStep;
    friend class CatalogueStepScope;

    // Records the entry edit of MaintItem request into the open step, or forgets the steps.
    void noteItemEdit(std::int16_t request);
    void forgetSteps();

    // Shows the hourglass pointer while it lives.
    class BusyScope {
    public:
        explicit BusyScope(BusyPointer& pointer);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        BusyPointer& m_pointer;
    };

    void formItem(std::int16_t request, std::string& message);
    void formType(std::int16_t request, std::string& message);
    // The error handler of FormItem and FormType: message number + the error number and text.
    void commandFailed(int number, int flags, const std::exception& failure);
    void prepareItemDialog(std::int16_t request, std::string& message);
    void pasteItem(std::string& message);
    void insertEntry(std::int16_t request);
    void removeEntry();
    void addTypeCommand(std::string& message);
    void deleteTypeCommand(std::string& message);
    void moveType(std::string& message);
    void sortType(std::string& message);
    // Refuses with notice 188 and message refusal when one more type or that many more entries
    // would not fit.
    bool typeTablesFull(int entries, int refusal, std::string& message);
    void addType();
    void changeType();
    void deleteType();

    // Where the items of type t end: the index after its last item, its first when it has none.
    std::int16_t afterItemsOf(int t);
    std::string priceBoxText(std::int16_t price);
    void devLog(const std::string& text);
    void refuse(std::string& message, const std::string& text);

    // The windows' lists follow the tables through these.
    void itemsLineInserted(int index);
    void itemsLineRemoved(int index);
    void itemsLineChanged(int index);
    void selectItemsLine(int index);
    void typesLineInserted(int index);
    void typesLineRemoved(int index);
    void typesLineChanged(int index);
    void selectTypesLine(int index);

    ItemRec& item(int index) { return m_catalogue.Items.at(static_cast<std::size_t>(index)); }
    TypeRec& type(int index) { return m_catalogue.Types.at(static_cast<std::size_t>(index)); }

    Catalogue& m_catalogue;
    Database& m_database;
    DbState& m_state;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    FileSystem& m_files;
    BusyPointer& m_pointer;
    const ProgramFlags& m_flags;
    const StartupLimits& m_limits;
    const Regional& m_regional;
    CatalogueObserver* m_observer = nullptr;
    UndoStack* m_undo = nullptr;
    std::vector<ItemEdit::Any>* m_recording = nullptr;
    CatalogueDialogs* m_dialogs = nullptr;
};

} // namespace grocella
