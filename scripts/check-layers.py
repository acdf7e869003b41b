#!/usr/bin/env python3
"""Checks that no include in src/ runs from a folder to one above it.

The floors, from the ground up, are those of docs/architecture.md. A file may include its own
folder and the folders below it; main.cpp stands on top of all of them. Prints each include
that runs back up and exits with 1 when there is one.

    check-layers.py [src folder]
"""

import re
import sys
from pathlib import Path

FLOORS = [
    "platform",
    "report",
    "settings",
    "catalogue",
    "shopping",
    "printing",
    "app",
    "desktop",
    "ui/widgets",
    "ui/dialogs",
    "ui/windows",
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def floor_of(path: str):
    """The floor a path inside src/ stands on; None for a file outside every floor."""
    for level in range(len(FLOORS) - 1, -1, -1):
        folder = FLOORS[level]
        if path == folder or path.startswith(folder + "/"):
            return level
    return None


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "src")
    faults = []
    for file in sorted(source.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        relative = file.relative_to(source).as_posix()
        floor = floor_of(relative)
        if floor is None:
            if "/" in relative:
                faults.append(f"{relative}: in no floor; give its folder one")
            continue  # main.cpp, on top
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target = floor_of(included)
            if target is not None and target > floor:
                faults.append(f"{relative}: includes {included}, "
                              f"{FLOORS[target]} is above {FLOORS[floor]}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
