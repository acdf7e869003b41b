#!/usr/bin/env bash
# Times the program's start-up to its first idle moment with a generated catalogue, against
# a bare Qt window that shows the same lines, and prints the medians and their ratio.
#
#   scripts/bench-startup.sh [build folder] [entries] [runs]
#
# The build folder (default build/bench) must hold a build with the tests, in Release:
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/bench
# Runs under xvfb-run when it is installed, else on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
entries=${2:-32767}
runs=${3:-15}

if [ -z "${GROCELLA_BENCH_DISPLAY:-}" ]; then
  export GROCELLA_BENCH_DISPLAY=1
  if command -v xvfb-run >/dev/null; then
    exec xvfb-run -a "$0" "$build" "$entries" "$runs"
  fi
  export QT_QPA_PLATFORM=offscreen
fi

program=$build/src/grocella
bare=$build/bench/bare_window
maker=$build/bench/make_bench_catalogue
for file in "$program" "$bare" "$maker"; do
  [ -x "$file" ] || { echo "missing $file: build $build first" >&2; exit 1; }
done

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_RUNTIME_DIR=$data
"$maker" "$data" "$entries"

# One start: the milliseconds from the launch to the first idle moment, as the program
# reports them.
startup() {
  GROCELLA_STARTUP_PROBE=$(date +%s%N) "$@" 2>/dev/null | sed -n 's/^startup-ms //p'
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A first start of each fills the caches of the file system and the fonts.
startup "$program" "-U[$data]" >/dev/null
startup "$bare" "$data" >/dev/null

program_times=()
bare_times=()
for ((i = 0; i < runs; i++)); do
  program_times+=("$(startup "$program" "-U[$data]")")
  bare_times+=("$(startup "$bare" "$data")")
done

program_ms=$(printf '%s\n' "${program_times[@]}" | median)
bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
echo "grocella:    ${program_times[*]}"
echo "bare window: ${bare_times[*]}"
awk -v p="$program_ms" -v b="$bare_ms" -v n="$entries" -v r="$runs" 'BEGIN {
  printf "start-up %d entries, median of %d: grocella %.1f ms, bare window %.1f ms: %.2fx\n",
         n, r, p, b, p / b }'
