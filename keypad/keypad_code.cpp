// SPDX-License-Identifier: MIT
// keypad_code.cpp - the keypad's letter groups, the accent fold and a word's digits.
#include "keypad/keypad_code.h"

#include <array>
#include <cstddef>
#include <utility>

#include "keypad/keypad_layout.h"

namespace vx {

namespace {

// This is indexed by digit. Groups 2-9 hold the key's capitals, and 0 and 1 hold the digit itself.
constexpr std::string_view kGroups[10] = {"0", "1", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};

constexpr std::pair<unsigned char, char> kFold[] = {
    {0x9A, 's'}, {0x9D, 't'}, {0x9E, 'z'}, {0xBE, 'l'}, {0xE0, 'r'}, {0xE1, 'a'},
    {0xE4, 'a'}, {0xE5, 'l'}, {0xE8, 'c'}, {0xE9, 'e'}, {0xED, 'i'}, {0xEF, 'd'},
    {0xF2, 'n'}, {0xF3, 'o'}, {0xF4, 'o'}, {0xF8, 'r'}, {0xFA, 'u'}, {0xFD, 'y'},
};

struct FoldTable {
  std::array<unsigned char, 256> to{};
  // Every byte first maps to itself, and then only the bytes listed in kFold are overwritten with
  // their plain letter. This is all done at compile time.
  constexpr FoldTable() {
    for (int b = 0; b < 256; ++b) to[b] = static_cast<unsigned char>(b);
    for (auto [from, plain] : kFold) to[from] = static_cast<unsigned char>(plain);
  }
};
constexpr FoldTable kFoldTable;

// The digit of a small letter a-z, or 0 for any other byte.
struct DigitTable {
  std::array<char, 256> digit{};
  // Each capital is shifted to its small letter; for example, 'P' of "PQRS" sets digit['p'] to
  // '7'. Bytes never set keep the 0 of the value-initialised array.
  constexpr DigitTable() {
    for (int d = 2; d <= 9; ++d) {
      for (char letter : kGroups[d])
        digit[static_cast<unsigned char>(letter - 'A' + 'a')] = static_cast<char>('0' + d);
    }
  }
};
constexpr DigitTable kDigits;

}  // namespace

std::string_view KeypadGroup(int digit) {
  return (digit >= 0 && digit <= 9) ? kGroups[digit] : std::string_view{};
}

// Capitals and accented bytes give 0 here, so callers must fold and lower-case first.
char LetterKey(unsigned char plainLetter) { return kDigits.digit[plainLetter]; }

unsigned char FoldDiacriticChar(unsigned char c) { return kFoldTable.to[c]; }

AnsiString FoldDiacritics(std::string_view text) {
  AnsiString out(text);
  // Folding is done byte for byte in place, so the result always has the input's length.
  for (char& c : out) c = static_cast<char>(kFoldTable.to[static_cast<unsigned char>(c)]);
  return out;
}

AnsiString WordToNumber(std::string_view word) { return WordToNumber(word, EnglishKeypad()); }

AnsiString WordToNumber(std::string_view word, const KeypadLayout& layout) {
  // Trimmed, and each letter to its key: in one pass, character by character.
  size_t first = 0;
  size_t last = word.size();
  // The cast to unsigned keeps bytes of 128 and above from turning negative and being trimmed as
  // blanks; only bytes up to 32 are trimmed.
  auto byte = [&word](size_t i) { return static_cast<unsigned char>(word[i]); };
  while (first < last && byte(first) <= 32) ++first;
  while (last > first && byte(last - 1) <= 32) --last;
  AnsiString result;
  result.reserve(last - first);
  for (size_t i = first; i < last; ++i) {
    const char c = static_cast<char>(byte(i));
    // PlainLetter is 0 for digits and spaces, so they fall through to the next branch unchanged.
    if (const unsigned char plain = layout.PlainLetter(byte(i))) {
      result += kDigits.digit[plain];
    } else if ((c >= '0' && c <= '9') || c == ' ') {
      result += c;
    } else if (c == '(') {
      // Everything from the first '(' on is ignored, but a space before it stays. For example, "
      // FLOWERS (shop)" gives "3569377 ".
      return result;
    } else {
      // Any other character, such as '-' or '+', empties the whole result rather than leaving the
      // digits found so far.
      return {};
    }
  }
  return result;
}

}  // namespace vx
