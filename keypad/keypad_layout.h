// SPDX-License-Identifier: MIT
// keypad_layout.h - which letters each language's telephones print on their
// keys.
//
// English, the language carried in the program, has the keypad code as it
// always was: the 26 letters, and the 18 accented small letters of its fold
// table (keypad_code.h) as their plain letters; "über" and "růže" have no
// digits there. The phones sold where the code page's other languages are
// spoken put every accented letter on the key of its plain letter:
//
//   2  á â ă ä ą ć č ç     5  ĺ ľ ł               8  ť ţ ú ů ü ű
//   3  ď đ é ę ë ě         6  ň ń ó ô ö ő         9  ý ź ż ž
//   4  í î                 7  ŕ ř ś š ş ß
//
// and their capitals. A language's own letters also stand in the letter
// pickers after the plain ones (Polish 5: J K L Ł). Text is Windows-1250.
#pragma once

#include <array>
#include <string_view>

#include "platform/ansi_string.h"

namespace vx {

class KeypadLayout {
 public:
  // The plain small letter a-z whose key byte c (of either case) is on, or 0
  // for a byte on no letter key.
  unsigned char PlainLetter(unsigned char c) const { return plain_[c]; }
  // The language's own letters on key digit (2-9) beyond its plain ones, in
  // capitals; "" for English, whose pickers hold the plain letters alone.
  std::string_view OwnLetters(int digit) const;
  // The language's code ("en", "pl"...).
  std::string_view Language() const { return language_; }

 private:
  friend struct KeypadLayouts;
  std::string_view language_;
  std::array<unsigned char, 256> plain_{};
  std::array<std::string_view, 10> ownLetters_{};
};

// The layout of the built-in language: the keypad code as it always was.
const KeypadLayout& EnglishKeypad();
// The layout of a language by its code; English's for "en" and for a code
// no language of the program has.
const KeypadLayout& KeypadOfLanguage(std::string_view code);

}  // namespace vx
