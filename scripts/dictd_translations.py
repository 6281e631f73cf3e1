#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints the translations of a dictd dictionary (a freedict package's
# INDEX and DICT.dz): each entry's text less its first line, the headword
# with its pronunciation, so that of an English-Croatian dictionary only the
# Croatian remains. The dictionary's own information entries (00database…)
# are left out. UTF-8 in, UTF-8 out.
#
# Usage: scripts/dictd_translations.py INDEX DICT.dz >TEXT
import gzip
import sys

# dictd writes offsets and lengths in base 64 with this alphabet.
DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def number(text):
    value = 0
    for c in text:
        value = value * 64 + DIGITS.index(c)
    return value


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: dictd_translations.py INDEX DICT.dz")
    index_path, dict_path = sys.argv[1:]
    with gzip.open(dict_path, "rb") as f:
        body = f.read()
    seen = set()
    with open(index_path, encoding="utf-8") as index:
        for number_of_line, line in enumerate(index, 1):
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                sys.exit(f"dictd_translations: {index_path} line {number_of_line}: not HEADWORD OFFSET LENGTH")
            if fields[0].startswith("00database"):
                continue
            start, length = number(fields[1]), number(fields[2])
            if (start, length) in seen:
                continue
            seen.add((start, length))
            entry = body[start : start + length].decode("utf-8").split("\n", 1)
            if len(entry) == 2:
                sys.stdout.write(entry[1].rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
