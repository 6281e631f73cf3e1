#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes phrases/english-phrase-words.txt: which words the English phrase
# vocabulary leaves out of spellings, and the few it always has. Search and
# the dictionary window keep every word of the dictionary; only spellings
# read this list.
#
# Left out ("WORD -"), from the words of dictionary/engl2.txt and of
# phrases/word-frequencies.txt:
# - names and abbreviations: a word that Debian's wamerican-huge lists only
#   capitalised or in capitals (Pete, Mr, TV), never in lower case; and a
#   word it lists capitalised whose lower-case form only the huge list has,
#   not wamerican itself (Ted, Ben, Mel: the "ted" of hay-making is no word
#   a number spells);
# - two-letter words other than the real ones of the list below (so AA, PL,
#   WT and the RE of "you're" go, and GO, IT and OK stay);
# - words without a vowel (BLVD, MPG, XXX), but for a few said ones;
# - the pieces the subtitle counts cut contractions into (LL, VE, RE).
# Always in ("WORD +"), reviewed by hand: the abbreviations people write in
# vanity numbers, and the days, months, feasts and the adjectives of peoples
# and languages that the first rule would take for names.
# Output: a header line, then "WORD -" or "WORD +" one a line, sorted, in
# the dictionary's word-list form (ASCII, CR LF), packed by the build as the
# word counts are.
#
# Usage: scripts/make-english-phrase-words.sh
set -euo pipefail
cd "$(dirname "$0")/.."

huge=/usr/share/dict/american-english-huge
plain=/usr/share/dict/american-english
out=phrases/english-phrase-words.txt

[ -r "$huge" ] || { echo "make-english-phrase-words: cannot read $huge (install wamerican-huge)" >&2; exit 1; }
[ -r "$plain" ] || { echo "make-english-phrase-words: cannot read $plain (install wamerican)" >&2; exit 1; }

# Two-letter words a person writes as words.
two_letter="AD AH AM AN AS AT AW AX AY BE BY DO EH EX GO HA HE HI HM HO ID IF IN IS IT LA LO MA ME MY NO OF OH
ON OR OW OX OY PA PI SO TO UH UM UP US WE YE YO"
# Said words without a vowel.
no_vowel="BRR HMM PSST SHH TSK"
# Always words of spellings.
always="OK TV USA DVD CD PC DJ ATM BBQ VIP ASAP SUV GPS HVAC CEO FAQ DIY
MONDAY TUESDAY WEDNESDAY THURSDAY FRIDAY SATURDAY SUNDAY
JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER
CHRISTMAS EASTER HALLOWEEN THANKSGIVING AMERICA AMERICAN ENGLISH SPANISH FRENCH GERMAN ITALIAN CHRISTIAN"
fragments="LL VE RE"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

LC_ALL=C grep -v "'" "$huge" | LC_ALL=C grep '^[a-z]' | LC_ALL=C tr 'a-z' 'A-Z' | LC_ALL=C sort -u >"$tmp/lower"
LC_ALL=C grep -v "'" "$huge" | LC_ALL=C grep '^[A-Z]' | LC_ALL=C tr 'a-z' 'A-Z' | LC_ALL=C sort -u >"$tmp/capital"
LC_ALL=C grep -v "'" "$plain" | LC_ALL=C grep '^[a-z]' | LC_ALL=C tr 'a-z' 'A-Z' | LC_ALL=C sort -u >"$tmp/plain"
{
  tail -n +2 dictionary/engl2.txt | tr -d '\r'
  tail -n +2 phrases/word-frequencies.txt | tr -d '\r' | cut -d ' ' -f 1
} | LC_ALL=C sort -u >"$tmp/words"

printf '%s\n' $two_letter >"$tmp/two"
printf '%s\n' $no_vowel >"$tmp/novowel"
printf '%s\n' $always | LC_ALL=C sort -u >"$tmp/always"
printf '%s\n' $fragments >"$tmp/fragments"

LC_ALL=C awk '
  FILENAME == ARGV[1] { lower[$1] = 1; next }
  FILENAME == ARGV[2] { two[$1] = 1; next }
  FILENAME == ARGV[3] { novowel[$1] = 1; next }
  FILENAME == ARGV[4] { always[$1] = 1; next }
  FILENAME == ARGV[5] { fragment[$1] = 1; next }
  FILENAME == ARGV[6] { capital[$1] = 1; next }
  FILENAME == ARGV[7] { plain[$1] = 1; next }
  {
    w = $1
    if (w in always) next
    if (w in fragment || !(w in lower) || (w in capital && !(w in plain)) || (length(w) == 2 && !(w in two)) ||
        (w !~ /[AEIOUY]/ && !(w in novowel)))
      print w " -"
  }
' "$tmp/lower" "$tmp/two" "$tmp/novowel" "$tmp/always" "$tmp/fragments" "$tmp/capital" "$tmp/plain" \
  "$tmp/words" >"$tmp/out"
sed 's/$/ +/' "$tmp/always" >>"$tmp/out"

{
  printf 'Word\r\n'
  LC_ALL=C sort "$tmp/out" | sed 's/$/\r/'
} >"$out"

echo "make-english-phrase-words: $(grep -c ' -' "$out") left out, $(grep -c ' +' "$out") always in ($out)"
