#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes phrases/word-pairs.txt, the word-pair model that English spellings
# are scored with, from the trigram model of US English that Debian's
# pocketsphinx-en-us ships (en-us.lm.bin; BSD-2, Carnegie Mellon University,
# see phrases/word-pairs.notice), read through Debian's libsphinxbase.
#
# For the words of the English phrase vocabulary that the model knows
# ("vorlandix-cli phrases --vocabulary", so the vocabulary's own rules
# apply): each word's log10 probability, back-off weight and log10
# probability of ending a sentence, and the log10 probability of each word
# after another word or after the start of a sentence (<S>) where the
# model's bigram differs from its back-off. Values
# are in hundredths of log10. The pairs the model would only back off for
# are left out: the program backs off as the model does.
# Output: a header line, the words "WORD PROB BACKOFF END" (<S> first, with
# the end's own probability as END, then in
# byte order, numbered from 1), then for each word that has pairs a line
# ">WORD" and its pairs "GAP PROB" in the order of the later words' numbers,
# GAP the later word's number less the one before it in the list (the first:
# the number itself); ASCII with CR LF, packed by the build as the word
# counts are. Gaps pack to half the size that the words would.
#
# Only remaking the file needs the model and the library (packages
# pocketsphinx-en-us and libsphinxbase-dev, and gcc); building and running
# do not. It asks the library about every pair of words: some minutes.
# Usage: scripts/make-word-pairs.sh [PATH-TO-vorlandix-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/bin/vorlandix-cli}
model=/usr/share/pocketsphinx/model/en-us/en-us.lm.bin
out=phrases/word-pairs.txt

[ -x "$cli" ] || { echo "make-word-pairs: build vorlandix-cli first ($cli)" >&2; exit 1; }
[ -r "$model" ] || { echo "make-word-pairs: cannot read $model (install pocketsphinx-en-us)" >&2; exit 1; }
pkg-config --exists sphinxbase || { echo "make-word-pairs: needs libsphinxbase-dev" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck disable=SC2046
gcc -O2 -o "$tmp/word_pairs" scripts/word_pairs.c $(pkg-config --cflags --libs sphinxbase) -lm
"$cli" phrases --vocabulary | cut -f 1 >"$tmp/vocabulary"
"$tmp/word_pairs" "$model" <"$tmp/vocabulary" >"$tmp/raw"

{
  printf 'Vorlandix word pairs 2\r\n'
  grep '^1 <S> ' "$tmp/raw" | cut -d ' ' -f 2- | sed 's/$/\r/'
  grep '^1 ' "$tmp/raw" | grep -v '^1 <S> ' | cut -d ' ' -f 2- | LC_ALL=C sort >"$tmp/words"
  sed 's/$/\r/' "$tmp/words"
  grep '^2 ' "$tmp/raw" | cut -d ' ' -f 2- | LC_ALL=C sort -k1,1 -k2,2 |
    LC_ALL=C awk 'FNR == NR { number[$1] = FNR; next }
      $1 != context { print ">" $1 "\r"; context = $1; last = 0 }
      { print number[$2] - last " " $3 "\r"; last = number[$2] }' "$tmp/words" -
} >"$out"

echo "make-word-pairs: $(grep -c '^>' "$out") words with pairs, $(wc -l <"$out") lines in $out"
