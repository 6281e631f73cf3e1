// SPDX-License-Identifier: MIT
// written_number.h - telephone numbers written with letters, such as
// "1-800-GOT-JUNK": the digits they dial, and what the numbering plans (by
// libphonenumber) make of them.
//
// A written number holds digits, letters and the separators space - . ( ) +.
// Each letter becomes the digit of its key (libphonenumber converts the
// letters A-Z; an accented letter first folds to its plain letter as the
// keypad code folds it, so "čaj" dials as "caj"), and everything else stays
// where it was written: "1 (800) FLOWERS" dials "1 (800) 3569377". A letter
// that folds to no plain letter (ů, ß) has no key. Text is Windows-1250.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_layout.h"
#include "keypad/typed_number.h"
#include "platform/ansi_string.h"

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

inline constexpr size_t kNoPosition = static_cast<size_t>(-1);

struct WrittenNumberError {
  std::string why;          // what is wrong, in words (ASCII)
  size_t at = kNoPosition;  // the index of the character at fault, if one is
};

// Turns the letters of a written number into digits. Fails for a character
// that is neither a digit, a letter with a key nor a separator (error.at is
// its index and error.why ends a sentence that begins with it: "'%' is ..."),
// and for a text without digits or letters.
// A letter's key is layout's (keypad_layout.h).
bool DialWrittenNumber(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout = EnglishKeypad());

// The same for a pattern, where kAnyDigit stands for any digit: it is kept
// in text and in digits.
bool DialNumberPattern(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout = EnglishKeypad());

// Regions are the two-letter codes of ISO 3166 in capitals ("US", "GB").
bool IsKnownRegion(std::string_view region);

// The region of a locale name such as "en_GB.UTF-8", or "" when it names
// none ("C", "POSIX", "en").
std::string RegionOfLocale(std::string_view localeName);

struct NumberCheck {
  bool valid = false;   // the whole number is a valid telephone number
  std::string problem;  // why not, in words (Windows-1250); "" when valid
  // How many of the digits make the number: all of them, or fewer when the
  // letters at the end go past the digits a valid number has
  // ("1-800-CONTACTS": 11 of 12).
  size_t usedDigits = 0;
};

// What libphonenumber makes of a dialed number, read in region when it does
// not start with + and a country calling code.
NumberCheck CheckNumber(const DialedNumber& number, std::string_view region);

enum class NumberFormat { International, National, E164 };

// The first usedDigits digits of the number as libphonenumber writes them
// ("+1 800-468-5865"), or "" when it cannot read them as a number.
std::string FormatNumber(const DialedNumber& number, size_t usedDigits, std::string_view region,
                         NumberFormat format);

}  // namespace vx
