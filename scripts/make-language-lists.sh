#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the word lists of the other languages, dictionary/languages/CODE.txt,
# from Debian's dictionaries, with the packages' own tools: a w* word list
# where Debian has one (wpolish, wngerman), otherwise the aspell dictionary
# expanded to its word forms ("aspell dump master | aspell expand"). The
# Hungarian dictionary's affix rules give tens of millions of forms, so its
# own words (the stems) are taken without expanding them.
#
# Kept (scripts/language_words.py): words of 2 to 10 letters, no proper
# names (German keeps its capitalised nouns), every letter one that
# Windows-1250 holds; the words left out for a letter it cannot hold are
# counted and reported. The words are written in capitals, deduplicated and
# sorted by vorlandix-cli itself under the language's own collation, as the
# program sorts them.
# Output: Windows-1250, CR LF line ends, a header line first, as
# dictionary/engl2.txt; beside each list its source's copyright file
# (CODE.copyright), and dictionary/languages/languages.tsv with the entry
# counts and sources, which the build installs with the packed lists.
#
# Usage: scripts/make-language-lists.sh [PATH-TO-vorlandix-cli [CODE...]]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/bin/vorlandix-cli}
shift || true
out=dictionary/languages

[ -x "$cli" ] || { echo "make-language-lists: build vorlandix-cli first ($cli)" >&2; exit 1; }

# code  locale  package  how
languages=(
  "sk sk_SK aspell-sk expand"
  "cs cs_CZ aspell-cs expand"
  "pl pl_PL wpolish list:/usr/share/dict/polish"
  "hu hu_HU aspell-hu stems"
  "de de_DE wngerman list:/usr/share/dict/ngerman"
  "sl sl_SI aspell-sl expand"
  "hr hr_HR aspell-hr expand"
)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The source words of one language, UTF-8, on standard output.
source_words() {
  local code=$1 how=$2
  case "$how" in
    expand) aspell -l "$code" --encoding=utf-8 dump master | aspell -l "$code" --encoding=utf-8 expand ;;
    stems) aspell -l "$code" --encoding=utf-8 dump master | cut -d/ -f1 ;;
    list:*) cat "${how#list:}" ;;
  esac
}

make_list() {
  local code=$1 locale=$2 package=$3 how=$4
  local version form capitals=()
  version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) || {
    echo "make-language-lists: install $package (scripts/install-deps.sh)" >&2
    exit 1
  }
  case "$how" in
    expand) form=expanded ;;
    stems) form="not expanded" ;;
    *) form="word list" ;;
  esac
  [ "$code" = de ] && capitals=(--capitals)

  source_words "$code" "$how" | python3 scripts/language_words.py "${capitals[@]}" >"$tmp/kept" 2>"$tmp/counts"
  local left_out
  left_out=$(awk '$1 == "left-out" { print $2 }' "$tmp/counts")
  # Deduplicated and sorted by the program: the dictionary command lists the
  # entries of a word list as it loads them.
  { printf 'Word\r\n'; iconv -f UTF-8 -t CP1250 "$tmp/kept" | sed 's/$/\r/'; } >"$tmp/list.txt"
  LC_ALL=$locale.UTF-8 "$cli" dictionary --word-list "$tmp/list.txt" | cut -f1 >"$tmp/sorted"
  { printf 'Word\r\n'; iconv -f UTF-8 -t CP1250 "$tmp/sorted" | sed 's/$/\r/'; } >"$out/$code.txt"
  cp "/usr/share/doc/$package/copyright" "$out/$code.copyright"

  local entries
  entries=$(wc -l <"$tmp/sorted")
  printf '%s\t%s\t%s %s\t%s\t%s\n' "$code" "$entries" "$package" "$version" "$form" "$left_out" >>"$tmp/table"
  echo "make-language-lists: $code: $entries words in $out/$code.txt from $package $version ($form);" \
    "$left_out words left out that Windows-1250 cannot hold"
}

mkdir -p "$out"
wanted=("$@")
: >"$tmp/table"
for entry in "${languages[@]}"; do
  read -r code locale package how <<<"$entry"
  if [ "${#wanted[@]}" -gt 0 ] && [[ " ${wanted[*]} " != *" $code "* ]]; then
    # Not remade: its row stays as it was.
    [ -f "$out/languages.tsv" ] && awk -F '\t' -v c="$code" '$1 == c' "$out/languages.tsv" >>"$tmp/table"
    continue
  fi
  make_list "$code" "$locale" "$package" "$how"
done

{
  printf '# code\tentries\tsource\tform\tleft out (letters Windows-1250 cannot hold)\n'
  cat "$tmp/table"
} >"$out/languages.tsv"
