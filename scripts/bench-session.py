#!/usr/bin/env python3
"""Times a whole session as a person feels it, against a bare Qt window that shows the same
catalogue's lines and ends on F3: exec, the main window mapped, F3 typed the moment it is
mapped, the process ended, and the peak resident memory. The two run in turn, pair by pair,
on a virtual display with a window manager; each figure is the median of the pairwise ratios.

    scripts/bench-session.py [--build build/bench] [--program PATH] [--runs 21]

The build folder must hold a Release build with the tests:
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/bench
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(SOURCE / "bench"), str(SOURCE / "tests" / "scenarios")]

from desktop import Desktop  # noqa: E402
from x_session import XSession  # noqa: E402

PROGRAM_TITLE = r"^Grocella "
BARE_TITLE = r"^bare window$"
FULL = 32767


def data_folders(work: Path, build: Path):
    """The starter catalogue's folder and a generated one at the catalogue's capacity."""
    starter = work / "starter"
    starter.mkdir()
    shutil.copy(SOURCE / "data" / "starter" / "dbase", starter / "dbase")
    full = work / "full"
    full.mkdir()
    subprocess.run([str(build / "bench" / "make_bench_catalogue"), str(full), str(FULL)],
                   check=True)
    return starter, full


def pairs(x: XSession, env, build: Path, executable: Path, folder: Path, runs: int):
    """runs sessions of each program on folder, in turn; the list of (program, bare) pairs."""
    program = [str(executable), f"-U[{folder}]"]
    bare = [str(build / "bench" / "bare_window"), str(folder)]
    # A first session of each fills the caches and lets the program settle its files.
    x.run(program, env, PROGRAM_TITLE)
    x.run(bare, env, BARE_TITLE)
    return [(x.run(program, env, PROGRAM_TITLE), x.run(bare, env, BARE_TITLE))
            for _ in range(runs)]


def report(label, measured, field, unit):
    program = statistics.median(getattr(p, field) for p, _ in measured)
    bare = statistics.median(getattr(b, field) for _, b in measured)
    ratio = statistics.median(getattr(p, field) / getattr(b, field) for p, b in measured)
    print(f"| {label} | {program:.1f} {unit} | {bare:.1f} {unit} | {ratio:.2f} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", type=Path, default=SOURCE / "build" / "bench")
    parser.add_argument("--program", type=Path,
                        help="the program to time (default: the build's), for comparing builds")
    parser.add_argument("--runs", type=int, default=21)
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    executable = (arguments.program or build / "src" / "grocella").resolve()
    for file in (executable, build / "bench" / "bare_window",
                 build / "bench" / "make_bench_catalogue"):
        if not os.access(file, os.X_OK):
            sys.exit(f"missing {file}: build {build} first")

    work = Path(tempfile.mkdtemp(prefix="grocella-session-"))
    desktop = Desktop(work)
    x = XSession(desktop.display)
    try:
        starter, full = data_folders(work, build)
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", HOME=str(work),
                   XDG_RUNTIME_DIR=str(runtime))
        measured_starter = pairs(x, env, build, executable, starter, arguments.runs)
        measured_full = pairs(x, env, build, executable, full, arguments.runs)
    finally:
        x.close()
        desktop.close()
        shutil.rmtree(work, ignore_errors=True)

    print(f"Medians of {arguments.runs} sessions each; the ratio is the median of the "
          "pairwise ratios.")
    print("| measure | grocella | bare window | ratio |")
    print("|---|---|---|---|")
    report("starter catalogue, exec to end", measured_starter, "exec_to_end", "ms")
    report(f"{FULL:,} entries, exec to end", measured_full, "exec_to_end", "ms")
    report("of it: exec to window mapped", measured_full, "exec_to_mapped", "ms")
    report("of it: F3 to end", measured_full, "f3_to_end", "ms")
    report(f"peak resident memory, {FULL:,} entries", measured_full, "peak_rss_mb", "MB")


if __name__ == "__main__":
    main()
