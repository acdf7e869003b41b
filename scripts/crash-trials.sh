#!/usr/bin/env bash
# Crash trials: the program is killed (SIGKILL) at a random moment of the writes it makes when
# the session ends it, and must leave every file whole.
#
#   scripts/crash-trials.sh [trials] [build folder]
#
# The build folder (default build/ci) must hold a build with the tests. Each trial starts the
# program on a virtual display with a large catalogue, recovers the catalogue from its backup
# (a different catalogue, so every item is a pending change), sends SIGTERM, whose orderly exit
# writes the catalogue, the list and the settings, and kills it a random moment later. Then:
# the catalogue loads and is the old one or the new one, the list file and the settings file
# are whole, and the next start deletes every temporary file the killed write left behind.
# Before the trials, one run ends on SIGHUP and one loses its display, with nothing killed;
# both must have written the new catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=${1:-20}
build=${2:-build/ci}
program=$build/src/grocella
maker=$build/bench/make_bench_catalogue
files=$build/tools/trial_files
for file in "$program" "$maker" "$files"; do
  [ -x "$file" ] || { echo "missing $file: build $build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
data=$work/data
mkdir -p "$data" "$work/old" "$work/new" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
log=$work/program.log
displays=()
cleanup() {
  for pid in "${displays[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual display of its own; sets display and display_pid.
start_display() {
  local fifo=$work/displayfd.$RANDOM
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  display_pid=$!
  displays+=("$display_pid")
  display=:$(head -n1 <"$fifo")
  rm -f "$fifo"
}

# The old catalogue is the database file at each start, the new one its backup dbaseM1.
"$maker" "$work/old" 30000 >/dev/null
"$maker" "$work/new" 32767 >/dev/null
cp "$work/new/grocella.ini" "$data/grocella.ini"
cp "$work/new/dbase" "$data/dbaseM1"
"$files" list "$data/SHOPPING.SML" 400
cp "$data/SHOPPING.SML" "$work/list.reference"
cp "$data/grocella.ini" "$work/ini.seed"

leftover_pattern='^(dbase|dbaseM1|dbaseM2|grocella\.ini|SHOPPING\.SML|SHOPPING\.SMF|expimp)\.~grocella-[A-Za-z0-9]{6}$'
leftovers() { ls -A "$data" | grep -cE "$leftover_pattern" || true; }

# Starts the program with the old catalogue and waits for its window; sets pid.
start_program() {
  cp "$work/old/dbase" "$data/dbase"
  DISPLAY=$display "$program" "-U[$data]" >>"$log" 2>&1 &
  pid=$!
  if ! DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Grocella ' \
      >/dev/null; then
    echo "the program's window did not appear" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

# The program's message boxes are windows titled with its name alone.
boxes() { DISPLAY=$display xdotool search --onlyvisible --name '^Grocella$' 2>/dev/null | wc -l; }
# Waits up to 10 seconds for the number of boxes to compare with count ("-gt", "-le").
wait_boxes() {
  local test=$1 count=$2
  for ((tries = 0; tries < 100; tries++)); do
    [ "$(boxes)" "$test" "$count" ] && return 0
    sleep 0.1
  done
  return 1
}
# File -> Recover to Prior Database; leaves its question open.
ask_recovery() {
  local before
  before=$(boxes)
  for ((attempt = 1; attempt <= 3; attempt++)); do
    DISPLAY=$display xdotool key alt+f
    sleep 0.2
    DISPLAY=$display xdotool key r
    wait_boxes -gt "$before" && return 0
    DISPLAY=$display xdotool key Escape
  done
  echo "the recovery's question did not show" >&2
  exit 1
}
# The recovery answered Yes: the catalogue in memory becomes the backup, all of it pending.
recover_catalogue() {
  local before
  before=$(boxes)
  ask_recovery
  DISPLAY=$display xdotool key Return
  wait_boxes -le "$before" || { echo "the recovery's question did not close" >&2; exit 1; }
}

# The list file holds the entries it was given, after a complete header.
list_whole() {
  local file=$data/SHOPPING.SML
  [ "$(head -c 53 "$file" | LC_ALL=C grep -cE $'^SLHDR.{46}\r$')" = 1 ] &&
    cmp -s <(tail -c +54 "$file") <(tail -c +54 "$work/list.reference")
}

# The settings file is the one the trials started with, or one with every key of a written one.
ini_keys() { LC_ALL=C grep -o '^[^=]*' "$1" | LC_ALL=C sort; }
ini_whole() {
  local file=$data/grocella.ini
  cmp -s "$file" "$work/ini.seed" && return 0
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] &&
    cmp -s <(ini_keys "$file") <(ini_keys "$work/ini.reference")
}

# When the list and the settings files were last written.
stamps() { date -r "$data/SHOPPING.SML" +%s%N; date -r "$data/grocella.ini" +%s%N; }

# A run that ends undisturbed must have written the new catalogue, the list and the settings;
# before holds the stamps from before it ended.
check_undisturbed() {
  local what=$1 before=$2
  local catalogue
  catalogue=$("$files" catalogue "$data/dbase" "$work/old/dbase" "$work/new/dbase" || true)
  local after
  after=$(stamps)
  if [ "$catalogue" != new ] || ! list_whole ||
      [ "$(comm -12 <(echo "$before") <(echo "$after") | wc -l)" -ne 0 ]; then
    echo "$what: the exit did not write the new catalogue, the list and the settings ($catalogue)" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

start_display
main_display=$display

# SIGHUP, undisturbed: its exit also gives the settings file the trials compare with.
start_program
recover_catalogue
before=$(stamps)
kill -HUP "$pid"
wait "$pid" || true
cp "$data/grocella.ini" "$work/ini.reference"
check_undisturbed "SIGHUP" "$before"

# The display goes away under the program.
start_display
start_program
recover_catalogue
before=$(stamps)
kill -KILL "$display_pid"
wait "$display_pid" 2>/dev/null || true
wait "$pid" || true
grep -q "connection broke" "$log" || { echo "no broken display connection was seen" >&2; exit 1; }
check_undisturbed "display lost" "$before"
display=$main_display

# SIGTERM while a question is open: the program ends without an answer and saves what it has.
start_program
ask_recovery
settings_before=$(date -r "$data/grocella.ini" +%s%N)
kill -TERM "$pid"
if ! timeout 20 tail --pid="$pid" -f /dev/null; then
  echo "SIGTERM with a question open: the program did not end" >&2
  exit 1
fi
wait "$pid" || true
catalogue=$("$files" catalogue "$data/dbase" "$work/old/dbase" "$work/new/dbase" || true)
# The settings are written, or already held every value the exit writes.
if [ "$catalogue" != old ] || { [ "$(date -r "$data/grocella.ini" +%s%N)" = "$settings_before" ] &&
    ! cmp -s "$data/grocella.ini" "$work/ini.reference"; }; then
  echo "SIGTERM with a question open: the catalogue ($catalogue) or the settings are wrong" >&2
  exit 1
fi

# How long an undisturbed SIGTERM exit takes: the kills fall within this time and a little after.
start_program
recover_catalogue
before=$(stamps)
started=$(date +%s%N)
kill -TERM "$pid"
wait "$pid" || true
exit_ms=$((($(date +%s%N) - started) / 1000000 + 5))
check_undisturbed "SIGTERM" "$before"
window_ms=$((exit_ms * 12 / 10))

declare -A catalogues=()
bad_lists=0 bad_inis=0 left_behind=0 not_cleaned=0 killed_early=0
for ((trial = 1; trial <= trials; trial++)); do
  start_program
  # This start has cleaned up after the previous trial's kill.
  if [ "$(leftovers)" -gt 0 ]; then
    not_cleaned=$((not_cleaned + 1))
    echo "trial $trial: the start left temporary files: $(ls -A "$data" | grep -E "$leftover_pattern" | tr '\n' ' ')" >&2
  fi
  recover_catalogue
  delay_ms=$((RANDOM % window_ms))
  kill -TERM "$pid"
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  # An ended program stays a zombie until it is waited for, and a zombie takes the kill too.
  state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null || true)
  if [ -n "$state" ] && [ "$state" != Z ] && kill -KILL "$pid" 2>/dev/null; then
    killed_early=$((killed_early + 1))
  fi
  wait "$pid" 2>/dev/null || true

  catalogue=$("$files" catalogue "$data/dbase" "$work/old/dbase" "$work/new/dbase" || true)
  case $catalogue in
    old | new) ;;
    *) echo "trial $trial (kill after $delay_ms ms): $catalogue" >&2; catalogue=bad ;;
  esac
  catalogues[$catalogue]=$((${catalogues[$catalogue]:-0} + 1))
  if ! list_whole; then
    bad_lists=$((bad_lists + 1))
    echo "trial $trial (kill after $delay_ms ms): the list file is not whole" >&2
  fi
  if ! ini_whole; then
    bad_inis=$((bad_inis + 1))
    echo "trial $trial (kill after $delay_ms ms): the settings file is not whole" >&2
  fi
  [ "$(leftovers)" -gt 0 ] && left_behind=$((left_behind + 1))
done

# The last trial's leftovers go at the next start too.
start_program
if [ "$(leftovers)" -gt 0 ]; then not_cleaned=$((not_cleaned + 1)); fi
kill -TERM "$pid"
wait "$pid" || true

echo "trials run:                              $trials"
echo "killed before the exit ended:            $killed_early (within ${window_ms} ms of SIGTERM; an undisturbed exit took ${exit_ms} ms)"
echo "catalogue old / new afterwards:          ${catalogues[old]:-0} / ${catalogues[new]:-0}"
echo "catalogues that failed to load or match: ${catalogues[bad]:-0}"
echo "half-written list files:                 $bad_lists"
echo "half-written settings files:             $bad_inis"
echo "trials that left temporary files:        $left_behind"
echo "starts that did not delete them:         $not_cleaned"
[ "${catalogues[bad]:-0}" -eq 0 ] && [ "$bad_lists" -eq 0 ] && [ "$bad_inis" -eq 0 ] &&
  [ "$not_cleaned" -eq 0 ]
