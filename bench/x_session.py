"""One session of a program as a person feels it, timed from outside through the X server:
exec, the main window mapped, F3 typed through XTest the moment the window can take it, the
process ended. The peak resident memory comes from wait4.

    session = run_session(["build/bench/src/grocella", "-U[folder]"], env, r"^Grocella ")
"""

import ctypes
import os
import re
import select
import time
from ctypes import POINTER, Structure, Union, byref, c_char_p, c_int, c_long, c_uint, c_ulong, \
    c_void_p
from dataclasses import dataclass

Window = c_ulong
KEY_PRESS_EVENT = 2
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
STRUCTURE_NOTIFY_MASK = 1 << 17
FOCUS_CHANGE_MASK = 1 << 21
IS_VIEWABLE = 2
XK_F3 = 0xFFC0


class XCreateWindowEvent(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("parent", Window), ("window", Window)]


class XMapEvent(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("event", Window), ("window", Window)]


class XEvent(Union):
    _fields_ = [("type", c_int), ("xcreatewindow", XCreateWindowEvent), ("xmap", XMapEvent),
                ("pad", c_long * 24)]


class XWindowAttributes(Structure):
    # Only map_state is read; the padding holds the fields before and after it.
    _fields_ = [("geometry", c_int * 6), ("visual", c_void_p), ("root", Window),
                ("class_", c_int), ("bit_gravity", c_int), ("win_gravity", c_int),
                ("backing_store", c_int), ("backing_planes", c_ulong),
                ("backing_pixel", c_ulong), ("save_under", c_int), ("colormap", c_ulong),
                ("map_installed", c_int), ("map_state", c_int), ("rest", c_long * 8)]


def library():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = c_void_p
    x.XOpenDisplay.argtypes = [c_char_p]
    x.XDefaultRootWindow.restype = Window
    x.XDefaultRootWindow.argtypes = [c_void_p]
    x.XConnectionNumber.argtypes = [c_void_p]
    x.XSelectInput.argtypes = [c_void_p, Window, c_long]
    x.XPending.argtypes = [c_void_p]
    x.XNextEvent.argtypes = [c_void_p, POINTER(XEvent)]
    x.XGetWindowAttributes.argtypes = [c_void_p, Window, POINTER(XWindowAttributes)]
    x.XFetchName.argtypes = [c_void_p, Window, POINTER(c_char_p)]
    x.XGetInputFocus.argtypes = [c_void_p, POINTER(Window), POINTER(c_int)]
    x.XQueryTree.argtypes = [c_void_p, Window, POINTER(Window), POINTER(Window),
                             POINTER(POINTER(Window)), POINTER(c_uint)]
    x.XKeysymToKeycode.restype = ctypes.c_ubyte
    x.XKeysymToKeycode.argtypes = [c_void_p, c_ulong]
    x.XSync.argtypes = [c_void_p, c_int]
    x.XFlush.argtypes = [c_void_p]
    x.XFree.argtypes = [c_void_p]
    x.XCloseDisplay.argtypes = [c_void_p]
    x.XSetErrorHandler.argtypes = [c_void_p]
    test = ctypes.CDLL("libXtst.so.6")
    test.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
    return x, test


# A window that goes away between its creation and our look at it raises an X error; the
# default handler would end the driver.
ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)(lambda display, error: 0)


@dataclass
class Session:
    exec_to_mapped: float  # milliseconds
    f3_to_end: float
    exec_to_end: float
    peak_rss_mb: float


class SessionFailed(RuntimeError):
    pass


