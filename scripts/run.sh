#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running needs, builds the two programs, and
# starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --run
dir=$(bash scripts/build.sh --programs | tail -n 1)
exec "$dir/bin/vorlandix" "$@"
