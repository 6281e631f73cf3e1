#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the word counts of the other languages, dictionary/languages/
# CODE.counts.txt, which weigh the words a spelling of a number may use and
# keep abbreviations and fragments out of it. Each language is weighed by
# text in that language and by its own base forms, never by the English
# counts (scripts/language_counts.py says how):
#
#   cs  Czech National Corpus sample (dasher-data), fortunes-cs, the Czech
#       translations of dict-freedict-eng-ces; base forms of
#       dict-freedict-ces-eng (aspell-cs lists every form as a stem, so its
#       stems tell nothing; the same holds for aspell-sl and aspell-hr)
#   sk  the Slovak quotations of fortunes-cs; base forms of aspell-sk and
#       dict-freedict-slk-eng
#   pl  Polish training text of dasher-data, fortunes-pl; base forms of
#       aspell-pl and dict-freedict-pol-eng (the translations of
#       dict-freedict-eng-pol keep English words: DAY, YOU)
#   hu  Hungarian training text of dasher-data, the translations of
#       dict-freedict-eng-hun; base forms of aspell-hu (the stems that take
#       affixes) and dict-freedict-hun-eng
#   de  German training text of dasher-data, fortunes-de, the translations
#       of dict-freedict-eng-deu; base forms of aspell-de and
#       dict-freedict-deu-eng
#   sl  base forms of dict-freedict-slv-eng (Debian packages no Slovene
#       prose, nor an English-Slovene dictionary)
#   hr  the translations of dict-freedict-eng-hrv (Debian packages no
#       Croatian prose); base forms of dict-freedict-hrv-eng
#
# The translations are the language's side of each entry of an English
# dictionary (scripts/dictd_translations.py takes them out of the dictd
# files): a word that renders many English words is a common one.
#
# Slovak, Slovene and Croatian, which have little or no text of their own,
# also take the Czech and Polish texts above as kindred text: a word they
# share with them (BANKA, ŠKOLA, DOM; KAVA as KÁVA, a little less) gets a
# small bonus that only orders words their own sources weigh alike.
#
# Every language also takes the word list of its Tesseract model
# (tesseract-ocr-CODE: words of web text) as a list of its commoner words.
#
# Beside each file its sources' copyright notices (CODE.counts.copyright),
# which the build installs with the dictionaries. The two-letter words each
# language really has are the reviewed lists below; its other two-letter
# entries (KM, SS, CC…) never spell.
#
# Only remaking the files needs these packages; building and running do not.
# Usage: scripts/make-language-counts.sh [CODE...]
set -euo pipefail
cd "$(dirname "$0")/.."

out=dictionary/languages
fortunes=/usr/share/games/fortunes
dasher=/usr/share/dasher
freedict=/usr/share/dictd

declare -A two_letter=(
  [sk]="aj,ak,až,by,či,čo,do,ja,je,ju,im,ku,ma,mi,my,na,ne,no,od,on,os,po,sa,si,so,ta,ti,to,tu,ty,úd,úľ,um,už,vo,vy,za,ze,zo,že,ňu"
  [cs]="až,by,co,či,čí,do,já,je,ji,jí,ke,má,mi,mu,my,na,ne,ni,ní,no,od,on,po,se,si,ta,ti,to,tu,ty,úd,úl,už,ve,vy,za,ze,že"
  [pl]="aż,bo,by,ci,co,do,go,iż,ja,ją,je,ku,ma,mi,mu,my,na,ni,no,od,on,oś,po,są,ta,te,to,tu,ty,ul,we,wy,za,ze,że"
  [hu]="az,ág,ál,ár,ás,be,eb,ék,el,él,én,ér,és,év,ez,éj,ép,fő,ha,íj,ír,is,ív,íz,jó,ki,le,ma,mi,ne,nő,ok,ól,ón,ön,öl,öt,öv,őr,ők,őz,sí,só,te,tó,tő,új,úr,út,ül,üt"
  [de]="ab,am,an,da,du,ei,er,es,im,in,ja,ob,öl,so,um,wo,zu"
  [sl]="bo,če,da,do,ga,in,iz,ja,je,ji,jo,ki,ko,mi,mu,na,ne,ni,no,ob,od,on,os,pa,po,se,si,so,ta,te,ti,to,tu,um,va,vi,za,že"
  [hr]="bi,ću,će,da,do,ga,ih,iz,ja,je,ju,ko,li,mi,mu,na,ne,ni,no,od,on,os,pa,po,se,si,su,ta,te,ti,to,tu,um,uz,vi,za"
)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

need() {
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      { echo "make-language-counts: install $package" >&2; exit 1; }
  done
}

