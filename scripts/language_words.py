#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The word filter behind scripts/make-language-lists.sh: reads words (UTF-8,
# one or more a line, separated by spaces) on standard input and writes the
# kept ones in capitals, one a line, on standard output.
#
# Kept: 2 to 10 characters, every one a letter; no proper names or
# abbreviations (a word that starts with a capital), except where nouns
# are written with one (--capitals, for German: then only words written
# in capitals throughout are left out). Words with a letter that
# Windows-1250 cannot hold are left out and counted (each word once); the
# counts go to standard error as "left-out N" and "kept N" (kept words are
# counted as they come, duplicates and all).
import argparse
import sys


def upper_cp1250(word):
    # Capitals as the code page has them: a letter whose capital is not one
    # character of Windows-1250 (ß) stays as it is.
    out = []
    for c in word:
        u = c.upper()
        if len(u) == 1:
            try:
                u.encode("cp1250")
                c = u
            except UnicodeEncodeError:
                pass
        out.append(c)
    return "".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--capitals", action="store_true")
    args = parser.parse_args()
    left_out = set()
    kept = 0
    out = sys.stdout
    for line in sys.stdin:
        for word in line.split():
            if not 2 <= len(word) <= 10 or not word.isalpha():
                continue
            if args.capitals:
                if word.isupper():
                    continue
            elif not word[0].islower():
                continue
            try:
                word.encode("cp1250")
            except UnicodeEncodeError:
                left_out.add(word)
                continue
            out.write(upper_cp1250(word) + "\n")
            kept += 1
    print(f"left-out {len(left_out)}", file=sys.stderr)
    print(f"kept {kept}", file=sys.stderr)


if __name__ == "__main__":
    main()
