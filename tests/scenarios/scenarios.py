#!/usr/bin/env python3
"""Scenarios: the built program used as a person uses it, on a virtual display with a window
manager, by keys alone. Each scenario is one function of the table at the end; it gets a fresh
Session (a display and a data folder with the starter catalogue) and checks what a person would
check: the files written, the daily log, where the windows stand, and what the accessibility
service reports, as a screen reader hears it. A failure leaves failure.png in the work folder.

    scenarios.py --program build/ci/src/grocella --list
    scenarios.py --program build/ci/src/grocella NAME...
"""

import argparse
import datetime
import shutil
import struct
import subprocess
import sys
import traceback
from pathlib import Path

from desktop import Desktop, Program, ScenarioFailed, new_work_folder

SOURCE = Path(__file__).resolve().parents[2]
STARTER = SOURCE / "data" / "starter" / "dbase"
FRAME = r"^Grocella "
BOX = r"^Grocella$"
RECORD = 64


# The exit status that tells CTest a scenario could not run on this machine.
SKIPPED = 77


class ScenarioSkipped(Exception):
    pass


def check(condition, failure):
    if not condition:
        raise ScenarioFailed(failure)


def equal(actual, expected, what):
    check(actual == expected, f"{what}: expected {expected!r}, got {actual!r}")


class Session:
    """One scenario's display, data folder and program."""

    def __init__(self, name, program: Path, accessible=False):
        self.name = name
        self.executable = program
        self.work = new_work_folder(name)
        self.data = self.work / "data"
        shutil.copy(STARTER, self.data / "dbase")
        self.desktop = Desktop(self.work, accessible)
        self.program = None
        self.mounted = False

    def start(self, *switches, frame=True):
        self.program = Program(self.desktop, self.executable, self.data, *switches, frame=frame)
        return self.program

    def exit(self):
        """F3 ends the program, which must end cleanly."""
        equal(self.program.exit(), 0, "the exit status")

    def close(self, failed):
        if failed:
            self.desktop.screenshot(self.work / "failure.png")
        if self.program:
            self.program.kill()
        self.desktop.close()
        self.writable()

    def read_only(self):
        """Mounts the data folder read-only over itself, as a folder the user may not write
        (chmod does not stop root). Skips the scenario where the machine allows no mounts."""
        folder = str(self.data)
        for command in (["mount", "--bind", folder, folder],
                        ["mount", "-o", "remount,bind,ro", folder]):
            if subprocess.run(command, capture_output=True).returncode != 0:
                self.writable()
                raise ScenarioSkipped("this machine does not let the scenario mount a folder")
            self.mounted = True

    def writable(self):
        if self.mounted:
            subprocess.run(["umount", "-l", str(self.data)], capture_output=True)
            self.mounted = False

    # --- shared steps -------------------------------------------------------------------

    def keys(self, *names):
        self.desktop.keys(*names)

    def type(self, text):
        self.desktop.type(text)

    def dialog(self, title):
        """Waits for the dialog titled title to show with the keyboard in it."""
        window = self.desktop.wait_window(title)
        self.desktop.wait_active(title)
        return window

    def answer(self, key="Return", title=BOX):
        """Answers the message box that shows next with key."""
        self.dialog(title)
        self.keys(key)
        self.desktop.wait_no_window(title)

    def answer_in_turn(self, *keys, title=BOX):
        """Answers boxes of the same title that show one after another, a key each."""
        shown = None
        for key in keys:
            shown = self.desktop.wait_other_window(title, shown)
            self.desktop.wait_active(title)
            self.keys(key)
        self.desktop.wait_no_window(title)

    def back_in_frame(self):
        self.desktop.wait_active(FRAME)

    def file(self, name):
        return (self.data / name).read_bytes()

    def write(self, name, data: bytes):
        (self.data / name).write_bytes(data)

    def log_has(self, text):
        lines = self.program.log()
        check(any(text in line for line in lines),
              f"the daily log has no line with {text!r}:\n" + "\n".join(lines[-15:]))


def catalogue_records(data: bytes, kind: str):
    """The records of one kind in a catalogue file: (description, abbreviation, numbers...)."""
    records = []
    for offset in range(0, len(data) - RECORD + 1, RECORD):
        record = data[offset:offset + RECORD]
        if record[:1] != kind.encode():
            continue
        description = record[1:31].decode("cp1252").rstrip()
        abbreviation = record[31:35].decode("cp1252").rstrip()
        numbers = struct.unpack("<5h", record[35:45])
        records.append((description, abbreviation, *numbers))
    return records


def the_type(s: Session, description):
    types = [t for t in catalogue_records(s.file("dbase"), "T") if t[0] == description]
    equal(len(types), 1, f"types named {description} in dbase")
    return types[0]


def the_item(description):
    items = [i for i in catalogue_records(STARTER.read_bytes(), "I") if i[0] == description]
    return items[0]


def pick_line(quantity, description, comment=""):
    """A list file's line for a starter catalogue item, as the program writes it."""
    _, _, aislea, aisleb, unit, price, price2 = the_item(description)
    return (f"{quantity:<6} {description:<30} {comment:<30}{unit:02}{aislea:03}{price:06}"
            f"{aisleb:03}{price2:06}").encode("cp1252")


def list_entries(data: bytes):
    """The entry lines of a list file, without the header line."""
    lines = data.split(b"\r\n")
    check(lines[0].startswith(b"SLHDR"), f"the list file starts with {lines[0]!r}")
    check(lines[-1] == b"", "the list file ends with CR LF")
    return lines[1:-1]


def settings(s: Session, name="grocella.ini"):
    """The settings file's values: {section: {key: value}}, names in lower case."""
    return profile_values(s.file(name))


def profile_values(data: bytes):
    """A settings file's values: {section: {key: value}}, names in lower case."""
    values, section = {}, None
    for line in data.decode("cp1252").splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = values.setdefault(line[1:-1].lower(), {})
        elif "=" in line and section is not None:
            key, value = line.split("=", 1)
            section[key.strip().lower()] = value.strip()
    return values


# --- shared steps ---------------------------------------------------------------------------

def window_command(s: Session, window):
    """Window menu entry 1..7: items, item commands, types, type commands, shopping list
    entries, shopping list commands, amounts."""
    s.keys("alt+w", str(window))


def run_command(s: Session, window, entry):
    """The entry'th command of a child window's command list, chosen by arrows and Enter."""
    window_command(s, window)
    s.keys(*["Down"] * entry, "Return")


