// SPDX-License-Identifier: MIT
// pattern_letters.h - ranking a pattern whose letters stay as written.
//
// A pattern such as 1-888-***-TEST asks for numbers that end in the keys of
// TEST, and for spellings that say TEST there: 1-888-***-TEST ranks the
// numbers of 1888***8378 by how well their free part (1888***) spells, each
// shown with TEST after it, never as 1-UTTER-GUEST. Each run of letters
// written together is one group of the spelling, kept as written (in
// capitals); the digits between the runs are spelled as PhraseSpeller
// spells a number, and the groups are joined by "-".
//
// The score of such a spelling adds up as PhraseSpeller's does over all its
// groups (a kept run counts as a word of its letters, of weight 0), with
// the end bonus only for the group that ends the number. The free parts
// are ranked one by one (RankPattern); the best numbers of the whole come
// from the best of each part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "phrases/phrase_ranking.h"

namespace vx {

// A pattern cut at its runs of letters: parts of digits and kAnyDigit, and
// the runs between them (letters, capitals, Windows-1250). parts has one
// more entry than runs; a part may be empty.
struct LetterPattern {
  std::vector<std::string> parts;
  std::vector<std::string> runs;
  std::vector<std::string> runDigits;  // the keys' digits of each run
  bool HasLetters() const { return !runs.empty(); }
};

// Cuts a written pattern (as NumberPattern::Parse reads it) at its letters.
// False, with error set, where NumberPattern::Parse would refuse it.
// Letters are on layout's keys.
bool CutPatternAtLetters(std::string_view written, LetterPattern& pattern, WrittenNumberError& error,
                         const KeypadLayout& layout = EnglishKeypad());

// Whether written has the letter O where a zero looks meant: a run of
// nothing but O's (either case) right beside a digit or a free place, as in
// 1-8OO-FIX-**** or 2O5. O is a letter of the 6 key, so such a pattern is
// read as 1-866-FIX-****, which the one who typed it should be told.
bool HasLetterOForZero(std::string_view written);

// The top best numbers of the pattern, each spelled with its runs kept.
// Required words are asked of the one part that has any digit free; with
// several such parts they are not asked (and a run that is a required word
// answers for the whole pattern). progress and cancel as for RankPattern.
std::vector<RankedNumber> RankPatternKeepingLetters(const PhraseIndex& index, const LetterPattern& pattern,
                                                    size_t top, size_t jobs,
                                                    const RankProgress& progress = nullptr,
                                                    const std::vector<std::string>& required = {},
                                                    const RankCancel* cancel = nullptr);

}  // namespace vx
