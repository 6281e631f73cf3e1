#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes phrases/common-words.txt, the list of common words that the phrase
# speller prefers, from Debian's wamerican-small list (the smaller, commoner
# size of the SCOWL list that dictionary/engl2.txt comes from).
#
# The words are kept by scripts/make-word-list.sh itself, so by exactly the
# rules of the dictionary. The build packs the list with the dictionary's
# builder and embeds it beside the dictionary.
#
# Usage: scripts/make-common-words.sh [PATH-TO-vorlandix-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

exec bash scripts/make-word-list.sh "${1:-build/bin/vorlandix-cli}" \
  /usr/share/dict/american-english-small phrases/common-words.txt
