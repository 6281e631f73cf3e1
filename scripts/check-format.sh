#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every C++ file of the repository is as .clang-format writes it;
# prints the differences and exits 1 when one is not. Fix with
#   clang-format -i $(git ls-files '*.cpp' '*.h')
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files as .clang-format writes them" >&2
