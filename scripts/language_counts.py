#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The counting behind scripts/make-language-counts.sh: how often the words of
# one language's dictionary are said in that language's own text, which of
# them are the language's base forms, and which entries are not words a
# spelling should use (abbreviations, symbols, fragments).
#
# Reads the dictionary list (dictionary/languages/CODE.txt, Windows-1250, a
# header line first) and writes the counts file on standard output in the
# word-list form the program packs (UTF-8 here; the shell script turns it
# into Windows-1250 with CR LF line ends): "WORD COUNT" for a word that the
# text or the base forms weigh, "WORD -" for an entry the spellings leave
# out. Entries that are neither keep no line: they spell, unweighed.
#
#   --text FILE      prose in the language (UTF-8), counted word by word
#   --base FILE      base forms, one a line (aspell's stems, dictionary
#                    headwords); the first field of a line is taken
#   --common FILE    words of a list of the language's commoner words (the
#                    word list of Tesseract's model, taken from web text)
#   --kin FILE       prose in a kindred language (UTF-8), for a language that
#                    has little text of its own: a word it shares, accents
#                    aside, gets at most KIN_MAX (below COMMON_BONUS), so it
#                    only orders words that the language's own sources weigh
#                    alike (BANKA before BANJA, ŠKOLA before PLNKA)
#   --two-letter W   the language's real two-letter words (comma separated)
#   --syllabic       r and l between consonants make a syllable (cs, sk, sl,
#                    hr: "vlk", "krk", "prst")
#   --capitalised-nouns  the language writes every noun with a capital (de);
#                    otherwise a word written with a capital inside a
#                    sentence is a name or an abbreviation, and not counted
#
# The count of a word is its occurrences scaled to 51 million words of text
# (the size of the English counts, so that one weighing serves every
# language) plus BASE_BONUS for a base form and COMMON_BONUS for a word of
# the common list (they tell apart words that the text never met). Left out: two-letter entries
# outside the reviewed list, entries with no vowel (nor a syllabic r or l),
# entries the text writes with a full stop after them nearly every time
# (abbreviations: "napr.", "tzv."), and three-letter entries that neither the
# text nor the base forms know.
# Bad input (a line of a file that is not UTF-8, a dictionary without its
# header) is refused with the file and line named; nothing is written then.
import argparse
import math
import re
import sys
import unicodedata

from language_words import upper_cp1250 as upper

SCALE_TO = 51_000_000
BASE_BONUS = 20
COMMON_BONUS = 10
KIN_MAX = 9
FOLDED_LESS = 2
ABBREVIATION_SHARE = 0.9
ABBREVIATION_MIN = 3
# In a text of more than LARGE_TEXT words, a word met once is not counted:
# one-offs there are mostly quotations in other languages.
LARGE_TEXT = 100_000

# Words only English writes this way: a sentence of the text with one of
# them is taken for an English sentence among the language's (fortunes quote
# English, and IRC), and is not counted.
ENGLISH = {"THE", "YOU", "AND", "THAT", "THIS", "WHAT", "WITH", "HAVE", "YOUR", "ARE", "THEY", "NOT", "FOR", "IT", "IS", "OF"}

VOWELS = set("aeiouyáéíóúýäëöüőűěůąęôâîăà")
LETTER_RUN = re.compile(r"[^\W\d_]+")
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")


def fail(message):
    print(f"language_counts: {message}", file=sys.stderr)
    sys.exit(1)


def read_lines(path, encoding):
    try:
        with open(path, "rb") as f:
            for number, raw in enumerate(f, 1):
                try:
                    yield number, raw.decode(encoding)
                except UnicodeDecodeError as e:
                    fail(f"{path} line {number}: not {encoding} ({e.reason})")
    except OSError as e:
        fail(f"cannot read {path}: {e.strerror}")


def read_dictionary(path):
    words = []
    for number, line in read_lines(path, "cp1250"):
        line = line.rstrip("\r\n")
        if number == 1:
            if line != "Word":
                fail(f"{path} line 1: the header line \"Word\" is missing")
            continue
        word = line.strip()
        if not word or not word.isalpha():
            fail(f"{path} line {number}: {word!r} is not a word")
        words.append(word)
    return words


def has_syllable(word, syllabic):
    w = word.lower()
    if any(c in VOWELS for c in w):
        return True
    if not syllabic:
        return False
    for i, c in enumerate(w):
        if c in "rlŕĺ" and i > 0 and (i + 1 == len(w) or w[i + 1] not in VOWELS):
            return True
    return False


