#!/usr/bin/env bash
# Installs the build into a staging prefix, checks the layout, and starts the installed program
# from another folder with an empty home: it must find its own files in share/grocella and put
# the starter catalogue in place in the per-user data folder.
set -euo pipefail
build=$1
prefix=$2
version=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/grocella
  lib/grocella/plugins/grocella-sound.so
  share/grocella/messages.txt
  share/grocella/starter/dbase
  share/grocella/grocella.qhc
  share/grocella/grocella.qch
  share/applications/grocella.desktop
  share/metainfo/org.grocella.grocella.metainfo.xml
  share/icons/hicolor/scalable/apps/grocella.svg
  share/icons/hicolor/256x256/apps/grocella.png
  share/man/man1/grocella.1
)
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# Nothing else: no data files left in bin/, no build or test files.
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "installed but not expected: $unexpected"

[ -x "$prefix/bin/grocella" ] || fail "bin/grocella is not executable"
file -b "$prefix/share/icons/hicolor/256x256/apps/grocella.png" | grep -q 'PNG image data, 256 x 256' ||
  fail "the PNG icon is not 256 x 256"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.grocella.grocella.metainfo.xml" ||
  fail "the metainfo has no release $version"
grep -q "\"Grocella $version\"" "$prefix/share/man/man1/grocella.1" ||
  fail "the manual page is not of version $version"
# The installed desktop entry and metainfo agree (launchable, icon, binary).
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# First start: an empty home, started from a folder that holds nothing of the program's, on a
# virtual display. F3 (File -> Exit) must end it; it is pressed until the program has gone, as
# the start-up window may hold the first presses. Had the message texts not been found, a
# message box would wait and the timeout would end the run instead.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
(cd "$home" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
  XDG_RUNTIME_DIR="$home" timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" & pid=$!
    timeout 30 xdotool search --sync --onlyvisible --name "^Grocella " >/dev/null || exit 90
    for ((press = 0; press < 40; press++)); do
      kill -0 "$pid" 2>/dev/null || break
      xdotool key F3
      sleep 0.5
    done
    wait "$pid"' exit "$prefix/bin/grocella") >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the installed program did not end on F3 (exit status $status)"
[ -f "$home/.local/share/Grocella/grocella.ini" ] || fail "the exit wrote no settings file"
catalogue="$home/.local/share/Grocella/dbase"
[ -f "$catalogue" ] || fail "no catalogue in the per-user data folder"
cmp -s "$catalogue" "$prefix/share/grocella/starter/dbase" ||
  fail "the catalogue put in place is not the starter catalogue"
echo "installation: ok"
