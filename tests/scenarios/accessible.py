#!/usr/bin/python3
"""What a screen reader sees of the running program and does to it, through the desktop's
accessibility service (AT-SPI). Run with Debian's own python3, which has pyatspi.

    accessible.py press "Menu item name"   prints "enabled" or "disabled", then presses it
    accessible.py focused                  prints the role and name of what has the focus
    accessible.py texts                    prints the labels of the active window, a line each
    accessible.py controls                 prints the role and name of every showing control of
                                           the active window, a line each, in the tree's order
    accessible.py roomless                 prints the role and name of every showing control of
                                           the active window that takes no room on the screen
    accessible.py announcements SECONDS    prints "listening", then for SECONDS each control's
                                           new description as it is announced: "name: text"
"""

import sys

import pyatspi


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application and application.name == "Grocella":
            return application
    sys.exit("the program is not on the accessibility bus")


def find(node, role, name):
    """The first object of the role and name under node, hidden menus included."""
    if node.getRoleName() == role and node.name == name:
        return node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        # The catalogue's list items are many and hold no menus.
        if child is None or child.getRoleName() in ("list", "list item"):
            continue
        found = find(child, role, name)
        if found:
            return found
    return None


def press(name):
    item = find(program(), "menu item", name)
    if item is None:
        sys.exit(f"no menu item {name!r}")
    enabled = item.getState().contains(pyatspi.STATE_ENABLED)
    print("enabled" if enabled else "disabled", flush=True)
    action = item.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("press", "click", "Press", "Click"):
            action.doAction(index)
            return
    if action.nActions:
        action.doAction(0)


def objects(node, wanted):
    """The objects under node, in the tree's order, that wanted(object, state) accepts."""
    if wanted(node, node.getState()):
        yield node
    # The catalogue's lists hold thousands of items and the menus none of the dialogs' fields.
    if node.getRoleName() in ("list", "menu bar"):
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from objects(child, wanted)


def focused():
    """A box whose focus goes on to one of its buttons (a dialog's button box) says it has the
    focus too: the innermost object that has it is the one the keyboard is in."""
    has_focus = lambda n, s: s.contains(pyatspi.STATE_FOCUSED)
    node = next(objects(program(), has_focus), None)
    while node is not None:
        inner = next((n for n in objects(node, has_focus) if n != node), None)
        if inner is None:
            print(f"{node.getRoleName()}: {node.name}")
            return
        node = inner


def active_window():
    active = next(objects(program(), lambda n, s: s.contains(pyatspi.STATE_ACTIVE) and
                          n.getRoleName() in ("dialog", "frame", "alert")), None)
    if active is None:
        sys.exit("no active window")
    return active


def texts():
    for node in objects(active_window(), lambda n, s: n.getRoleName() == "label"):
        print(node.name)


def controls():
    for node in objects(active_window(), lambda n, s: s.contains(pyatspi.STATE_SHOWING)):
        print(f"{node.getRoleName()}: {node.name}")


def roomless():
    for node in objects(active_window(), lambda n, s: s.contains(pyatspi.STATE_SHOWING)):
        try:
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue
        if extents.width <= 0 or extents.height <= 0:
            print(f"{node.getRoleName()}: {node.name}")


def announcements(seconds):
    from gi.repository import GLib

    def heard(event):
        print(f"{event.source.name}: {event.source.description}", flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "press":
        press(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] in ("focused", "texts", "controls", "roomless"):
        globals()[sys.argv[1]]()
    elif len(sys.argv) == 3 and sys.argv[1] == "announcements":
        announcements(float(sys.argv[2]))
    else:
        sys.exit(__doc__)