def pick(s: Session, row, quantity_row=1, comment=None):
    """Picks the items window's row with the amounts window's quantity row (1 is 1.00):
    Pick (Alt+P), or Comment (Alt+C) with a comment typed into its box."""
    window_command(s, 1)
    s.keys("ctrl+Home", *["Down"] * row)
    window_command(s, 7)
    s.keys("ctrl+Home", *["Down"] * quantity_row, "Return")
    if comment is None:
        s.keys("alt+p")
        return
    s.keys("alt+c")
    s.dialog(r"^Comment")
    s.type(comment)
    s.keys("Return")
    s.back_in_frame()


def edit_entry(s: Session, key, text):
    """F4, the field of the access key given the text, Ok."""
    s.keys("F4")
    s.dialog(r"^Edit Shopping List")
    s.keys(key, "ctrl+a")
    s.type(text)
    s.keys("alt+o")
    s.desktop.wait_no_window(r"^Edit Shopping List")
    s.back_in_frame()


def list_with(*lines: bytes):
    header = b"SLHDRDec011208001.36Dec011208001.36$0.00   $0.00   "
    return b"".join(line + b"\r\n" for line in (header, *lines))


# --- the scenarios --------------------------------------------------------------------------

def type_dialog_access_keys_on_every_entry(s: Session):
    """Add two types: every access key of the type dialog goes to its own field, also on the
    second entry after both aisle boxes were used; Enter goes on, Escape ends."""
    s.start()
    run_command(s, 4, 1)
    s.answer("Return")  # "Add the new type after Produce?"
    for description, abbreviation, aislea, aisleb in (("First Area", "FST", "11", "12"),
                                                       ("Second Area", "SND", "21", "22")):
        s.dialog(r"^Add Type")
        s.keys("alt+d")
        s.type(description)
        s.keys("alt+b")
        s.type(abbreviation)
        s.keys("alt+a", "ctrl+a")
        s.type(aislea)
        s.keys("Tab", "ctrl+a")
        s.type(aisleb)
        s.keys("alt+o")
    s.dialog(r"^Add Type")
    s.keys("Escape")
    s.desktop.wait_no_window(r"^Add Type")
    s.back_in_frame()
    s.exit()
    equal(the_type(s, "First Area")[1:4], ("FST", 11, 12), "the first type's fields")
    equal(the_type(s, "Second Area")[1:4], ("SND", 21, 22), "the second type's fields")


def the_main_job_by_keyboard(s: Session):
    """Pick with a quantity and a comment, edit in the editor twice in a row, sort, save, print
    to file, exit, start again: the files hold what was done, and the second start shows it."""
    s.start()
    pick(s, 20)                             # Bread, White
    pick(s, 1, quantity_row=3, comment="ripe")  # Bananas, 3.00
    pick(s, 2)                              # Apples, Gala
    # The last pick is the shopping list's selected entry.
    edit_entry(s, "alt+m", "Granny")
    edit_entry(s, "alt+m", "Smith")
    s.keys("alt+e", "s")                    # Edit -> Sort the Shopping List
    s.keys("alt+f", "s")                    # File -> Save Shopping List
    # Alt+P is Pick while the amounts window is active: the Printing menu is reached from
    # another window.
    window_command(s, 5)
    s.keys("alt+p", "f")                    # Printing -> Print to File SHOPPING.SMF
    s.desktop.wait_no_window(r"^Print", seconds=15)
    s.back_in_frame()
    s.exit()
    expected = [pick_line("1.00", "Apples, Gala", "Smith"),
                pick_line("3.00", "Bananas", "ripe"),
                pick_line("1.00", "Bread, White")]
    equal(list_entries(s.file("SHOPPING.SML")), expected, "the saved list")
    today = datetime.date.today()
    printed = [f"    SHOPPING LIST {today:%A}, {today.day} {today:%B %Y}     Page  1 ",
               "              Acme Mkt", " ",
               "    Aisle 001",
               "        " + "Apples, Gala".ljust(30), "            1.00   lb                   Smith",
               "        " + "Bananas".ljust(30), "            3.00   lb                   ripe",
               " ",
               "    Aisle 002",
               "        " + "Bread, White".ljust(30), "            1.00   loaf                 ",
               " ",
               "    ***  3 Items ***"]
    equal(s.file("SHOPPING.SMF").decode("cp1252").split("\r\n"), printed + [""],
          "the print file's lines")
    saved = s.file("SHOPPING.SML")
    s.start()
    s.exit()
    equal(list_entries(s.file("SHOPPING.SML")), list_entries(saved), "the list after a second run")
    s.log_has("Fetched SL")


def undo_and_redo_by_keyboard(s: Session):
    """Pick two items, remove one, then Ctrl+Z and Ctrl+Shift+Z through the picks, an edit in
    the editor and a sort: the saved list is the one the undos left."""
    s.start()
    pick(s, 20)                             # Bread, White
    pick(s, 2)                              # Apples, Gala, the selected entry
    run_command(s, 6, 1)                    # Remove
    s.keys("ctrl+z")                        # Apples back
    s.keys("ctrl+z")                        # its pick undone
    s.keys("ctrl+shift+z")                  # and made again
    edit_entry(s, "alt+m", "ripe")
    s.keys("ctrl+z")                        # the comment taken back
    s.keys("alt+e", "s")                    # Edit -> Sort: Apples before Bread
    s.keys("ctrl+z")
    s.keys("alt+f", "s")                    # File -> Save Shopping List
    s.exit()
    equal(list_entries(s.file("SHOPPING.SML")),
          [pick_line("1.00", "Bread, White"), pick_line("1.00", "Apples, Gala")],
          "the saved list")


def an_undone_item_move_leaves_the_catalogue_file_as_it_was(s: Session):
    """Move Bananas after Lemons, then Ctrl+Z: the catalogue file at exit holds the items in
    their first order."""
    s.start()
    window_command(s, 1)
    s.keys("ctrl+Home", "Down")      # Bananas
    run_command(s, 2, 5)             # Item Commands -> Move
    window_command(s, 1)
    s.keys("Down", "Down", "Down", "Return")  # after Lemons
    s.back_in_frame()
    s.keys("ctrl+z")
    s.exit()
    items = [i[0] for i in catalogue_records(s.file("dbase"), "I")]
    starter = [i[0] for i in catalogue_records(STARTER.read_bytes(), "I")]
    equal(items[:5], starter[:5], "the first items after the undone move")
    equal(items, starter, "the items after the undone move")


