#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Vorlandix into build/ (or build-asan/ with --sanitize,
# build-tsan/ with --thread-sanitize).
# Usage: scripts/build.sh [--sanitize|--thread-sanitize|--programs]
#   --sanitize          everything but the benchmarks, with AddressSanitizer + UBSan
#   --thread-sanitize   the core, the tool and their tests (every thread the
#                       program starts outside Qt), with ThreadSanitizer
#   --programs   only vorlandix and vorlandix-cli (no tests, benchmarks or pages)
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
options=(-DVORLANDIX_BUILD_TESTS=ON -DVORLANDIX_BUILD_BENCH=ON)
targets=()
case "${1:-}" in
  --sanitize)
    dir=build-asan
    options=(-DVORLANDIX_SANITIZE=ON -DVORLANDIX_BUILD_TESTS=ON -DVORLANDIX_BUILD_BENCH=OFF)
    ;;
  --thread-sanitize)
    dir=build-tsan
    options=(-DVORLANDIX_THREAD_SANITIZE=ON -DVORLANDIX_BUILD_TESTS=ON -DVORLANDIX_BUILD_BENCH=OFF
      -DVORLANDIX_BUILD_GUI=OFF)
    ;;
  --programs)
    options=(-DVORLANDIX_BUILD_TESTS=OFF -DVORLANDIX_BUILD_BENCH=OFF)
    targets=(--target vorlandix vorlandix-cli)
    ;;
  "") ;;
  *)
    echo "usage: build.sh [--sanitize|--thread-sanitize|--programs]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}" >&2
echo "$dir"
