"""The real program on a virtual display with a window manager, driven by keys typed through
the window system (XTest, by xdotool), as a person uses it.

A Desktop is one X server and its window manager; a Program is one run of the built program
on a data folder of its own. Every wait is bounded and fails loudly with a screenshot of the
display, so that a scenario never hangs the test command.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

# The time a key is given to take effect before the next one is typed. The program answers a
# key in well under this; waits for windows and files are explicit and need no such margin.
SETTLE = 0.15
SCREEN = "1280x1024x24"


class ScenarioFailed(AssertionError):
    pass


class Desktop:
    """Xvfb on a free display with blackbox managing its windows; with accessible, also a
    session bus with the accessibility service, through which a screen reader works."""

    def __init__(self, work: Path, accessible=False):
        self.work = work
        self.services = []
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise ScenarioFailed("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.manager = subprocess.Popen(
            ["blackbox", "-display", self.display, "-rc", os.devnull],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait(self._manager_running, 10, "the window manager did not start")
        if accessible:
            self._start_accessibility()

    def _start_accessibility(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.services.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.services.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def accessible(self, *arguments):
        """Runs accessible.py on this display's accessibility service; its output."""
        return self.run(["/usr/bin/python3", str(Path(__file__).with_name("accessible.py")),
                         *arguments])

    def close(self):
        for process in (*self.services, self.manager, self.server):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    def _manager_running(self):
        root = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in root

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise ScenarioFailed(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def _wait(self, condition, seconds, failure):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise ScenarioFailed(failure)

    # --- what a person sees -------------------------------------------------------------

    def windows(self, title):
        """The visible windows whose title matches the regular expression title."""
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", title], check=False)
        return [line for line in found.split() if line]

    def wait_window(self, title, seconds=15):
        self._wait(lambda: self.windows(title), seconds,
                   f"no window titled /{title}/ showed")
        return self.windows(title)[0]

    def wait_other_window(self, title, shown, seconds=15):
        """Waits for a window titled title other than the window shown, and returns it."""
        others = lambda: [window for window in self.windows(title) if window != shown]
        self._wait(others, seconds, f"no other window titled /{title}/ showed")
        return others()[0]

    def wait_no_window(self, title, seconds=10):
        self._wait(lambda: not self.windows(title), seconds,
                   f"the window titled /{title}/ did not close")

    def active_title(self):
        return self.run(["xdotool", "getactivewindow", "getwindowname"], check=False).strip()

    def wait_active(self, title, seconds=10):
        """Waits until the window that has the keyboard is titled title (a regular expression)."""
        self._wait(lambda: re.search(title, self.active_title()), seconds,
                   f"the keyboard did not reach /{title}/ (it is with '{self.active_title()}')")

    def geometry(self, window):
        """The window's place and size on the screen: (x, y, width, height)."""
        shape = self.run(["xdotool", "getwindowgeometry", "--shell", window])
        values = dict(line.split("=", 1) for line in shape.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self, path: Path):
        """The screen as a PNG file. A capture of the root window shows the program's dialogs
        black on Xvfb, although the dialogs hold their pixels: each managed window is captured
        by itself and laid over the root's picture in stacking order."""
        picture = path.with_suffix(".pnm")
        piece = path.with_suffix(".piece.pnm")
        picture.write_bytes(self._capture("-root"))
        stacking = self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
        for window in re.findall(r"0x[0-9a-f]+", stacking):
            info = self.run(["xwininfo", "-id", window], check=False)
            place = re.search(r"upper-left X:\s+(-?\d+)\s+Absolute upper-left Y:\s+(-?\d+)", info)
            if "IsViewable" not in info or not place:
                continue
            piece.write_bytes(self._capture("-id", window))
            left, top = (str(max(0, int(v))) for v in place.groups())
            pasted = subprocess.run(["pnmpaste", "-replace", str(piece), left, top, str(picture)],
                                    capture_output=True, timeout=30).stdout
            if pasted:
                picture.write_bytes(pasted)
        path.write_bytes(subprocess.run(["pnmtopng", str(picture)], capture_output=True,
                                        timeout=30).stdout)
        picture.unlink()
        piece.unlink(missing_ok=True)

    def _capture(self, *which):
        image = subprocess.run(["xwd", "-silent", "-display", self.display, *which],
                               capture_output=True, timeout=30).stdout
        return subprocess.run(["xwdtopnm"], input=image, capture_output=True, timeout=30).stdout

    # --- what a person does -------------------------------------------------------------

    def keys(self, *names):
        """Types key names (xdotool's: "alt+a", "Return", "F3") one after another."""
        for name in names:
            self.run(["xdotool", "key", "--clearmodifiers", name])
            time.sleep(SETTLE)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "25", text])
        time.sleep(SETTLE)


class Program:
    """One run of the program on a data folder, with the daily log on."""

    def __init__(self, desktop: Desktop, executable: Path, folder: Path, *switches,
                 frame=True):
        """With frame, waits until the main window is up with the keyboard in it; without, the
        start's own questions come first."""
        self.desktop = desktop
        self.folder = folder
        runtime = folder.parent / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", TZ="UTC",
                   HOME=str(folder.parent), XDG_RUNTIME_DIR=str(runtime))
        env.pop("GROCELLA_PASSPHRASE", None)
        self.output = open(folder.parent / "program-output.txt", "ab")
        self.process = subprocess.Popen([str(executable), f"-U[{folder}]", "LOG", *switches],
                                        env=env, stdout=self.output, stderr=self.output)
        if frame:
            self.frame = desktop.wait_window(r"^Grocella ")
            desktop.wait_active(r"^Grocella ")

    def exit(self, seconds=20):
        """F3, and the program must end."""
        self.desktop.wait_active(r"^Grocella ")
        self.desktop.keys("F3")
        return self.wait_end(seconds)

    def wait_end(self, seconds=20):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.record_stacks()
            raise ScenarioFailed("the program did not end (its threads' stacks are in "
                                 "hang-stacks.txt when gdb is installed)") from None

    def record_stacks(self):
        """Where each thread of a program that does not end waits, beside the data folder."""
        gdb = shutil.which("gdb")
        if not gdb:
            return
        with open(self.folder.parent / "hang-stacks.txt", "wb") as stacks:
            subprocess.run([gdb, "-p", str(self.process.pid), "-batch", "-ex",
                            "thread apply all bt"], stdin=subprocess.DEVNULL, stdout=stacks,
                           stderr=subprocess.STDOUT, timeout=120, check=False)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()

    def log(self):
        """The daily log's lines, without their time stamps."""
        lines = []
        for path in sorted(self.folder.glob("grocell*.log")):
            for line in path.read_text(encoding="cp1252").splitlines():
                lines.append(re.sub(r"^\d+ \w+ \d{4} [\d:]+ ", "", line))
        return lines


def new_work_folder(name):
    base = Path(os.environ.get("SCENARIO_WORK", tempfile.gettempdir()))
    work = base / f"scenario-{name}"
    # A run stopped in the middle may have left the data folder mounted read-only over itself.
    subprocess.run(["umount", "-l", str(work / "data")], capture_output=True)
    shutil.rmtree(work, ignore_errors=True)
    (work / "data").mkdir(parents=True)
    return work
