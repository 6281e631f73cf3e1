// SPDX-License-Identifier: MIT
// Tests of the word generator: the two pronounceability tests, the lines of
// known numbers, and the pruned walk against the plain enumeration.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/word_generator.h"
#include "platform/exceptions.h"
#include "support/exhaustive_generator.h"

namespace vx {
namespace {

// Runs the generator on one number and collects each line its callback receives, in order, so
// tests can compare whole lists, order included.
std::vector<std::string> Generate(std::string_view number) {
  std::vector<std::string> lines;
  GenerateWords(number, [&](const AnsiString& line) { lines.push_back(line); });
  return lines;
}

// Collects the same lines from the test-support plain enumeration, which the pruned walk in
// GenerateWords must match line for line.
std::vector<std::string> GenerateExhaustively(std::string_view number) {
  std::vector<std::string> lines;
  testing::ExhaustiveGenerateWords(number, [&](const AnsiString& line) { lines.push_back(line); });
  return lines;
}

// Vowels, Y among them, weigh 0.7, the digits 0 and 1 weigh nothing, and anything else weighs
// -0.8, including another digit, a space and a small letter such as a.
TEST(LetterWeight, VowelsDigitsAndTheRest) {
  for (char vowel : std::string("AEIOUY")) EXPECT_EQ(LetterWeight(vowel), 0.7) << vowel;
  EXPECT_EQ(LetterWeight('0'), 0.0);
  EXPECT_EQ(LetterWeight('1'), 0.0);
  for (char other : std::string("BQZ2a ")) EXPECT_EQ(LetterWeight(other), -0.8) << other;
}

// Four vowels or four consonants in a row fail wherever the run stands, while three pass; a digit
// is no consonant, so BCD0 passes and a string of 1s passes.
TEST(PronounceScore, LimitsRunsOfVowelsAndConsonants) {
  const struct {
    const char* word;
    bool passes;
  } cases[] = {
      {"", true},       {"AEI", true},        {"AEIO", false}, {"BCD", true},
      {"BCDF", false},  {"BCD0", true},       {"BCDA", true},  {"BCDFA", false},
      {"ABCDF", false}, {"1111111111", true}, {"BCDAB", true},
  };
  for (const auto& c : cases) EXPECT_EQ(PronounceScore(c.word), c.passes) << c.word;
}

// Q passes before U or at the end, so AQ and PQ pass but QA and QQ fail; a doubled GG or BB fails
// while EE passes.
TEST(ForbiddenPairs, QRuleAndPairs) {
  const struct {
    const char* word;
    bool passes;
  } cases[] = {
      {"QU", true},  {"AQ", true},    {"PQ", true}, {"QA", false},    {"QQ", false},  {"AQUQA", true},
      {"GG", false}, {"ABBA", false}, {"EE", true}, {"TOOTG", false}, {"WXY", false}, {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ForbiddenPairs(c.word), c.passes) << c.word;
}

TEST(GenerateWords, ShortNumbersGiveTheirFullLists) {
  EXPECT_TRUE(Generate("").empty());
  EXPECT_EQ(Generate("2"), (std::vector<std::string>{"2 =  A", "2 =  B", "2 =  C"}));
  // Of the nine pairs from 22, AA and BB are missing while CC stays; of the twelve from 78, the Q
  // rule keeps only QU.
  EXPECT_EQ(Generate("22"), (std::vector<std::string>{"22 =  AB", "22 =  AC", "22 =  BA", "22 =  BC",
                                                      "22 =  CA", "22 =  CB", "22 =  CC"}));
  EXPECT_EQ(Generate("78"),
            (std::vector<std::string>{"78 =  PT", "78 =  PU", "78 =  PV", "78 =  QU", "78 =  RT", "78 =  RU",
                                      "78 =  RV", "78 =  ST", "78 =  SU", "78 =  SV"}));
  // Keys 0 and 1 carry no letters, so their digits stand for themselves and such a number gives
  // exactly one line.
  EXPECT_EQ(Generate("1"), std::vector<std::string>{"1 =  1"});
  EXPECT_EQ(Generate("0000000000"), std::vector<std::string>{"0000000000 =  0000000000"});
}

// A null first or last leaves that end unchecked; 7777777777 gives nothing because the 7 key has
// only consonants, so every ten-letter word has a run of four.
TEST(GenerateWords, CountsFirstAndLastLinesOfLongNumbers) {
  const struct {
    const char* number;
    size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {"2255", 24, "2255 =  ABJK", "2255 =  CALK"},
      {"5552368", 120, "5552368 =  JKJADMU", "5552368 =  LKLAFOV"},
      {"1234567890", 1590, "1234567890 =  1ADGJOPTY0", nullptr},
      {"2222222222", 2010, "2222222222 =  ABABABABAB", "2222222222 =  CCCACCACAC"},
      {"9999999999", 7274, nullptr, nullptr},
      {"7777777777", 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const std::vector<std::string> lines = Generate(c.number);
    ASSERT_EQ(lines.size(), c.count);
    if (c.first) {
      EXPECT_EQ(lines.front(), c.first);
    }
    if (c.last) {
      EXPECT_EQ(lines.back(), c.last);
    }
    // Beyond the counts and ends, each whole list must equal the plain enumeration's.
    EXPECT_EQ(lines, GenerateExhaustively(c.number));
  }
}

TEST(GenerateWords, MatchesThePlainEnumerationOnRandomNumbers) {
  // The fixed seed keeps the 250 numbers, each of 1 to 10 digits, the same on every run, so a
  // failure can be repeated.
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> length(1, 10);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int run = 0; run < 250; ++run) {
    std::string number;
    for (int k = length(random); k > 0; --k) number.push_back(static_cast<char>('0' + digit(random)));
    ASSERT_EQ(Generate(number), GenerateExhaustively(number)) << number;
  }
}

TEST(GenerateWords, RefusesWhatTheNumberFieldCannotHold) {
  // A letter, an eleventh digit, a leading space or a minus sign each throw rather than give
  // lines.
  for (const char* bad : {"12a", "12345678901", " 12", "-1"}) {
    EXPECT_THROW(Generate(bad), Exception) << bad;
  }
}

}  // namespace
}  // namespace vx