def item_dialog_access_keys_on_every_entry(s: Session):
    """Add two items: Alt+D, Alt+A and Alt+P go to the description and to the first market's
    aisle and price, also on the second entry after the second market's boxes were used."""
    s.start()
    window_command(s, 1)
    s.keys("ctrl+Home", "Down")  # Bananas: the new items follow it
    run_command(s, 2, 1)         # Item Commands -> Add ...
    for description, aislea, aisleb, price, price2 in (("Kiwis", "3", "4", "0.55", "0.65"),
                                                       ("Mangos", "5", "6", "1.25", "1.35")):
        s.dialog(r"^Add Item")
        s.keys("alt+d")
        s.type(description)
        for key, first, second in (("alt+a", aislea, aisleb), ("alt+p", price, price2)):
            s.keys(key, "ctrl+a")
            s.type(first)
            s.keys("Tab", "ctrl+a")
            s.type(second)
        s.keys("alt+o")
    s.dialog(r"^Add Item")
    s.keys("Escape")
    s.desktop.wait_no_window(r"^Add Item")
    s.back_in_frame()
    s.exit()
    items = {i[0]: i[2:4] + i[5:7] for i in catalogue_records(s.file("dbase"), "I")}
    equal(items.get("Kiwis"), (3, 4, 55, 65), "Kiwis' aisles and prices")
    equal(items.get("Mangos"), (5, 6, 125, 135), "Mangos' aisles and prices")


def entry_editor_opened_again_keeps_each_field(s: Session):
    """The editor ended with Ok and opened again: the comment typed after Alt+M, the
    description after Alt+D, each lands in its own field."""
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas")))
    s.start()
    window_command(s, 5)
    edit_entry(s, "alt+m", "first")
    edit_entry(s, "alt+m", "second")
    edit_entry(s, "alt+d", "Bananas, ripe")
    s.exit()
    entry = list_entries(s.file("SHOPPING.SML"))[0].decode("cp1252")
    equal((entry[:6].strip(), entry[7:37].strip(), entry[38:68].strip()),
          ("2.00", "Bananas, ripe", "second"), "the entry's quantity, description and comment")


def colour_dialog_takes_enter_and_escape(s: Session):
    """View -> Color Change: Enter takes the colour, Escape cancels with its notice, and the
    dialog's Cancel key reaches Cancel."""
    s.start()
    s.keys("alt+v", "c")
    s.dialog(r"^Choose the Windows to Change")
    s.keys("alt+m", "alt+o")     # AMOUNTS, Ok
    s.dialog(r"^Background Color")
    s.keys("Return")
    s.desktop.wait_no_window(r"^Background Color")
    s.back_in_frame()
    s.log_has("Color changed.")
    for keys in (("Escape",), ("alt+c",)):
        s.keys("alt+v", "c")
        s.dialog(r"^Background Color")
        s.keys(*keys)
        s.desktop.wait_no_window(r"^Background Color")
        s.back_in_frame()
    equal(sum("Color not changed." in line for line in s.program.log()), 2,
          "the notices of the two cancels")
    s.exit()


def print_to_file_stops_first_when_the_file_cannot_be_made(s: Session):
    """SHOPPING.SMF is a folder: Print to File says so before it sorts or prints, and the list
    stays as it was."""
    unsorted = [pick_line("1.00", "Bread, White"), pick_line("1.00", "Bananas")]
    s.write("SHOPPING.SML", list_with(*unsorted))
    (s.data / "SHOPPING.SMF").mkdir()
    s.start()
    s.keys("alt+p", "f")
    s.answer("Return")
    s.back_in_frame()
    s.log_has("Printing could not begin. Error")
    check(not any("cancel" in line.lower() for line in s.program.log()[-3:]),
          "a print that could not begin is reported as cancelled")
    s.exit()
    equal(list_entries(s.file("SHOPPING.SML")), unsorted, "the list after the failed print")


def clipboard(s: Session, form):
    """What a program that pastes gets from the clipboard in form (an X target name); waits
    for the copy to have reached it."""
    reader = ["/usr/bin/python3", str(Path(__file__).with_name("clipboard.py")), form]
    return s.desktop._wait(lambda: s.desktop.run(reader, check=False), 10,
                           f"nothing on the clipboard as {form}")


def copying_the_list_by_keyboard_gives_the_printed_lines(s: Session):
    """Edit -> Copy the Shopping List (Alt+E, C) on an unsorted list: another program pastes
    the lines that Print to File then writes, sorted, under one heading without a page number,
    and as rich text a table of the same entries."""
    s.write("SHOPPING.SML", list_with(pick_line("1.00", "Bread, White"),
                                      pick_line("3.00", "Bananas", "ripe & sweet")))
    s.start()
    s.keys("alt+e", "c")
    copied = clipboard(s, "UTF8_STRING").split("\n")
    html = clipboard(s, "text/html")
    s.log_has("The shopping list is on the clipboard")
    s.keys("alt+p", "f")                    # Printing -> Print to File SHOPPING.SMF
    s.desktop.wait_no_window(r"^Print", seconds=15)
    s.back_in_frame()
    printed = s.file("SHOPPING.SMF").decode("cp1252").split("\r\n")
    today = datetime.date.today()
    equal(copied[0], f"    SHOPPING LIST {today:%A}, {today.day} {today:%B %Y}",
          "the copied heading")
    equal(copied[1:], printed[1:], "the copied lines after the heading")
    check("Bananas" in copied[4] and "Bread, White" in copied[8], "the copy is not sorted")
    for cell in ("<td>ripe &amp; sweet</td>", ">Bread, White</td>", "<td>3.00</td>"):
        check(cell in html, f"the copied table has no {cell}:\n{html}")
    s.exit()


def sorting_keeps_a_line_of_another_length(s: Session):
    """A hand-written line in the list file: Sort the Shopping List moves it, the save writes
    its text as it was."""
    note = b"hand-written note"
    s.write("SHOPPING.SML", list_with(pick_line("1.00", "Bread, White"), note,
                                      pick_line("1.00", "Bananas")))
    s.start()
    s.keys("alt+e", "s")
    s.exit()
    entries = list_entries(s.file("SHOPPING.SML"))
    check(note in entries, f"the hand-written line is gone: {entries!r}")
    equal(sorted(entries), sorted([note, pick_line("1.00", "Bread, White"),
                                   pick_line("1.00", "Bananas")]), "the sorted list's lines")


