// SPDX-License-Identifier: MIT
// written_number.cpp - the digits of written numbers.
#include "keypad/written_number.h"

#include <unicode/uchar.h>

#include <cctype>

#include "keypad/keypad_code.h"
#include "platform/codepage.h"

namespace vx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// pattern lets kAnyDigit through as a digit and selects the pattern fault kinds; on failure number
// keeps what was filled before the fault.
bool Dial(std::string_view written, bool pattern, DialedNumber& number, WrittenNumberError& error,
          const KeypadLayout& layout) {
  number = DialedNumber{};
  number.written = AnsiString(written);
  // Each letter as its key's digit, everything else as it was: one byte
  // for each character.
  std::string ascii;
  ascii.reserve(written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(written[i]);
    // PlainLetter's 0 is what marks a character as no letter with a key.
    const unsigned char plain = layout.PlainLetter(c);
    const bool letter = plain != 0;
    if (IsDigit(static_cast<char>(c)) || letter || (pattern && c == kAnyDigit)) {
      // ascii gets exactly one byte per character, so index i in written is also the index in
      // text: for "1 (800)" digitAt is 0, 3, 4, 5 and digits becomes "1800".
      number.digitAt.push_back(i);
      number.fromLetter.push_back(letter);
    } else if (kNumberSeparators.find(static_cast<char>(c)) == std::string_view::npos) {
      // A character Windows-1250 counts as alphabetic but the layout has no key for is reported as
      // a keyless letter, ahead of the pattern or number kinds.
      error = Fault{u_isalpha(Cp1250ToUnicode(c)) ? FaultKind::kLetterWithoutKey
                    : pattern                     ? FaultKind::kNotPatternCharacter
                                                  : FaultKind::kNotNumberCharacter,
                    i};
      return false;
    }
    ascii += letter ? LetterKey(plain) : static_cast<char>(c);
  }
  if (number.digitAt.empty()) {
    error = Fault{pattern ? FaultKind::kNoDigitsLettersOrAny : FaultKind::kNoDigitsOrLetters};
    return false;
  }
  number.text = ascii;
  for (size_t k = 0; k < number.digitAt.size(); ++k) {
    const char digit = ascii[number.digitAt[k]];
    // Every recorded position must now hold a digit or kAnyDigit; a letter whose LetterKey gives
    // anything else raises Exception.
    if (!IsDigit(digit) && digit != kAnyDigit) throw Exception("a letter of a number got no digit");
    number.digits += digit;
  }
  return true;
}

}  // namespace

bool DialWrittenNumber(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout) {
  return Dial(written, false, number, error, layout);
}

bool DialNumberPattern(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout) {
  return Dial(written, true, number, error, layout);
}

std::string RegionOfLocale(std::string_view localeName) {
  const size_t underscore = localeName.find('_');
  if (underscore == std::string_view::npos) return {};
  const std::string_view rest = localeName.substr(underscore + 1);
  const size_t end = rest.find_first_of(".@");
  // For "en_GB.UTF-8" rest is "GB.UTF-8" and region "GB"; a modifier after @ is cut the same way,
  // and anything but exactly two capitals gives "".
  const std::string_view region = rest.substr(0, end);
  if (region.size() != 2 || !std::isupper(static_cast<unsigned char>(region[0])) ||
      !std::isupper(static_cast<unsigned char>(region[1])))
    return {};
  return std::string(region);
}

}  // namespace vx
