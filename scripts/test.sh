#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test.
# Usage: scripts/test.sh [--sanitize|--thread-sanitize]
#   --sanitize: the AddressSanitizer + UBSan build of every test
#   --thread-sanitize: the ThreadSanitizer build of the core's tests (the
#   windows' threads run Qt's code, which is not built for it)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --all
dir=$(bash scripts/build.sh "$@" | tail -n 1)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
skip=()
if [ "$dir" = build-tsan ]; then
  # Under ThreadSanitizer, the tests that start no thread of their own and
  # take minutes there (the match finder against brute force, round trips
  # of every size, the tool on the installed million-word dictionaries,
  # whose loading the lexicon's tests already run on its two threads).
  skip=(-E '^(Lh5MatchFinder|Lh5RoundTripSmall|SizesAndKinds/Lh5RoundTrip|BuiltDictionaries|BuiltLanguageCounts|Languages/BuiltLanguageWord)\.')
fi
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "${skip[@]}"

# The plain build also makes the Debian package, installs it and starts the
# programs from /usr/bin, and reads the windows through a screen reader's eyes.
if [ "$dir" = build ]; then
  bash tests/accessibility/run-check.sh "$dir/bin/vorlandix"
  bash scripts/package-test.sh "$dir"
fi
