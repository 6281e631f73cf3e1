#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes dictionary/engl2.txt, the word list that the program packs and
# carries as its dictionary, from Debian's wamerican list (SCOWL).
#
# Kept: words of 2 to 10 letters, all lower-case at the start (no proper
# names), no possessives, and every character on a key as the program itself
# decides (the words are run through "vorlandix-cli word"; a word with a
# character that has no key gets no digits and is left out).
# The words are written in capitals, as the program shows and types them,
# in the program's own order (sorted by vorlandix-cli itself), so that
# loading the dictionary finds them in order and only checks it.
# Output: Windows-1250, CR LF line ends, a header line first.
#
# Usage: scripts/make-word-list.sh [PATH-TO-vorlandix-cli [SOURCE-LIST OUTPUT]]
# (another source list and output make another list by the same rules.)
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/bin/vorlandix-cli}
source_list=${2:-/usr/share/dict/american-english}
out=${3:-dictionary/engl2.txt}

[ -x "$cli" ] || { echo "make-word-list: build vorlandix-cli first ($cli)" >&2; exit 1; }
[ -r "$source_list" ] || {
  echo "make-word-list: cannot read $source_list (install wamerican)" >&2
  exit 1
}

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
} >"$tmp/list.txt"
LC_ALL=C.UTF-8 "$cli" dictionary --word-list "$tmp/list.txt" | cut -f1 >"$tmp/sorted"
{
  printf 'Word\r\n'
  iconv -f UTF-8 -t CP1250 "$tmp/sorted" | sed 's/$/\r/'
} >"$out"

echo "make-word-list: $(($(wc -l <"$out") - 1)) words in $out"