def type_dialog_counts_and_an_empty_list_at_exit(s: Session):
    """The type dialog's result counts in the program's own form, and an exit with a list that
    was never picked says nothing about saving it."""
    s.start()
    run_command(s, 4, 1)
    s.answer("Return")
    s.dialog(r"^Add Type")
    s.keys("alt+d")
    s.type("Garden")
    s.keys("alt+b")
    s.type("GRD")
    s.keys("alt+o")
    s.dialog(r"^Add Type")
    s.keys("Escape")
    s.back_in_frame()
    s.log_has("Added  1 Type")
    s.exit()
    check(not any("Nothing to Save" in line for line in s.program.log()),
          "the exit of an empty list says 'Nothing to Save'")


def an_emptied_list_of_its_own_file_is_left_alone_at_exit(s: Session):
    """A list fetched from its own file and emptied: the exit asks nothing about it, says
    nothing about saving it, and the file stays as it was."""
    week = s.work / "WEEK.SML"
    week.write_bytes(list_with(pick_line("1.00", "Bananas")))
    s.write("grocella.ini", b"[Recent Files]\r\nRecentFile1=" + str(week).encode() + b"\r\n")
    s.start()
    s.keys("alt+f", "1")             # the recent file
    s.back_in_frame()
    s.log_has("Fetched SL " + str(week))
    window_command(s, 5)
    s.keys("ctrl+Home")
    run_command(s, 6, 1)             # Shopping List Commands -> Remove the Entry
    s.back_in_frame()
    s.exit()
    check(not any("Nothing to Save" in line for line in s.program.log()),
          "the exit says 'Nothing to Save'")
    equal(week.read_bytes(), list_with(pick_line("1.00", "Bananas")), "WEEK.SML after the exit")


def an_exit_that_cannot_write_names_what_is_lost(s: Session):
    """The data folder becomes read-only. An exit after a run that changed nothing ends at once
    and keeps every file; after a pick, the question names the list's changes and advises for
    a folder that refuses writes; No keeps the program open, and once the folder takes writes
    again the exit saves the list."""
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas")))
    s.start()
    s.exit()
    before = {p.name: p.read_bytes() for p in s.data.iterdir() if p.is_file()}
    s.read_only()
    s.start()
    s.exit()
    equal({p.name: p.read_bytes() for p in s.data.iterdir() if p.is_file()}, before,
          "the files after a run that changed nothing")
    s.start()
    pick(s, 2)                       # Apples, Gala
    window_command(s, 5)
    s.keys("F3")
    s.dialog(BOX)
    question = s.desktop.accessible("texts")
    for text in ("Ending now loses the changes to the shopping list",
                 "make the folder writable for you"):
        check(text in question, f"the question does not say {text!r}:\n{question}")
    s.keys("alt+n")
    s.desktop.wait_no_window(BOX)
    s.back_in_frame()
    s.writable()
    s.exit()
    equal(list_entries(s.file("SHOPPING.SML")),
          [pick_line("2.00", "Bananas"), pick_line("1.00", "Apples, Gala")],
          "the list saved once the folder took writes again")


an_exit_that_cannot_write_names_what_is_lost.accessible = True


def leftover_temporaries_beside_saved_files_are_cleaned(s: Session):
    """Saves killed beside a list among the recent files and beside a print file saved in
    another folder left their temporary files: the next start removes those, and nothing else
    of that folder."""
    elsewhere = s.work / "elsewhere"
    elsewhere.mkdir()
    leftovers = [elsewhere / "WEEK.SML.~grocella-Ab12Cd", elsewhere / "OTHER.SMF.~grocella-q1W2e3"]
    for leftover in leftovers:
        leftover.write_bytes(b"half a save")
    theirs = [elsewhere / "notes.txt.~grocella-Ab12Cd", elsewhere / "WEEK.SML.bak"]
    for own in theirs:
        own.write_bytes(b"the user's own")
    s.write("grocella.ini", b"[Recent Files]\r\nRecentFile1=" +
            str(elsewhere / "WEEK.SML").encode() + b"\r\n")
    s.write(".grocella.places", str(elsewhere / "OTHER.SMF").encode() + b"\r\n")
    s.start()
    s.exit()
    for leftover in leftovers:
        check(not leftover.exists(), f"{leftover.name} is still there")
    for own in theirs:
        check(own.exists(), f"the user's {own.name} was removed")
    s.log_has("beside saved shopping lists and print files were deleted: 2")


def a_move_in_a_full_catalogue(s: Session):
    """With no room left for an item, Move and Enter on another line still move the item: a
    move takes no room."""
    s.write("grocella.ini", b"[init]\r\nmaxitems=256\r\n")
    s.start()
    s.log_has("Room left for types/items/units: 78/ 0/")
    window_command(s, 1)
    s.keys("ctrl+Home", "Down")      # Bananas
    run_command(s, 2, 5)             # Item Commands -> Move
    window_command(s, 1)
    s.keys("Down", "Down", "Down", "Return")  # after Lemons
    s.back_in_frame()
    s.exit()
    produce = [i[0] for i in catalogue_records(s.file("dbase"), "I")][:5]
    equal(produce, ["Apples, Gala", "Oranges, Navel", "Lemons", "Bananas", "Limes"],
          "the first items after the move")


# Dialogs with the access keys of their fields and what each must reach, as the accessibility
# service names it: how to open the dialog, its title, the keys, and how to close it.
ACCESS_KEYS = (
    (("alt+p", "m"), r"^Select Market",
     {"alt+m": "list: Markets:", "alt+e": "text: Edit the name:"}, "Escape"),
    (("F4",), r"^Edit Shopping List",
     {"alt+q": "text: Quantity", "alt+d": "text: Description", "alt+m": "text: Comments"},
     "Escape"),
    (("alt+p", "d"), r"^Define Page",
     {"alt+p": "text: Point Size", "alt+t": "text: Top Margin", "alt+m": "text: Bottom Margin",
      "alt+e": "text: Left Margin", "alt+r": "text: Right Margin", "alt+b": "check box: Bold",
      "alt+i": "check box: Italic", "alt+u": "check box: Show Unit Price"}, "alt+o"),
)


def access_keys_reach_their_fields_from_any_field(s: Session):
    """In each dialog every field's access key reaches that field, whichever field was used
    before: the keys are pressed in their order, backwards, and in their order from the middle."""
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas")))
    s.start()
    window_command(s, 5)
    for opening, title, targets, closing in ACCESS_KEYS:
        s.keys(*opening)
        s.dialog(title)
        keys = list(targets)
        half = len(keys) // 2
        sequence = keys + keys[::-1] + keys[half:] + keys[:half]
        for key in sequence:
            s.keys(key)
            equal(s.desktop.accessible("focused").strip(), targets[key], f"{key} in {title}")
        s.keys(closing)
        s.desktop.wait_no_window(title)
        s.back_in_frame()
    s.exit()