def count_text(paths, own_words, names_capitalised=False):
    """With names_capitalised (a language that writes only names and
    abbreviations with a capital inside a sentence, unlike German), a word
    written so there is not counted: Intel, Java, Kuba say nothing of intel,
    java, kuba."""
    english = ENGLISH - own_words
    counts = {}
    stopped = {}
    total = 0
    skipped = 0
    for path in paths:
        for _, text in read_lines(path, "utf-8"):
            for sentence in SENTENCE_END.split(unicodedata.normalize("NFC", text.lstrip("\ufeff"))):
                found = list(LETTER_RUN.finditer(sentence))
                if any(upper(m.group(0)) in english for m in found):
                    skipped += 1
                    continue
                for i, m in enumerate(found):
                    word = upper(m.group(0))
                    total += 1
                    if names_capitalised and i > 0 and m.group(0)[0].isupper():
                        continue
                    counts[word] = counts.get(word, 0) + 1
                    if sentence[m.end() : m.end() + 1] == ".":
                        stopped[word] = stopped.get(word, 0) + 1
    return counts, stopped, total, skipped


def kept_counts(counts, total):
    """The counts of a text that are kept (in a text of more than LARGE_TEXT
    words, not a word met once), and what scales them to SCALE_TO words."""
    if total > LARGE_TEXT:
        counts = {word: said for word, said in counts.items() if said >= 2}
    return counts, SCALE_TO / total if total else 0


def folded(word):
    """The word without its accents: KÁVA and KAVA, SZKOŁA and SZKOLA are one."""
    plain = unicodedata.normalize("NFD", word.replace("Ł", "L").replace("Đ", "D"))
    return "".join(c for c in plain if not unicodedata.combining(c))


def kin_counts(paths, own_words, names_capitalised):
    """Occurrences of each word in the kindred texts, all of them scaled
    together to SCALE_TO words: as written, and with accents folded."""
    counts, _, total, _ = count_text(paths, own_words, names_capitalised)
    counts, scale = kept_counts(counts, total)
    exact = {word: said * scale for word, said in counts.items()}
    loose = {}
    for word, said in exact.items():
        key = folded(word)
        loose[key] = loose.get(key, 0) + said
    return exact, loose


def kin_bonus(word, kin):
    """0 up to a count of about 300 in 51 million words, then one more for
    each half power of ten, at most KIN_MAX; a word met only with other
    accents (POSTA for POŠTA) gets FOLDED_LESS less."""
    exact, loose = kin

    def bonus(scaled):
        return max(0, min(KIN_MAX, round(2 * math.log10(scaled)) - 4)) if scaled >= 1 else 0

    return max(bonus(exact.get(word, 0)), bonus(loose.get(folded(word), 0)) - FOLDED_LESS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dictionary")
    parser.add_argument("--text", action="append", default=[])
    parser.add_argument("--base", action="append", default=[])
    parser.add_argument("--common", action="append", default=[])
    parser.add_argument("--kin", action="append", default=[])
    parser.add_argument("--two-letter", default="")
    parser.add_argument("--syllabic", action="store_true")
    parser.add_argument("--capitalised-nouns", action="store_true")
    args = parser.parse_args()

    entries = read_dictionary(args.dictionary)
    two_letter = {upper(w.strip()) for w in args.two_letter.split(",") if w.strip()}
    counts, stopped, total, skipped = count_text(args.text, two_letter, not args.capitalised_nouns)
    kin = kin_counts(args.kin, two_letter, True)
    base = set()
    for path in args.base:
        for _, line in read_lines(path, "utf-8"):
            fields = line.split("\t")[0].split("/")[0].split()
            if len(fields) == 1:
                base.add(upper(unicodedata.normalize("NFC", fields[0])))

    common = set()
    for path in args.common:
        for _, line in read_lines(path, "utf-8"):
            word = line.strip()
            if word:
                common.add(upper(unicodedata.normalize("NFC", word)))

    counts, scale = kept_counts(counts, total)
    weighed = left_out = 0
    out = sys.stdout
    out.write("Word\n")
    for word in entries:
        said = counts.get(word, 0)
        is_base = word in base
        abbreviation = said >= ABBREVIATION_MIN and stopped.get(word, 0) >= ABBREVIATION_SHARE * said
        if (
            (len(word) == 2 and word not in two_letter)
            or not has_syllable(word, args.syllabic)
            or abbreviation
            or (len(word) == 3 and not said and not is_base)
        ):
            out.write(f"{word} -\n")
            left_out += 1
            continue
        count = (
            round(said * scale)
            + (BASE_BONUS if is_base else 0)
            + (COMMON_BONUS if word in common else 0)
            + kin_bonus(word, kin)
        )
        if count > 1:
            out.write(f"{word} {count}\n")
            weighed += 1
    print(
        f"{len(entries)} entries, {weighed} weighed, {left_out} left out; {total} words of text"
        f" ({skipped} English sentences skipped), {len(base)} base forms, {len(common)} common words,"
        f" {len(kin[0])} kindred words",
        file=sys.stderr,
    )


if __name__ == "__main__":
    main()