# The fortune files of a folder that are UTF-8 text (the .dat indexes and the
# .u8 links aside), but for the names given.
fortune_files() {
  local dir=$1 f
  shift
  for f in "$dir"/*; do
    case "$f" in *.dat | *.u8) continue ;; esac
    [[ " $* " == *" $(basename "$f") "* ]] && continue
    case "$(file -b --mime-encoding "$f")" in utf-8 | us-ascii) echo "$f" ;; esac
  done
}

# The base forms of an aspell dictionary (the stems that take affixes) and of
# a freedict index, UTF-8.
stems() { aspell -l "$1" --encoding=utf-8 dump master | grep / | cut -d/ -f1 >"$tmp/$1.stems"; }
# The word list of Tesseract's model of the language (words of web text),
# UTF-8.
common_words() {
  local code=$1 model=/usr/share/tesseract-ocr/5/tessdata/$1.traineddata
  (cd "$tmp" && combine_tessdata -u "$model" "$code." >/dev/null 2>&1 &&
    dawg2wordlist "$code.lstm-unicharset" "$code.lstm-word-dawg" "$code.common" >/dev/null 2>&1)
}
headwords() { cut -f1 "$freedict/freedict-$1-eng.index" | grep -v '^00database' >"$tmp/$1.headwords"; }

# The translations of the English dictionary into language CODE
# (dict-freedict-eng-CODE, CODE its three-letter code), UTF-8 text.
translations() {
  need "dict-freedict-eng-$1"
  python3 scripts/dictd_translations.py "$freedict/freedict-eng-$1.index" "$freedict/freedict-eng-$1.dict.dz" \
    >"$tmp/$1.translations"
}

# The copyright notices of the packages a language's counts come from.
notices() {
  local code=$1
  shift
  {
    echo "The word counts of $code.dict come from these Debian packages' texts and word lists."
    for package in "$@"; do
      printf '\n===== %s %s =====\n\n' "$package" "$(dpkg-query -W -f='${Version}' "$package")"
      cat "/usr/share/doc/$package/copyright"
    done
  } >"$out/$code.counts.copyright"
}

# Counts one language: language CODE FREEDICT SYLLABIC STEMS TEXT-PACKAGES
# [TEXT...] [--kin KINDRED-TEXT...], FREEDICT the three-letter code of its
# freedict and Tesseract packages, SYLLABIC yes where r and l make
# syllables, STEMS "stems" where aspell-CODE's stems are its base forms,
# TEXT-PACKAGES the packages the texts come from. Writes CODE.counts.txt and
# the notices of every package it used.
language() {
  local code=$1 freedict_code=$2 syllabic=$3 with_stems=$4 text_packages=$5
  shift 5
  local texts=() args=() packages
  # Texts, then "--kin" and the kindred texts.
  while [ $# -gt 0 ] && [ "$1" != --kin ]; do
    texts+=("$1")
    shift
  done
  if [ $# -gt 0 ]; then
    shift
    for text in "$@"; do args+=(--kin "$text"); done
  fi
  # shellcheck disable=SC2206
  packages=($text_packages)
  [ "$with_stems" = stems ] && packages+=("aspell-$code")
  packages+=("dict-freedict-$freedict_code-eng" "tesseract-ocr-$freedict_code")
  need "${packages[@]}"
  for text in "${texts[@]}"; do args+=(--text "$text"); done
  if [ "$with_stems" = stems ]; then
    stems "$code"
    args+=(--base "$tmp/$code.stems")
  fi
  headwords "$freedict_code"
  common_words "$freedict_code"
  [ "$syllabic" = yes ] && args+=(--syllabic)
  # German writes its nouns with a capital; elsewhere a capital inside a
  # sentence marks a name, which is not counted.
  [ "$code" = de ] && args+=(--capitalised-nouns)
  python3 scripts/language_counts.py "$out/$code.txt" "${args[@]}" --base "$tmp/$freedict_code.headwords" \
    --common "$tmp/$freedict_code.common" \
    --two-letter "${two_letter[$code]}" >"$tmp/$code.counts" 2>"$tmp/$code.report" ||
    { cat "$tmp/$code.report" >&2; exit 1; }
  # Written whole or not at all: a failure leaves the file as it was.
  iconv -f UTF-8 -t CP1250 "$tmp/$code.counts" | sed 's/$/\r/' >"$tmp/$code.counts.txt"
  mv "$tmp/$code.counts.txt" "$out/$code.counts.txt"
  notices "$code" "${packages[@]}"
  echo "make-language-counts: $code: $(cat "$tmp/$code.report")"
}

wanted=("$@")
want() { [ "${#wanted[@]}" -eq 0 ] || [[ " ${wanted[*]} " == *" $1 "* ]]; }

need aspell file tesseract-ocr
mapfile -t cs_fortunes < <(fortune_files "$fortunes/cs" klasik-sk)
mapfile -t pl_fortunes < <(fortune_files "$fortunes/pl")
cs_texts=("$dasher/training_czech_CS.txt" "${cs_fortunes[@]}")
pl_texts=("$dasher/training_polish_PL.txt" "${pl_fortunes[@]}")
kin=(--kin "${cs_texts[@]}" "${pl_texts[@]}")
kin_packages="dasher-data fortunes-cs fortunes-pl"
if want cs; then
  translations ces
  language cs ces yes - "dasher-data fortunes-cs dict-freedict-eng-ces" "${cs_texts[@]}" "$tmp/ces.translations"
fi
if want sk; then language sk slk yes stems "$kin_packages" "$fortunes/cs/klasik-sk" "${kin[@]}"; fi
if want pl; then language pl pol no stems "dasher-data fortunes-pl" "${pl_texts[@]}"; fi
if want hu; then
  translations hun
  language hu hun no stems "dasher-data dict-freedict-eng-hun" "$dasher/training_hungarian_HU.txt" \
    "$tmp/hun.translations"
fi
if want de; then
  mapfile -t de_fortunes < <(fortune_files "$fortunes/de")
  translations deu
  language de deu no stems "dasher-data fortunes-de dict-freedict-eng-deu" "$dasher/training_german_DE.txt" \
    "${de_fortunes[@]}" "$tmp/deu.translations"
fi
if want sl; then language sl slv yes - "$kin_packages" "${kin[@]}"; fi
if want hr; then
  translations hrv
  language hr hrv yes - "dict-freedict-eng-hrv $kin_packages" "$tmp/hrv.translations" "${kin[@]}"
fi
