#!/usr/bin/env bash
# Configures and builds Vorlandix into build/ (or build-asan/ with --sanitize).
# Usage: scripts/build.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  options+=(-DVORLANDIX_SANITIZE=ON -DVORLANDIX_BUILD_BENCH=OFF)
fi

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
