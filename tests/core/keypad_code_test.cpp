// SPDX-License-Identifier: MIT
// Tests of the keypad code: groups, folding of accented letters, and the
// digits of a word.
#include "keypad/keypad_code.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vx {
namespace {

struct WordCase {
  const char* word;  // Windows-1250
  const char* digits;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// quoted word instead of dumping the raw fields.
void PrintTo(const WordCase& c, std::ostream* os) { *os << '\'' << c.word << '\''; }

class WordToNumberTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordToNumberTest, GivesTheDigits) { EXPECT_EQ(WordToNumber(GetParam().word), GetParam().digits); }

// The literals are split because a hex escape takes every following hex digit, so "\xE8aj" would
// swallow the a. The cases show that spaces at the ends drop while an inner one stays, a trailing
// parenthesised part drops but keeps the space before it, digits pass through, and a hyphen, a
// tab, a leading parenthesis or a letter with no key empties the whole result.
INSTANTIATE_TEST_SUITE_P(Words, WordToNumberTest,
                         ::testing::Values(WordCase{"", ""}, WordCase{"    ", ""}, WordCase{"HELLO", "43556"},
                                           WordCase{"  Hello ", "43556"},
                                           WordCase{"\xE8"
                                                    "aj",
                                                    "225"},  // čaj
                                           WordCase{"\xC8"
                                                    "AJ",
                                                    "225"},  // ČAJ: capitals fold after lower-casing
                                           WordCase{"\xBC"
                                                    "udo",
                                                    "5836"},  // Ľudo
                                           WordCase{"\xF4"
                                                    "smy",
                                                    "6769"},  // ôsmy
                                           WordCase{"r\xF9\x9E"
                                                    "e",
                                                    ""},  // růže: ů has no key
                                           WordCase{"\xFC"
                                                    "ber",
                                                    ""},  // über: ü has no key
                                           WordCase{"a1b", "212"}, WordCase{"0800", "0800"},
                                           WordCase{"ab cd", "22 23"}, WordCase{"hello(1)", "43556"},
                                           WordCase{"HELLO(1)", "43556"}, WordCase{"word (n)", "9673 "},
                                           WordCase{"(abc", ""}, WordCase{"abc(", "222"},
                                           WordCase{"x-ray", ""}, WordCase{"A-B", ""}, WordCase{"a\tb", ""},
                                           WordCase{"word ", "9673"}, WordCase{"ice cream ", "423 27326"},
                                           WordCase{"pqrs tuv wxyz", "7777 888 9999"}));

// Only small accented letters fold; a capital such as Č stays, which is why WordToNumber must
// lower-case before folding.
TEST(FoldDiacritics, FoldsSmallAccentedLettersOnly) {
  EXPECT_EQ(FoldDiacritics("\xE8"
                           "aj"),
            "caj");
  EXPECT_EQ(FoldDiacritics("\xC8"
                           "aj"),
            "\xC8"
            "aj");  // capitals stay
  // The whole table, in order, and a few accented letters outside it.
  EXPECT_EQ(FoldDiacritics("\x9A\x9D\x9E\xBE\xE0\xE1\xE4\xE5\xE8\xE9\xED\xEF\xF2\xF3\xF4\xF8\xFA\xFD"),
            "stzlraalceidnooruy");
  // Accented letters outside the table come back unchanged, so they find no key later.
  EXPECT_EQ(FoldDiacritics("\xEC\xF9\xFC\xF6\xB3\xB9"), "\xEC\xF9\xFC\xF6\xB3\xB9");  // ě ů ü ö ł ą
}

// Keys 0 and 1 hold their own digit; the groups of 2 to 9 joined give the alphabet once and in
// order, so every letter sits on exactly one key.
TEST(KeypadGroup, ListsTheLettersOfEachKey) {
  EXPECT_EQ(KeypadGroup(0), "0");
  EXPECT_EQ(KeypadGroup(1), "1");
  EXPECT_EQ(KeypadGroup(2), "ABC");
  EXPECT_EQ(KeypadGroup(7), "PQRS");
  EXPECT_EQ(KeypadGroup(9), "WXYZ");
  std::string all;
  for (int d = 2; d <= 9; ++d) all += KeypadGroup(d);
  EXPECT_EQ(all, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

}  // namespace
}  // namespace vx
