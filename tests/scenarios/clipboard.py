#!/usr/bin/env python3
"""Reads the X clipboard of $DISPLAY in one of the forms its owner offers, as a program that
pastes does, and writes it to standard output. The exit status is 1 when the clipboard has no
owner or its owner does not offer that form.

    clipboard.py UTF8_STRING
    clipboard.py text/html
"""

import ctypes
import sys
import time
from ctypes import POINTER, Structure, Union, byref, c_char_p, c_int, c_long, c_ubyte, c_uint, \
    c_ulong, c_void_p

Atom = c_ulong
Window = c_ulong
SELECTION_NOTIFY = 31
ANY_PROPERTY_TYPE = 0


class XSelectionEvent(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", c_ulong)]


class XEvent(Union):
    _fields_ = [("type", c_int), ("xselection", XSelectionEvent), ("pad", c_long * 24)]


def library():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = c_void_p
    x.XOpenDisplay.argtypes = [c_char_p]
    x.XInternAtom.restype = Atom
    x.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
    x.XDefaultRootWindow.restype = Window
    x.XDefaultRootWindow.argtypes = [c_void_p]
    x.XCreateSimpleWindow.restype = Window
    x.XCreateSimpleWindow.argtypes = [c_void_p, Window, c_int, c_int, c_uint, c_uint, c_uint,
                                      c_ulong, c_ulong]
    x.XConvertSelection.argtypes = [c_void_p, Atom, Atom, Atom, Window, c_ulong]
    x.XPending.argtypes = [c_void_p]
    x.XNextEvent.argtypes = [c_void_p, POINTER(XEvent)]
    x.XGetWindowProperty.argtypes = [c_void_p, Window, Atom, c_long, c_long, c_int, Atom,
                                     POINTER(Atom), POINTER(c_int), POINTER(c_ulong),
                                     POINTER(c_ulong), POINTER(POINTER(c_ubyte))]
    x.XFree.argtypes = [c_void_p]
    x.XCloseDisplay.argtypes = [c_void_p]
    return x


def read(target: str, seconds=5):
    x = library()
    display = x.XOpenDisplay(None)
    if not display:
        raise SystemExit("no display")
    try:
        window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
        clipboard = x.XInternAtom(display, b"CLIPBOARD", 0)
        into = x.XInternAtom(display, b"SCENARIO_PASTE", 0)
        x.XConvertSelection(display, clipboard, x.XInternAtom(display, target.encode(), 0), into,
                            window, 0)
        event = XEvent()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not x.XPending(display):
                time.sleep(0.02)
                continue
            x.XNextEvent(display, byref(event))
            if event.type != SELECTION_NOTIFY:
                continue
            if event.xselection.property == 0:
                return None
            kind, size, count, left = Atom(), c_int(), c_ulong(), c_ulong()
            data = POINTER(c_ubyte)()
            x.XGetWindowProperty(display, window, into, 0, 1 << 24, 1, ANY_PROPERTY_TYPE,
                                 byref(kind), byref(size), byref(count), byref(left), byref(data))
            content = ctypes.string_at(data, count.value * max(size.value // 8, 1))
            x.XFree(data)
            return content
        return None
    finally:
        x.XCloseDisplay(display)


if __name__ == "__main__":
    content = read(sys.argv[1])
    if content is None:
        sys.exit(1)
    sys.stdout.buffer.write(content)
