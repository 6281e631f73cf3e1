#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes phrases/common-words.txt, the list of common words that the phrase
# speller prefers, from Debian's wamerican-small list (the smaller, commoner
# size of the SCOWL list that dictionary/engl2.txt comes from).
#
# Kept exactly as scripts/make-word-list.sh keeps the dictionary's words:
# 2 to 10 letters, lower-case at the start, no possessives, every character
# on a key as "vorlandix-cli word" decides; written in capitals, Windows-1250,
# CR LF line ends, a header line first. The build packs it with the
# dictionary's builder and embeds it beside the dictionary.
#
# Usage: scripts/make-common-words.sh [PATH-TO-vorlandix-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/bin/vorlandix-cli}
source_list=/usr/share/dict/american-english-small
out=phrases/common-words.txt

[ -x "$cli" ] || { echo "make-common-words: build vorlandix-cli first ($cli)" >&2; exit 1; }
[ -r "$source_list" ] || { echo "make-common-words: install wamerican-small first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

LC_ALL=C.UTF-8 grep -v "'" "$source_list" | LC_ALL=C.UTF-8 grep -v '^[[:upper:]]' >"$tmp/words"
"$cli" word <"$tmp/words" >"$tmp/codes"
paste "$tmp/codes" "$tmp/words" |
  awk -F '\t' 'length($1) >= 2 && length($1) <= 10 && $1 ~ /^[2-9]+$/ { print $2 }' |
  LC_ALL=C.UTF-8 sed 's/.*/\U&/' >"$tmp/kept"

{
  printf 'Word\r\n'
  iconv -f UTF-8 -t CP1250 "$tmp/kept" | sed 's/$/\r/'
} >"$out"

echo "make-common-words: $(($(wc -l <"$out") - 1)) words in $out"
