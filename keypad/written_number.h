// SPDX-License-Identifier: MIT
// written_number.h - telephone numbers written with letters, such as
// "1-800-GOT-JUNK": the digits they dial.
//
// A written number holds digits, letters and the separators space - . ( ) +.
// Each letter becomes the digit of its key (the keypad code's, of the
// language's layout: an accented letter first folds to its plain letter, so
// "čaj" dials as "caj"), and everything else stays where it was written:
// "1 (800) FLOWERS" dials "1 (800) 3569377". A letter that folds to no
// plain letter (ů, ß in English) has no key. Text is Windows-1250.
//
// What the numbering plans make of a dialed number is number_plans.h's,
// apart so that only the programs that check numbers load the library that
// knows the plans.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_layout.h"
#include "keypad/typed_number.h"
#include "platform/ansi_string.h"
#include "platform/exceptions.h"

namespace vx {

// What a pattern has where any digit may stand.
inline constexpr char kAnyDigit = '*';

struct DialedNumber {
  AnsiString written;            // the text as it was given
  AnsiString text;               // the same with each letter replaced by its key's digit
  std::string digits;            // the digits of text alone (and kAnyDigit in a pattern)
  std::vector<size_t> digitAt;   // where each of digits stands in text
  std::vector<bool> fromLetter;  // whether it was written as a letter
};

// What is wrong with a written number or pattern: its kind, and at, the
// index of the character at fault, when one is.
using WrittenNumberError = Fault;

// Turns the letters of a written number into digits. Fails for a character
// that is neither a digit, a letter with a key nor a separator
// (kLetterWithoutKey or kNotNumberCharacter, error.at its index), and for a
// text without digits or letters (kNoDigitsOrLetters).
// A letter's key is layout's (keypad_layout.h).
bool DialWrittenNumber(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout = EnglishKeypad());

// The same for a pattern, where kAnyDigit stands for any digit: it is kept
// in text and in digits (kNotPatternCharacter and kNoDigitsLettersOrAny for
// its faults).
bool DialNumberPattern(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout = EnglishKeypad());

// The region of a locale name such as "en_GB.UTF-8", or "" when it names
// none ("C", "POSIX", "en").
std::string RegionOfLocale(std::string_view localeName);

}  // namespace vx
