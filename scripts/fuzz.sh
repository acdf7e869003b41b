#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each one in turn for a while.
# Usage: scripts/fuzz.sh [seconds per harness, default 60]
# Each harness fuzz/<name>_fuzz.cpp starts from a copy of fuzz/corpus/<name>/, so the seeds
# stay as committed; new inputs go to build/fuzz/corpus/<name>/ and failing inputs to
# build/fuzz/artifacts/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds per harness]" >&2
  exit 2
fi

./scripts/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROCELLA_FUZZ=ON -DGROCELLA_BUILD_UI=OFF -DGROCELLA_BUILD_TESTS=OFF
cmake --build build/fuzz

status=0
for source in fuzz/*_fuzz.cpp; do
  harness="$(basename "$source" .cpp)"
  name="${harness%_fuzz}"
  corpus="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  cp fuzz/corpus/"$name"/* "$corpus"/
  echo "== $harness for ${seconds}s"
  if ! "build/fuzz/fuzz/$harness" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="$artifacts/" "$corpus"; then
    echo "== $harness failed; the input is in $artifacts/" >&2
    status=1
  fi
done
exit "$status"