access_keys_reach_their_fields_from_any_field.accessible = True


# The dialogs a person opens from the frame by keys: how to open each, its title, and whether
# it keeps its place between openings (the About box is centred over the frame each time).
DIALOGS = (
    (("alt+h", "a"), r"^About Grocella", False),
    (("alt+p", "m"), r"^Select Market", True),
    (("F4",), r"^Edit Shopping List", True),
    (("alt+v", "c"), r"^Choose the Windows to Change", True),
    (("alt+w", "7", "ctrl+Home", "Return"), r"^Request for Input", True),
    (("ctrl+f",), r"^Find Item", True),
)


def dialogs_open_over_the_frame_and_keep_their_place(s: Session):
    """Each dialog opens over the frame; moved and closed with Escape, it opens again where it
    was left, and the keyboard comes back to the frame."""
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas")))
    s.start()
    window_command(s, 5)
    frame = s.desktop.geometry(s.program.frame)
    for keys, title, keeps_place in DIALOGS:
        s.keys(*keys)
        window = s.dialog(title)
        left, top, width, height = s.desktop.geometry(window)
        centre = (left + width // 2, top + height // 2)
        check(frame[0] <= centre[0] <= frame[0] + frame[2] and
              frame[1] <= centre[1] <= frame[1] + frame[3],
              f"{title} opened at {left},{top}, away from the frame at {frame}")
        s.desktop.run(["xdotool", "windowmove", "--sync", window, str(left + 60), str(top + 40)])
        moved = s.desktop.geometry(window)
        s.keys("Escape")
        s.desktop.wait_no_window(title)
        s.back_in_frame()
        s.keys(*keys)
        window = s.dialog(title)
        again = s.desktop.geometry(window)
        equal(again, moved if keeps_place else (left, top, width, height),
              f"the place of {title} opened again")
        s.keys("Escape")
        s.desktop.wait_no_window(title)
        s.back_in_frame()
    s.exit()


# The roles that only hold or part other objects: a screen reader passes them by unnamed.
HOLDERS = {"filler", "panel", "layered pane", "separator"}


def unnamed_controls(s: Session, controls=None):
    """The showing controls of the active window (or of the lines of accessible.py controls
    given) that a screen reader could not name."""
    if controls is None:
        controls = s.desktop.accessible("controls").splitlines()
    unnamed = []
    for line in controls:
        role, _, name = line.partition(": ")
        if not name.strip() and role not in HOLDERS:
            unnamed.append(role)
    return unnamed


# The frame's controls a screen reader must find by these roles and names.
FRAME_CONTROLS = (
    "list: Items", "list: Types", "list: Shopping List", "list: Amounts",
    "menu bar: Menu Bar", "tool bar: Button Bar",
    "push button: New Shopping List", "push button: Fetch Shopping List",
    "push button: Save Shopping List", "push button: Change Font", "push button: Change Colors",
    "push button: Print Shopping List", "push button: Help",
    "combo box: Market: Acme Mkt",
    "status bar: Status Bar", "scroll bar: Message History", "label: Hint Line", "label: Clock")


def every_control_of_the_frame_has_a_name(s: Session):
    """A screen reader finds the four lists by their windows, the button bar's buttons by their
    commands, the market selector and the status bar's parts by what they are, and no control
    without a name or that takes no room."""
    s.start()
    controls = s.desktop.accessible("controls").splitlines()
    missing = [control for control in FRAME_CONTROLS if control not in controls]
    check(not missing, f"the frame lacks {missing}; it has {controls}")
    equal(unnamed_controls(s, controls), [], "the frame's controls without a name")
    equal(s.desktop.accessible("roomless").splitlines(), [],
          "the frame's controls a screen reader lists but nobody sees")
    s.exit()


every_control_of_the_frame_has_a_name.accessible = True


def a_new_hint_is_announced(s: Session):
    """A screen reader hears the hint line's new text as it comes, from the line named as such."""
    s.start()
    listener = subprocess.Popen(
        ["/usr/bin/python3", str(Path(__file__).with_name("accessible.py")), "announcements", "5"],
        env=s.desktop.env, stdout=subprocess.PIPE, text=True)
    try:
        equal(listener.stdout.readline().strip(), "listening", "the listener's start")
        s.keys("alt+v", "b")  # View -> Show Button Bar: the bar hides and the hint says so
        heard = listener.communicate(timeout=15)[0].splitlines()
    finally:
        listener.kill()
    check(any(line.startswith("Hint Line: ") and "Button bar hidden" in line for line in heard),
          f"no announcement of the new hint; heard {heard}")
    s.keys("alt+v", "b")
    s.exit()


a_new_hint_is_announced.accessible = True


def add_type(s: Session):
    run_command(s, 4, 1)  # Type Commands -> Add ...
    s.answer("Return")    # "Add the new type after Produce?"


def add_item(s: Session):
    window_command(s, 1)
    s.keys("ctrl+Home", "Down")
    run_command(s, 2, 1)  # Item Commands -> Add ...


CHECKS = ["check box: " + name for name in ("ITEMS", "ITEM CMDS", "TYPES", "TYPE CMDS",
                                            "SHOPPING LIST", "SHOPPING LIST CMDS", "AMOUNTS")]
OK_CANCEL_HELP = ["push button: OK", "push button: Cancel", "push button: Help"]
EDITOR_BUTTONS = ["push button: Ok", "push button: Cancel", "push button: Help"]

# The dialogs a person opens from the frame: how to open each (keys, or a shared step), its
# title, the controls that Tab goes through from the one the dialog opens in, and the key that
# closes it. Define Page's Cancel is off until something changed, so Tab passes it by.
DIALOG_FIELDS = (
    (("alt+p", "m"), r"^Select Market",
     ["list: Markets:", "push button: Select", "text: Edit the name:", "push button: Change Name",
      *OK_CANCEL_HELP], "Escape"),
    (("F4",), r"^Edit Shopping List",
     ["text: Quantity", "text: Description", "text: Comments", *EDITOR_BUTTONS], "Escape"),
    (("alt+v", "c"), r"^Choose the Windows to Change",
     [*CHECKS, "push button: All", "push button: None", *OK_CANCEL_HELP], "Escape"),
    (("alt+p", "d"), r"^Define Page",
     ["list: Available Fonts", "push button: Select", "text: Point Size", "text: Top Margin",
      "text: Bottom Margin", "text: Left Margin", "text: Right Margin", "text: # of Columns",
      "check box: Bold", "check box: Italic", "check box: Comment Alone",
      "check box: Show Unit Price", "push button: Print Test Sheet", "push button: OK",
      "push button: Help"], "alt+o"),
    (("ctrl+f",), r"^Find Item",
     ["text: Type part of the name of the item to find:", "push button: OK",
      "push button: Cancel"], "Escape"),
    (("alt+w", "7", "ctrl+Home", "Return"), r"^Request for Input",
     ["text: Type the quantity for your next pick:", "push button: OK", "push button: Cancel"],
     "Escape"),
    (("alt+h", "a"), r"^About Grocella", ["push button: Ok"], "Escape"),
    (add_type, r"^Add Type",
     ["text: DESCRIPTION", "text: ABBREVIATION", "text: Aisle at Acme Mkt",
      "text: Aisle at Zed's Market", *EDITOR_BUTTONS], "Escape"),
    (add_item, r"^Add Item",
     ["text: DESCRIPTION", "text: MEASURE", "text: Aisle at Acme Mkt",
      "text: Aisle at Zed's Market", "text: Price at Acme Mkt", "text: Price at Zed's Market",
      *EDITOR_BUTTONS], "Escape"),
)


def every_dialog_names_its_controls_and_tabs_through_its_fields(s: Session):
    """In each dialog a screen reader names every control and lists none that takes no room
    on the screen, and Tab goes through the fields in their order, then the buttons, and back
    to the first."""
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas")))
    s.start()
    for opening, title, order, closing in DIALOG_FIELDS:
        window_command(s, 5)
        if callable(opening):
            opening(s)
        else:
            s.keys(*opening)
        s.dialog(title)
        equal(unnamed_controls(s), [], f"the controls of {title} without a name")
        equal(s.desktop.accessible("roomless").splitlines(), [],
              f"the controls of {title} a screen reader lists but nobody sees")
        visited = [s.desktop.accessible("focused").strip()]
        for _ in order:
            s.keys("Tab")
            visited.append(s.desktop.accessible("focused").strip())
        equal(visited, order + order[:1], f"the Tab order of {title}")
        s.keys(closing)
        s.desktop.wait_no_window(title)
        s.back_in_frame()
    s.exit()


every_dialog_names_its_controls_and_tabs_through_its_fields.accessible = True


def a_question_names_its_picture(s: Session):
    """The question before a type is added: a screen reader names its picture by the box, as
    it names the About box's, and every other control of it."""
    s.start()
    run_command(s, 4, 1)  # Type Commands -> Add ...
    s.dialog(BOX)
    controls = s.desktop.accessible("controls").splitlines()
    check("image: Grocella" in controls, f"the question's picture is not named: {controls}")
    equal(unnamed_controls(s), [], "the question's controls without a name")
    s.keys("alt+n")
    s.answer("alt+n")     # "Add the new type at the very top, before Produce?"
    s.back_in_frame()
    s.exit()


a_question_names_its_picture.accessible = True


PROGRESS = r"^Printing in Process"


def the_print_progress_window_names_its_controls(s: Session):
    """While a long Print to File runs, a screen reader finds every control of the progress
    window with its role and a name: the prompt, the bar and Cancel."""
    lines = [pick_line("1.00", name) for name in ("Bananas", "Apples, Gala", "Bread, White")]
    # Long enough that the run lasts some seconds, for the screen reader to look at the window.
    s.write("SHOPPING.SML", list_with(*(lines[i % 3] for i in range(60000))))
    s.start()
    s.keys("alt+p", "f")
    s.desktop.wait_window(PROGRESS)

    def progress_controls():
        controls = s.desktop.accessible("controls").splitlines()
        return controls if controls[:1] == ["dialog: Printing in Process"] else None

    controls = s.desktop._wait(progress_controls, 10, "the progress window never took the keyboard")
    for control in ("progress bar: Share of the list printed", "push button: Cancel"):
        check(control in controls, f"the progress window lacks {control!r}: {controls}")
    check(any(c.startswith("label: ") and c != "label: " for c in controls),
          f"the progress window's prompt has no name: {controls}")
    equal(unnamed_controls(s, controls), [], "the progress window's controls without a name")
    s.desktop.wait_no_window(PROGRESS, 60)
    s.back_in_frame()
    s.exit()


the_print_progress_window_names_its_controls.accessible = True


def market_boxes_take_a_renamed_market_s_name(s: Session):
    """After Select Market renames the first market, a screen reader names the market
    selector, that market's aisle boxes in the type and item dialogs, and its price box, by the
    new name."""
    s.start()
    s.keys("alt+p", "m")
    s.dialog(r"^Select Market")
    s.keys("alt+e", "ctrl+a")
    s.type("Corner Shop")
    s.keys("alt+n", "alt+o")
    s.desktop.wait_no_window(r"^Select Market")
    s.back_in_frame()
    controls = s.desktop.accessible("controls").splitlines()
    check("combo box: Market: Corner Shop" in controls,
          f"the market selector does not name the renamed market: {controls}")
    for opening, title, named in (
            (add_type, r"^Add Type",
             ["text: Aisle at Corner Shop", "text: Aisle at Zed's Market"]),
            (add_item, r"^Add Item",
             ["text: Aisle at Corner Shop", "text: Aisle at Zed's Market",
              "text: Price at Corner Shop", "text: Price at Zed's Market"])):
        opening(s)
        s.dialog(title)
        controls = s.desktop.accessible("controls").splitlines()
        equal([c for c in controls if c.startswith(("text: Aisle", "text: Price"))], named,
              f"the market boxes of {title}")
        s.keys("Escape")
        s.desktop.wait_no_window(title)
        s.back_in_frame()
    s.exit()


market_boxes_take_a_renamed_market_s_name.accessible = True


def gated_commands_do_not_run_without_the_pass_phrase(s: Session):
    """Without the pass phrase the Development menu is hidden; a screen reader still lists its
    commands, and pressing them there must do nothing to the catalogue."""
    s.start()
    before = s.file("dbase")
    for command in ("Clear Items,etc.", "Create New Database"):
        equal(s.desktop.accessible("press", command).strip(), "disabled",
              f"the state of {command!r}")
        s.back_in_frame()
    s.exit()
    equal(s.file("dbase"), before, "the catalogue after the hidden commands were pressed")


gated_commands_do_not_run_without_the_pass_phrase.accessible = True


# A layout of the user's own: the items window narrow at the top left, the shopping list
# beside it, the types and amounts windows below, in twips.
OWN_LAYOUT = (b"[layout]\r\nformwidth= 13500\r\nformheight= 10500\r\nformtop= 1500\r\n"
              b"formleft= 1800\r\nitemsvis= 0\r\nitemstop= 0\r\nitemsleft= 0\r\n"
              b"itemsheight= 4500\r\nitemswidth= 4200\r\namntstop= 4500\r\n"
              b"amntsleft= 9000\r\npicksvis= 0\r\npickstop= 0\r\npicksleft= 4200\r\n"
              b"picksheight= 4500\r\npickswidth= 6000\r\ntypesvis= 0\r\ntypestop= 4500\r\n"
              b"typesleft= 0\r\ntypesheight= 3000\r\ntypeswidth= 4200\r\nbtnbarvis=-1\r\n")
PLACES = ("items", "picks", "types")


def layout_of(data: bytes):
    """The [layout] places of a settings file, as numbers."""
    layout = profile_values(data)["layout"]
    return {key: int(float(value)) for key, value in layout.items() if not key.endswith("color")}


def two_starts(start_files):
    """Two starts in a row on a folder that holds the files given: the first places the
    windows as the settings say (side by side without a layout of the user's), and the second
    brings them back where the first left them."""
    def scenario(s: Session):
        for name, data in start_files.items():
            s.write(name, data)
        s.start()
        frame = s.desktop.geometry(s.program.frame)
        s.exit()
        first = layout_of(s.file("grocella.ini"))
        if "grocella.ini" in start_files:
            for key in ("itemswidth", "picksleft", "typestop", "typesheight", "amntsleft"):
                equal(first[key], layout_of(start_files["grocella.ini"])[key],
                      f"{key} after the first run")
        else:
            equal(first["typesleft"], first["itemswidth"], "the types window's left")
            equal(first["picksleft"], first["typesleft"] + first["typeswidth"],
                  "the shopping list's left")
            for place in PLACES:
                equal(first[place + "top"], 0, f"the {place} window's top")
                equal(first[place + "height"], first["itemsheight"], f"the {place} window's height")
            check(first["itemsheight"] > 3000, f"the windows are {first['itemsheight']} twips high")
        if "SHOPPING.SML" in start_files:
            check("SHOPPING.SML" in s.file("grocella.ini").decode("cp1252"),
                  "the list is among the recent files")
        s.start()
        equal(s.desktop.geometry(s.program.frame), frame, "the frame's place at the second start")
        s.exit()
        equal(layout_of(s.file("grocella.ini")), first, "the layout after the second run")
    return scenario


A_LIST = list_with(pick_line("2.00", "Bananas"))
two_starts_on_a_new_folder = two_starts({})
two_starts_with_a_list_and_no_settings = two_starts({"SHOPPING.SML": A_LIST})
two_starts_with_settings_and_no_list = two_starts({"grocella.ini": OWN_LAYOUT})
two_starts_with_a_list_not_among_the_recent_files = two_starts(
    {"grocella.ini": OWN_LAYOUT, "SHOPPING.SML": A_LIST})
for name, function in list(globals().items()):
    if name.startswith("two_starts_"):
        function.__name__ = name


def compare_markets_by_keyboard(s: Session):
    """Printing -> Compare Markets with prices off: the question turns them on, the window
    opens on the entries, Print to File (Alt+F) writes the list split between the markets and
    leaves the window up, Escape closes it; opened again, with no question now, Enter on the
    entries closes it."""
    # Apples are cheaper at Acme Mkt (1.49 / 1.59), two Bananas at Zed's Market
    # (2 x 0.55 / 2 x 0.59).
    s.write("SHOPPING.SML", list_with(pick_line("2.00", "Bananas"),
                                      pick_line("1.00", "Apples, Gala")))
    s.start()
    s.keys("alt+p", "c")                    # Printing -> Compare Markets ...
    s.answer("Return")                      # "Prices are not in use ... Turn prices on?" Yes
    s.dialog(r"^Compare Markets")
    s.keys("alt+f")                         # Print to File
    s.desktop.wait_active(r"^Compare Markets")
    s.keys("Escape")
    s.desktop.wait_no_window(r"^Compare Markets")
    s.back_in_frame()
    s.keys("alt+p", "c")
    s.dialog(r"^Compare Markets")
    s.keys("Return")
    s.desktop.wait_no_window(r"^Compare Markets")
    s.back_in_frame()
    s.exit()
    printed = s.file("SHOPPING.SMF").decode("cp1252").split("\r\n")
    equal(printed[1].strip(), "Acme Mkt + Zed's Market", "the page heading's markets")
    parts = [printed.index("    *** Buy at Acme Mkt ***"),
             printed.index("    *** Buy at Zed's Market ***")]
    apples = next(i for i, line in enumerate(printed) if line.strip() == "Apples, Gala")
    bananas = next(i for i, line in enumerate(printed) if line.strip() == "Bananas")
    check(parts[0] < apples < parts[1] < bananas,
          f"each entry in its market's part: {printed!r}")
    # Each closing line's total stands on the line under it, in the desktop's currency format.
    totals = [printed[i + 1].strip() for i, line in enumerate(printed) if "Items ***" in line]
    expected = ("1.49", "1.10", "2.59")
    check(len(totals) == 3 and all(t.endswith(v) for t, v in zip(totals, expected)),
          f"the parts' totals and the whole list's: {totals!r}")
    equal(settings(s)["control"].get("pricing"), "-1",
          "prices in use, as the question turned them")


def rename_and_take_the_second_market(s: Session):
    """A start, then Select Market: the second market renamed "Big Market" and taken."""
    s.start()
    s.keys("alt+p", "m")
    s.dialog(r"^Select Market")
    s.keys("alt+m", "Down", "alt+s", "alt+e", "ctrl+a")
    s.type("Big Market")
    s.keys("alt+n", "alt+o")
    s.desktop.wait_no_window(r"^Select Market")
    s.back_in_frame()


def an_undone_market_dialog_leaves_names_and_market_as_they_were(s: Session):
    """In Select Market rename the second market and take it, then Ctrl+Z: at exit the
    catalogue file holds the first names and the settings the first market; Ctrl+Shift+Z
    makes the rename again, and an exit after it writes it."""
    rename_and_take_the_second_market(s)
    s.keys("ctrl+z")
    s.exit()
    starter = catalogue_records(STARTER.read_bytes(), "N")
    equal(catalogue_records(s.file("dbase"), "N"), starter, "the market names after the undo")
    control = settings(s)["control"]
    equal((control["marketnum"], control["mktname2"]), ("0", "Zed's Market"),
          "the settings after the undo")

    rename_and_take_the_second_market(s)
    s.keys("ctrl+z", "ctrl+shift+z")
    s.exit()
    names = [record[0] for record in catalogue_records(s.file("dbase"), "N")]
    check(any(name.endswith("Big Market") for name in names), f"the names after the redo: {names}")
    control = settings(s)["control"]
    equal((control["marketnum"], control["mktname2"]), ("1", "Big Market"),
          "the settings after the redo")


def an_undone_import_is_written_back_at_exit(s: Session):
    """File -> Import Database of a one-item export, then Ctrl+Z: the exit's update writes the
    catalogue as it was before the import, and the backup the import made holds it too."""
    s.write("expimp", b"T Frozen                        FROZ 020 021\r\n"
                      b"I Peas                          FROZ 020 021 001.00 001.10\r\n")
    s.start()
    s.keys("alt+f", "i")
    s.answer("Return")                      # replace all types, items and units: Yes
    s.back_in_frame()
    s.keys("ctrl+z")
    s.exit()
    starter = STARTER.read_bytes()
    equal([i[0] for i in catalogue_records(s.file("dbase"), "I")],
          [i[0] for i in catalogue_records(starter, "I")], "the items after the undone import")
    equal(s.file("dbaseM1"), starter, "the backup the import made")


def a_start_on_an_emptied_catalogue_offers_its_backup(s: Session):
    """A save cut short left the catalogue file saying it is empty and its backup whole: the
    start says so, offers the backup, and Enter on both brings the catalogue back, which the
    exit writes."""
    starter = STARTER.read_bytes()
    s.write("dbaseM1", starter)
    s.write("dbase", starter[:33] + b"\0\0" + starter[35:])  # the header's count of entries: 0
    s.start(frame=False)
    # The catalogue database is empty: Ok; replace it with the backup DBASEM1: Yes.
    s.answer_in_turn("Return", "Return")
    s.desktop.wait_window(r"^Grocella ")
    s.back_in_frame()
    s.exit()
    equal([i[0] for i in catalogue_records(s.file("dbase"), "I")],
          [i[0] for i in catalogue_records(starter, "I")], "the items after the recover")


def about_opened_while_the_start_up_window_shows(s: Session):
    """Alt+H A at once after the start: the About box takes the start-up window's place, Enter
    closes it, it opens again, Escape closes it, and the keyboard is back in the frame."""
    s.start()
    for closing in ("Return", "Escape"):
        s.keys("alt+h", "a")
        s.dialog(r"^About Grocella")
        s.keys(closing)
        s.desktop.wait_no_window(r"^About Grocella")
        s.back_in_frame()
    s.exit()


def the_list_font_is_measured_once_for_all_starts(s: Session):
    """The first run keeps what it measured of the list font in the user's cache folder; the
    next one takes it from there and writes nothing, and one that finds the file damaged
    measures afresh and replaces it. Each gives the windows the same widths."""
    cache = s.work / ".cache" / "Grocella" / "text-measures"
    s.start()
    s.exit()
    kept = cache.read_bytes()
    check(kept.startswith(b"GRTM"), f"the cache holds {kept[:16]!r}")
    widths = layout_of(s.file("grocella.ini"))
    for damage in (None, kept[:-1], b"GRTM" + bytes(len(kept) - 4)):
        if damage is not None:
            cache.write_bytes(damage)
        written = cache.stat().st_mtime_ns
        s.start()
        s.exit()
        if damage is None:
            equal(cache.stat().st_mtime_ns, written, "the cache's time after a start")
        equal(cache.read_bytes(), kept, "the cache after a start")
        equal(layout_of(s.file("grocella.ini")), widths, "the layout")


SCENARIOS = {f.__name__: f for f in (
    an_exit_that_cannot_write_names_what_is_lost,
    an_emptied_list_of_its_own_file_is_left_alone_at_exit,
    a_move_in_a_full_catalogue,
    access_keys_reach_their_fields_from_any_field,
    every_control_of_the_frame_has_a_name,
    a_new_hint_is_announced,
    every_dialog_names_its_controls_and_tabs_through_its_fields,
    market_boxes_take_a_renamed_market_s_name,
    a_question_names_its_picture,
    the_print_progress_window_names_its_controls,
    gated_commands_do_not_run_without_the_pass_phrase,
    dialogs_open_over_the_frame_and_keep_their_place,
    item_dialog_access_keys_on_every_entry,
    entry_editor_opened_again_keeps_each_field,
    colour_dialog_takes_enter_and_escape,
    print_to_file_stops_first_when_the_file_cannot_be_made,
    copying_the_list_by_keyboard_gives_the_printed_lines,
    sorting_keeps_a_line_of_another_length,
    type_dialog_counts_and_an_empty_list_at_exit,
    leftover_temporaries_beside_saved_files_are_cleaned,
    two_starts_on_a_new_folder,
    two_starts_with_a_list_and_no_settings,
    two_starts_with_settings_and_no_list,
    two_starts_with_a_list_not_among_the_recent_files,
    type_dialog_access_keys_on_every_entry,
    the_main_job_by_keyboard,
    undo_and_redo_by_keyboard,
    an_undone_item_move_leaves_the_catalogue_file_as_it_was,
    compare_markets_by_keyboard,
    an_undone_market_dialog_leaves_names_and_market_as_they_were,
    an_undone_import_is_written_back_at_exit,
    a_start_on_an_emptied_catalogue_offers_its_backup,
    about_opened_while_the_start_up_window_shows,
    the_list_font_is_measured_once_for_all_starts,
)}


def run(name, program):
    session = Session(name, program, getattr(SCENARIOS[name], "accessible", False))
    failed = True
    try:
        SCENARIOS[name](session)
        failed = False
    finally:
        session.close(failed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("names", nargs="*")
    arguments = parser.parse_args()
    if arguments.list:
        print(";".join(SCENARIOS))
        return 0
    status = 0
    for name in arguments.names or SCENARIOS:
        try:
            run(name, arguments.program.resolve())
            print(f"PASS {name}")
        except ScenarioSkipped as why:
            print(f"SKIP {name}: {why}")
            status = status or SKIPPED
        except Exception:  # every failure is reported and the next scenario still runs
            traceback.print_exc()
            print(f"FAIL {name}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
