// SPDX-License-Identifier: MIT
// keypad_layout_test.cpp - the keys of each language's phones: English's
// are the keypad code as it always was, byte for byte; the other languages
// put every accented letter of the code page on its plain letter's key.
#include "keypad/keypad_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "keypad/keypad_code.h"
#include "platform/ansi_string.h"

namespace vx {
namespace {

// The keypad code's own rule, written out: a letter a-z of either case, or
// one of the 18 small letters of the fold table or its capital, is on the
// key of its plain letter; nothing else is.
char EnglishDigit(unsigned char b) {
  static const std::string kKeys = "22233344455566677778889999";
  static const std::string kFolded =
      "\x9A\x9D\x9E\xBE\xE0\xE1\xE4\xE5\xE8\xE9\xED\xEF\xF2\xF3\xF4\xF8\xFA\xFD";
  static const std::string kPlain = "stzlraalceidnooruy";
  unsigned char small = AnsiLowerChar(b);
  const size_t folded = kFolded.find(static_cast<char>(small));
  if (folded != std::string::npos) small = static_cast<unsigned char>(kPlain[folded]);
  return small >= 'a' && small <= 'z' ? kKeys[small - 'a'] : 0;
}

TEST(KeypadLayout, EnglishIsTheKeypadCodeForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const unsigned char byte = static_cast<unsigned char>(b);
    const std::string word(1, static_cast<char>(byte));
    const char digit = EnglishDigit(byte);
    EXPECT_EQ(EnglishKeypad().PlainLetter(byte) != 0, digit != 0);
    if (digit != 0) {
      EXPECT_EQ(WordToNumber(word), std::string(1, digit));
      EXPECT_EQ(WordToNumber(word, EnglishKeypad()), std::string(1, digit));
    }
  }
  EXPECT_EQ(&KeypadOfLanguage("en"), &EnglishKeypad());
  EXPECT_EQ(&KeypadOfLanguage("xx"), &EnglishKeypad());
  EXPECT_EQ(WordToNumber("\xFC"
                         "ber"),
            "");  // über
  EXPECT_EQ(WordToNumber("r\xF9\x9E"
                         "e"),
            "");  // růže
}

TEST(KeypadLayout, OtherLanguagesPutEveryAccentedLetterOnItsPlainLettersKey) {
  // Small letters, each then its capital where it has one.
  struct Key {
    char digit;
    const char* letters;
  };
  const Key keys[] = {
      {'2', "\xE1\xE2\xE3\xE4\xB9\xE6\xE8\xE7"},
      {'3', "\xEF\xF0\xE9\xEA\xEB\xEC"},
      {'4', "\xED\xEE"},
      {'5', "\xE5\xBE\xB3"},
      {'6', "\xF2\xF1\xF3\xF4\xF6\xF5"},
      {'7', "\xE0\xF8\x9C\x9A\xBA\xDF"},
      {'8', "\x9D\xFE\xFA\xF9\xFC\xFB"},
      {'9', "\xFD\x9F\xBF\x9E"},
  };
  for (const char* code : {"sk", "cs", "pl", "hu", "de", "sl", "hr"}) {
    SCOPED_TRACE(code);
    const KeypadLayout& layout = KeypadOfLanguage(code);
    EXPECT_EQ(layout.Language(), code);
    for (const Key& key : keys) {
      for (const char* p = key.letters; *p != '\0'; ++p) {
        const std::string small(1, *p);
        EXPECT_EQ(WordToNumber(small, layout), std::string(1, key.digit)) << static_cast<int>(*p & 0xFF);
        EXPECT_EQ(WordToNumber(AnsiUpperCase(small), layout), std::string(1, key.digit));
      }
    }
    // The plain letters and everything that is no letter stay as English has them.
    for (int b = 0; b < 128; ++b) {
      const std::string word(1, static_cast<char>(b));
      EXPECT_EQ(WordToNumber(word, layout), WordToNumber(word)) << b;
    }
    EXPECT_EQ(WordToNumber("\x80\x84", layout), "");  // the euro sign and a quote are no letters
  }
  EXPECT_EQ(KeypadOfLanguage("pl").OwnLetters(5), "\xA3");  // Ł
  EXPECT_EQ(KeypadOfLanguage("sk").OwnLetters(2), "");
  EXPECT_EQ(EnglishKeypad().OwnLetters(2), "");
}

}  // namespace
}  // namespace vx
