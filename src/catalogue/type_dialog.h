#pragma once

#include <cstdint>
#include <string>

namespace grocella {

class Maintenance;
class Reporter;
class SoundEvents;
struct Catalogue;
struct ProgramFlags;
struct TypeDialogFields;

// The text boxes of the type dialog; None when a button (or nothing) has the focus.
enum class TypeField { None, DescBox, AbbrevBox, AisleaBox, AislebBox };

// What the dialog does with a key it sees before the focused control.
enum class KeyResult {
    Pass,    // the control gets the key
    Swallow, // handled here; the control never sees it
    Tab,     // handled here; the focus moves on to the next control
};

// The type dialog: one store type at a time in fields. In add mode each Ok stores a new type
// right after the one saved before and leaves the fields empty for the next; in change mode
// each Ok stores the type shown and steps to another (Page Up / Page Down). The fields are
// plain texts that the window shows and edits; every operation leaves them as the window is
// to show them next, and says where the focus goes through takeFocusRequest.
class TypeDialog {
public:
    TypeDialog(Maintenance& maintenance, Catalogue& catalogue, Reporter& reporter,
               SoundEvents& sounds, const ProgramFlags& flags);

    // Takes the fields a command prepared (Maintenance's DlgMode, DlgCount, CurType and
    // CurItem are set already); the focus goes to DescBox.
    void open(const TypeDialogFields& fields);

    // A box got the focus from the user (Tab, click, access key). AbbrevBox, still blank,
    // takes the first four letters of the description, upper-cased.
    void gotFocus(TypeField field);
    // A box lost the focus to another control. False when its text was refused: the reason
    // was shown and the focus goes back to the box. Either way the box shows the corrected
    // text.
    bool lostFocus(TypeField field);

    // The buttons: 0 Ok (save, then the next type), 1 Cancel; 10 to 13 save and, in change
    // mode, step to the first, previous, next or last type (in add mode each is a plain Ok).
    // Help (2) is the window's: it opens helpContext.
    void CmdBtn(int index);

    // A key pressed (its virtual-key code: Enter 13, Page Up 33, Page Down 34), and a
    // character typed, before the focused control sees them.
    KeyResult KeyDown(int keyCode, bool control);
    KeyResult KeyPress(char character);

    // The Edit menu: 0 Cut, 1 Copy, 2 Paste. The box the clipboard command works on, or None:
    // in What Is mode the command only shows its description, and a button has no text.
    TypeField EditCCP(int index);

    // The text of box field (DescBox when field is None).
    std::string& text(TypeField field);

    // Where an operation sent the focus; asking clears the request.
    TypeField takeFocusRequest();

    // Set when Ok or Cancel ended the dialog; outMsg then holds its one-line summary.
    bool closed() const { return m_closed; }

    // The controls' texts, as the window's controls of the same names show them.
    std::string caption;
    std::string DescBox;
    std::string AbbrevBox;
    std::string AisleaBox;
    std::string AislebBox;
    std::string StatBox;
    std::string Store1;
    std::string Store2;
    std::string outMsg;
    int helpContext = 0;

    // The box that has the focus, kept by gotFocus (None while a button has it).
    TypeField focused = TypeField::None;

private:
    void cmdBtn(int index);
    void ok(int step);
    void cancel();
    void addType();
    void changeType(int step);
    void showType();
    std::string status(int number, int count) const;
    bool checkAisle(std::string& box, TypeField field);
    void requestFocus(TypeField field) { m_focusRequest = field; }

    Maintenance& m_maintenance;
    Catalogue& m_catalogue;
    Reporter& m_reporter;
    SoundEvents& m_sounds;
    const ProgramFlags& m_flags;
    TypeField m_focusRequest = TypeField::None;
    bool m_closed = false;
};

} // namespace grocella