class XSession:
    """The driver's own connection to the display, watching every top-level window."""

    def __init__(self, display_name: str):
        self.x, self.test = library()
        self.x.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, c_void_p))
        self.display = self.x.XOpenDisplay(display_name.encode())
        if not self.display:
            raise SessionFailed(f"cannot open the display {display_name}")
        self.root = self.x.XDefaultRootWindow(self.display)
        self.f3 = self.x.XKeysymToKeycode(self.display, XK_F3)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def run(self, argv, env, title: str, seconds=30) -> Session:
        """Execs argv, types F3 into its first mapped window titled title (a regular
        expression), and waits for it to end."""
        x = self.x
        # New top-level windows are reported on the root; each is then watched for its map.
        x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.display, 1)
        started = time.monotonic()
        pid = os.posix_spawn(argv[0], argv, env, file_actions=[
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
        try:
            window, mapped = self._wait_mapped(title, started + seconds)
            self._wait_focus(window, started + seconds)
            x.XSelectInput(self.display, self.root, 0)
            keyed = time.monotonic()
            self.test.XTestFakeKeyEvent(self.display, self.f3, 1, 0)
            self.test.XTestFakeKeyEvent(self.display, self.f3, 0, 0)
            x.XFlush(self.display)
            ended, status, usage = self._wait_end(pid, started + seconds)
        except BaseException:
            os.kill(pid, 9)
            os.waitpid(pid, 0)
            raise
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            raise SessionFailed(f"{argv[0]} ended with status {status}")
        # ru_maxrss is in kilobytes on Linux.
        return Session((mapped - started) * 1e3, (ended - keyed) * 1e3, (ended - started) * 1e3,
                       usage.ru_maxrss / 1024)

    def _events(self, deadline):
        """The display's events as they come, until the deadline."""
        x = self.x
        event = XEvent()
        connection = x.XConnectionNumber(self.display)
        while True:
            while x.XPending(self.display):
                x.XNextEvent(self.display, byref(event))
                yield event
            left = deadline - time.monotonic()
            if left <= 0:
                raise SessionFailed("the program did not show its window in time")
            select.select([connection], [], [], left)

    def _wait_mapped(self, title, deadline):
        x = self.x
        pattern = re.compile(title)
        for event in self._events(deadline):
            if event.type == CREATE_NOTIFY and event.xcreatewindow.parent == self.root:
                window = event.xcreatewindow.window
                x.XSelectInput(self.display, window, STRUCTURE_NOTIFY_MASK | FOCUS_CHANGE_MASK)
                # A window mapped before it was watched is caught here.
                if self._viewable(window) and pattern.search(self._title(window)):
                    return window, time.monotonic()
            elif event.type == MAP_NOTIFY and event.xmap.event == event.xmap.window:
                window = event.xmap.window
                if pattern.search(self._title(window)):
                    return window, time.monotonic()

    def _wait_focus(self, window, deadline):
        """The key goes where the keyboard is: the window manager hands it to the new window
        right after the map, and a key typed before that would be lost."""
        while not self._has_focus(window):
            if time.monotonic() > deadline:
                raise SessionFailed("the window did not get the keyboard")
            time.sleep(0.0002)

    def _has_focus(self, window):
        focus, revert = Window(), c_int()
        self.x.XGetInputFocus(self.display, byref(focus), byref(revert))
        current = focus.value
        while current and current != self.root:
            if current == window:
                return True
            current = self._parent(current)
        return False

    def _parent(self, window):
        root, parent = Window(), Window()
        children, count = POINTER(Window)(), c_uint()
        if not self.x.XQueryTree(self.display, window, byref(root), byref(parent),
                                 byref(children), byref(count)):
            return 0
        if children:
            self.x.XFree(children)
        return parent.value

    def _viewable(self, window):
        attributes = XWindowAttributes()
        return (self.x.XGetWindowAttributes(self.display, window, byref(attributes)) and
                attributes.map_state == IS_VIEWABLE)

    def _title(self, window):
        name = c_char_p()
        if not self.x.XFetchName(self.display, window, byref(name)) or not name.value:
            return ""
        title = name.value.decode("latin-1")
        self.x.XFree(name)
        return title

    @staticmethod
    def _wait_end(pid, deadline):
        with os.fdopen(os.pidfd_open(pid)) as ended:
            if not select.select([ended], [], [], max(0, deadline - time.monotonic()))[0]:
                raise SessionFailed("the program did not end after F3")
            at = time.monotonic()
        _, status, usage = os.wait4(pid, 0)
        return at, status, usage
