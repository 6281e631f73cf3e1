// SPDX-License-Identifier: MIT
// keypad_layout.cpp - the letters of each language's keys.
#include "keypad/keypad_layout.h"

#include <cstddef>
#include <utility>

#include "keypad/keypad_code.h"

namespace vx {

namespace {

// Every accented small letter of Windows-1250 and its plain letter, as the
// phones of the code page's languages place them.
constexpr std::pair<unsigned char, char> kAccentedLetters[] = {
    {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xE4, 'a'}, {0xB9, 'a'},  // á â ă ä ą
    {0xE6, 'c'}, {0xE8, 'c'}, {0xE7, 'c'},                            // ć č ç
    {0xEF, 'd'}, {0xF0, 'd'},                                         // ď đ
    {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xEC, 'e'},               // é ę ë ě
    {0xED, 'i'}, {0xEE, 'i'},                                         // í î
    {0xE5, 'l'}, {0xBE, 'l'}, {0xB3, 'l'},                            // ĺ ľ ł
    {0xF2, 'n'}, {0xF1, 'n'},                                         // ň ń
    {0xF3, 'o'}, {0xF4, 'o'}, {0xF6, 'o'}, {0xF5, 'o'},               // ó ô ö ő
    {0xE0, 'r'}, {0xF8, 'r'},                                         // ŕ ř
    {0x9C, 's'}, {0x9A, 's'}, {0xBA, 's'}, {0xDF, 's'},               // ś š ş ß
    {0x9D, 't'}, {0xFE, 't'},                                         // ť ţ
    {0xFA, 'u'}, {0xF9, 'u'}, {0xFC, 'u'}, {0xFB, 'u'},               // ú ů ü ű
    {0xFD, 'y'},                                                      // ý
    {0x9F, 'z'}, {0xBF, 'z'}, {0x9E, 'z'},                            // ź ż ž
};

struct OwnLetters {
  std::string_view language;
  // Each language's letters beyond the plain ones, in capitals, by key 0-9.
  std::array<std::string_view, 10> onKey;
};

// Slovak's pickers stay as they always were: the plain letters alone.
constexpr OwnLetters kOwnLetters[] = {
    {"cs",
     {"", "", "\xC1\xC8", "\xCF\xC9\xCC", "\xCD", "", "\xD2\xD3", "\xD8\x8A", "\x8D\xDA\xD9", "\xDD\x8E"}},
    {"pl", {"", "", "\xA5\xC6", "\xCA", "", "\xA3", "\xD1\xD3", "\x8C", "", "\x8F\xAF"}},
    {"hu", {"", "", "\xC1", "\xC9", "\xCD", "", "\xD3\xD6\xD5", "", "\xDA\xDC\xDB", ""}},
    {"de", {"", "", "\xC4", "", "", "", "\xD6", "\xDF", "\xDC", ""}},
    {"sl", {"", "", "\xC8", "", "", "", "", "\x8A", "", "\x8E"}},
    {"hr", {"", "", "\xC6\xC8", "\xD0", "", "", "", "\x8A", "", "\x8E"}},
};

constexpr std::string_view kOtherLanguages[] = {"sk", "cs", "pl", "hu", "de", "sl", "hr"};

}  // namespace

struct KeypadLayouts {
  KeypadLayout english;
  std::array<KeypadLayout, std::size(kOtherLanguages)> others;

  KeypadLayouts() {
    english.language_ = "en";
    for (int b = 0; b < 256; ++b) {
      const unsigned char plain = FoldDiacriticChar(AnsiLowerChar(static_cast<unsigned char>(b)));
      english.plain_[static_cast<size_t>(b)] = plain >= 'a' && plain <= 'z' ? plain : 0;
    }
    for (size_t i = 0; i < others.size(); ++i) {
      KeypadLayout& layout = others[i];
      layout.language_ = kOtherLanguages[i];
      layout.plain_ = english.plain_;
      for (auto [small, plain] : kAccentedLetters) {
        layout.plain_[small] = static_cast<unsigned char>(plain);
        layout.plain_[AnsiUpperChar(small)] = static_cast<unsigned char>(plain);
      }
      for (const OwnLetters& own : kOwnLetters)
        if (own.language == layout.language_) layout.ownLetters_ = own.onKey;
    }
  }
};

namespace {

const KeypadLayouts& Layouts() {
  static const KeypadLayouts layouts;
  return layouts;
}

}  // namespace

std::string_view KeypadLayout::OwnLetters(int digit) const {
  return digit >= 0 && digit <= 9 ? ownLetters_[static_cast<size_t>(digit)] : std::string_view();
}

const KeypadLayout& EnglishKeypad() { return Layouts().english; }

const KeypadLayout& KeypadOfLanguage(std::string_view code) {
  for (const KeypadLayout& layout : Layouts().others)
    if (layout.Language() == code) return layout;
  return Layouts().english;
}

}  // namespace vx
