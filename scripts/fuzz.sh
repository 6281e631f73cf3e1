#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each one:
# first its seeds are replayed, then it fuzzes for SECONDS (default 30) from
# a scratch copy of them, so the committed seeds stay as they are.
# Usage: scripts/fuzz.sh [SECONDS]
#   CI runs it for 30 s a target; for a real campaign give 600 or more.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
case "$seconds" in
  '' | *[!0-9]*)
    echo "usage: fuzz.sh [SECONDS]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh --all
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLANDIX_BUILD_FUZZ=ON -DVORLANDIX_BUILD_GUI=OFF -DVORLANDIX_BUILD_TESTS=OFF \
  -DVORLANDIX_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" >&2

# target  seeds  extra libFuzzer options
targets=(
  "expand_fuzzer tests/data/compress/corpus/expand"
  "pack_roundtrip_fuzzer tests/data/compress/corpus/roundtrip"
  "lh5_finder_fuzzer tests/data/compress/corpus/roundtrip -max_len=12000"
  "dictionary_fuzzer tests/data/dictionary/corpus"
  "written_number_fuzzer tests/data/written-number/corpus"
  "phrases_fuzzer tests/data/phrases/corpus"
  "word_counts_fuzzer tests/data/word-counts/corpus"
  "word_pairs_fuzzer tests/data/word-pairs/corpus"
  "settings_fuzzer tests/data/settings/corpus"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
for entry in "${targets[@]}"; do
  read -r name seeds extra <<<"$entry"
  program=build-fuzz/bin/$name
  [ -x "$program" ] || { echo "fuzz: $program was not built" >&2; failed=1; continue; }
  echo "== $name: replaying $seeds, then ${seconds} s" >&2
  # shellcheck disable=SC2086
  if ! "$program" -runs=0 $extra "$seeds"/* >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log" >&2
    failed=1
    continue
  fi
  mkdir -p "$scratch/$name"
  cp -r "$seeds"/. "$scratch/$name/"
  # shellcheck disable=SC2086
  if ! "$program" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 $extra \
      -artifact_prefix="$scratch/$name-" "$scratch/$name" >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log" >&2
    for artifact in "$scratch/$name"-*; do
      [ -e "$artifact" ] && { echo "fuzz: $name found $(basename "$artifact"):" >&2; od -c "$artifact" | head -n 20 >&2; }
    done
    failed=1
    continue
  fi
  grep -E "^#[0-9]+.*DONE" "$scratch/$name.log" | tail -n 1 >&2 || true
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target failed" >&2
  exit 1
fi
echo "fuzz: every target ran clean" >&2
