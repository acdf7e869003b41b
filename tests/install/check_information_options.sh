#!/usr/bin/env bash
# --version and --help print and exit 0 with no display at all: no X, no Wayland, no platform
# chosen. Were QApplication made first, the program would abort for want of a display.
set -euo pipefail
program=$1
version=$2

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

output=$(run --version) || fail "--version exited with $?"
[ "$output" = "Grocella $version" ] || fail "--version printed '$output', not 'Grocella $version'"

output=$(run -U[/nonexistent] --help) || fail "--help exited with $?"
for option in '-U[folder]' '-H[folder]' LOG TRACE DEBUG DEVELOP --help --version; do
  grep -qF -- "$option" <<<"$output" || fail "--help does not list $option"
done
echo "information options: ok"
