// SPDX-License-Identifier: MIT
// pattern_letters_test.cpp - a pattern's letters kept as written: how a
// pattern is cut at them, and its ranking against scoring every number.
#include "phrases/pattern_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"

namespace vx {
namespace {

PhraseIndex SmallIndex() {
  TStringList entries;
  for (const char* word : {"CALL ", "BALL ", "TEST ", "GUEST ", "UTTER ", "TUTOR ", "NOW ", "TO ", "BE "}) {
    entries.Add(word);
  }
  return PhraseIndex(entries, {}, FrequentWords::kLeaveOut);
}

TEST(CutPatternAtLetters, RunsOfLettersWrittenTogetherAreGroups) {
  const struct {
    const char* written;
    std::vector<std::string> parts;
    std::vector<std::string> runs;
    std::vector<std::string> runDigits;
  } cases[] = {
      {"1-888-***-TEST", {"1888***", ""}, {"TEST"}, {"8378"}},
      {"1-800-got-junk", {"1800", "", ""}, {"GOT", "JUNK"}, {"468", "5865"}},
      {"CALL**", {"", "**"}, {"CALL"}, {"2255"}},
      {"\xE8"
       "aj *",
       {"", "*"},
       {"\xC8"
        "AJ"},
       {"225"}},  // čaj, in Windows-1250
      {"(800) 1**", {"8001**"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    LetterPattern pattern;
    WrittenNumberError error;
    ASSERT_TRUE(CutPatternAtLetters(c.written, pattern, error)) << static_cast<int>(error.kind);
    EXPECT_EQ(pattern.parts, c.parts);
    EXPECT_EQ(pattern.runs, c.runs);
    EXPECT_EQ(pattern.runDigits, c.runDigits);
  }
  LetterPattern pattern;
  WrittenNumberError error;
  EXPECT_FALSE(CutPatternAtLetters("1-800-**?", pattern, error));
  EXPECT_EQ(error.at, 8u);
}

// Scores every number of the pattern as its parts' best spellings around
// the runs, as the ranking means to, and keeps the top scores.
std::vector<int> EveryNumbersScore(const PhraseIndex& index, const LetterPattern& pattern, size_t top) {
  std::vector<int> scores;
  std::string free;
  for (const std::string& part : pattern.parts) free += part;
  const size_t stars = static_cast<size_t>(std::count(free.begin(), free.end(), kAnyDigit));
  PhraseSpeller speller(index);
  uint64_t count = 1;
  for (size_t i = 0; i < stars; ++i) count *= 10;
  for (uint64_t n = 0; n < count; ++n) {
    std::string digits = std::to_string(n);
    digits.insert(0, stars - digits.size(), '0');
    size_t next = 0;
    int score = 0;
    const size_t last = pattern.parts.size() - 1;
    for (size_t p = 0; p < pattern.parts.size(); ++p) {
      std::string part = pattern.parts[p];
      for (char& c : part) {
        if (c == kAnyDigit) c = digits[next++];
      }
      if (!part.empty()) {
        const Spelling best = speller.Spell(part, 1).front();
        const bool endsWithWord = !(best.text.back() >= '0' && best.text.back() <= '9');
        score += best.score - (p != last && endsWithWord ? kLastWordScore : 0);
      }
      if (p < pattern.runs.size()) {
        const bool ends = p + 1 == last && pattern.parts[last].empty();
        score += static_cast<int>(pattern.runs[p].size()) * kWordDigitScore + kGroupScore +
                 (ends ? kLastWordScore : 0);
      }
    }
    scores.push_back(score);
  }
  std::sort(scores.begin(), scores.end(), std::greater<>());
  scores.resize(std::min(scores.size(), top));
  return scores;
}

TEST(RankPatternKeepingLetters, EverySpellingKeepsTheLettersAndTheBestAreTheBestOfAll) {
  const PhraseIndex index = SmallIndex();
  for (const char* written : {"1-888-***-TEST", "**-CALL-**", "TO-**-NOW"}) {
    SCOPED_TRACE(written);
    LetterPattern pattern;
    WrittenNumberError error;
    ASSERT_TRUE(CutPatternAtLetters(written, pattern, error));
    NumberPattern digits;
    ASSERT_TRUE(NumberPattern::Parse(written, digits, error, 100000));
    const std::vector<RankedNumber> ranked = RankPatternKeepingLetters(index, pattern, 40, 2);
    ASSERT_EQ(ranked.size(), 40u);
    std::vector<int> scores;
    for (const RankedNumber& number : ranked) {
      scores.push_back(number.score);
      ASSERT_EQ(number.number.size(), digits.digits.size());
      for (size_t i = 0; i < digits.digits.size(); ++i) {
        if (digits.digits[i] != kAnyDigit) {
          EXPECT_EQ(number.number[i], digits.digits[i]) << number.number;
        }
      }
      // Each run stands as its own group, where it was written.
      std::string dashed = "-" + number.spelling + "-";
      for (const std::string& run : pattern.runs) {
        EXPECT_NE(dashed.find("-" + run + "-"), std::string::npos) << number.spelling;
      }
    }
    EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(), RanksBefore));
    EXPECT_EQ(scores, EveryNumbersScore(index, pattern, 40));
  }
  // 1-888-***-TEST never turns its TEST into another word of the same keys.
  LetterPattern test;
  WrittenNumberError error;
  ASSERT_TRUE(CutPatternAtLetters("1-888-***-TEST", test, error));
  for (const RankedNumber& number : RankPatternKeepingLetters(index, test, 1000, 2)) {
    ASSERT_GE(number.spelling.size(), 5u);
    EXPECT_EQ(number.spelling.substr(number.spelling.size() - 5), "-TEST");
  }
}

// O beside a digit or a free place reads as a zero meant and typed as the
// letter; an O within a word, or a word beside digits, does not.
TEST(HasLetterOForZero, TellsTheOsThatStandForZeros) {
  struct Case {
    const char* written;
    bool zero;
  };
  for (const Case& c :
       {Case{"1-8OO-FIX-****", true}, Case{"2O5", true}, Case{"1-800-o*", true}, Case{"***-OO", false},
        Case{"1-800-GO-****", false}, Case{"1-888-***-FOOD", false}, Case{"1-800-FLOWERS", false},
        Case{"O-800", false}, Case{"1-800-***-0000", false}, Case{"", false}, Case{"OO", false}}) {
    EXPECT_EQ(HasLetterOForZero(c.written), c.zero) << c.written;
  }
}

}  // namespace
}  // namespace vx
