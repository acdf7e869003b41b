#!/usr/bin/env bash
# Installs what is needed, builds from scratch and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# A scenario stopped in the middle may have left its data folder mounted read-only.
awk -v build="$PWD/build/ci/" 'index($2, build) == 1 { print $2 }' /proc/mounts |
  xargs -r -n1 umount -l
rm -rf build/ci
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
