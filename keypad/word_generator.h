// SPDX-License-Identifier: MIT
// word_generator.h - the pronounceable letter combinations of a telephone number.
//
// Every combination of the letters of the number's keys is a candidate; a
// candidate is kept when its running vowel/consonant score stays within
// +-2 (PronounceScore) and it holds no forbidden letter pair and no Q that
// is followed by anything but U (ForbiddenPairs). Each kept candidate becomes
// the line "<number> =  <candidate>", in alphabetical order of the candidates.
#pragma once

#include <functional>
#include <string_view>

#include "platform/ansi_string.h"

namespace vx {

// Receives one result line. The text is only valid during the call: copy it
// to keep it.
using LineSink = std::function<void(const AnsiString& line)>;

// 0.7 for the vowels A E I O U Y (capitals only), 0.0 for the digits 0 and
// 1, -0.8 for every other character.
double LetterWeight(char ch);

// True while the running score (score * 0.8 + weight, per character) never
// goes beyond +-2; an empty word passes.
bool PronounceScore(std::string_view word);

// True when the first Q (if any, and not last) is followed by U and none of
// the forbidden pairs (IU, TG, AE, BF, WW, ... , AA, BB, GG) occurs.
bool ForbiddenPairs(std::string_view word);

// Raises Exception unless number is empty or one to ten digits,
// the only texts the number field can hold.
void CheckNumberText(std::string_view number);

// Hands the generated lines of number to sink, in enumeration order. number
// is the text of the number field: empty (no line) or one to ten digits.
// Raises Exception for anything else.
void GenerateWords(std::string_view number, const LineSink& sink);

// Receives one kept candidate, valid only during the call.
using CombinationSink = std::function<void(std::string_view letters)>;
// The kept candidates themselves, in the same order, without their line.
void GenerateCombinations(std::string_view number, const CombinationSink& sink);

}  // namespace vx
