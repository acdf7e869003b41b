#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/src/grocella "$@"
