// SPDX-License-Identifier: MIT
// digit_score_test.cpp - the digit score: which digits it scores, its
// patterns and their order, and ranking by digits or by the better of words
// and digits, against sorting every number.
#include "phrases/digit_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "phrases/rank_request.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"

namespace vx {
namespace {

using Kind = DigitPatternKind;

TEST(DigitScoreTest, ScoresTheDigitsAfterTheFixedCode) {
  struct Case {
    const char* digits;
    size_t start;
  };
  const Case cases[] = {
      {"18005555555", 4},                     // 1 and a toll-free code
      {"8005555555", 3},                      // a toll-free code without the 1
      {"12125551212", 4},                     // 1 and an area code
      {"2125551212", 3},                      // an area code
      {"11255512120", 0},                     // no area code starts with 1
      {"1125551212", 0},  {"0800123456", 0},  // not North American: whole
      {"5551212", 0},     {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoredDigitsStart(c.digits), c.start) << c.digits;
}

struct PatternCase {
  const char* digits;
  int points;  // the score before it is put on the word scale
  std::vector<DigitPattern> patterns;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.digits; }

class DigitPatternsTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DigitPatternsTest, FindsThePatternsAndCountsTheBestWhole) {
  const PatternCase& c = GetParam();
  DigitPatterns patterns;
  EXPECT_EQ(DigitScore(c.digits, &patterns), c.points * 1000 + kPlainDigitScore);
  EXPECT_EQ(std::vector<DigitPattern>(patterns.begin(), patterns.end()), c.patterns);
  EXPECT_EQ(DigitScore(c.digits), c.points * 1000 + kPlainDigitScore);
}

INSTANTIATE_TEST_SUITE_P(Table, DigitPatternsTest,
                         ::testing::Values(
                             // Seven of one digit: a mirror and a block too, but those add nothing.
                             PatternCase{"18002222222", 7000, {{Kind::kSameDigit, 4, 7, 2, 7000}}},
                             PatternCase{"18001234567", 6300, {{Kind::kRunUp, 4, 7, 0, 6300}}},
                             PatternCase{"18009876543", 6300, {{Kind::kRunDown, 4, 7, 0, 6300}}},
                             // The block 12 repeated, and half of the three fives beside it.
                             PatternCase{
                                 "18005551212",
                                 3600 + 1500,
                                 {{Kind::kRepeatedBlock, 7, 4, 2, 3600}, {Kind::kSameDigit, 4, 3, 5, 3000}}},
                             PatternCase{"0800123123", 5400, {{Kind::kRepeatedBlock, 4, 6, 3, 5400}}},
                             // Not North American: scored whole.
                             PatternCase{"0800123456", 6300, {{Kind::kRunUp, 3, 7, 0, 6300}}},
                             PatternCase{"18001233210", 4200, {{Kind::kMirror, 4, 6, 0, 4200}}},
                             // The zeros at the end are a round ending rather than three zeros.
                             PatternCase{"18004857000", 3500, {{Kind::kRoundEnding, 8, 3, 0, 3500}}},
                             PatternCase{"2127000000", 6500, {{Kind::kRoundEnding, 4, 6, 0, 6500}}},
                             PatternCase{"18004857200", 2500, {{Kind::kRoundEnding, 9, 2, 0, 2500}}},
                             // Only three digits, and no pattern covers more.
                             PatternCase{"18002252335", 2000, {{Kind::kFewDigits, 4, 7, 3, 2000}}},
                             // Digits 9 and 0 are no run; two digits alike are no pattern.
                             PatternCase{"18004857291", 0, {}}, PatternCase{"18004890716", 0, {}},
                             PatternCase{"18004485591", 0, {}}));

// One digit repeated above a run above a round ending above a plain number;
// the same score is ordered by the spelling (the fixed code and the digits).
TEST(DigitScoreTest, RanksRepeatsAboveRunsAboveRoundEndingsAbovePlainNumbers) {
  const std::vector<std::string> expected = {
      "18003333333",  // seven threes and seven fives tie: the spelling decides
      "18005555555", "18001234567", "18005551212", "18004857000", "18004857291",
  };
  std::vector<RankedNumber> ranked;
  for (const std::string& digits : expected) ranked.push_back(RankedByDigits(digits));
  std::reverse(ranked.begin(), ranked.end());
  std::sort(ranked.begin(), ranked.end(), RanksBefore);
  std::vector<std::string> order;
  for (const RankedNumber& r : ranked) order.push_back(r.number);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(ranked[0].spelling, "1800-3333333");
  EXPECT_EQ(ranked[0].score, ranked[1].score);
  EXPECT_TRUE(ranked[0].byDigits);
  EXPECT_EQ(RankedByDigits("5551212").spelling, "5551212");
}

// The scale of the words: seven of one digit just below one word over the
// seven digits, above two words or more over them, and a number without a
// pattern below its digits kept whole.
TEST(DigitScoreTest, SitsOnTheWordScale) {
  const int oneWord = 7 * kWordDigitScore + 2 * kGroupScore + kLastWordScore;
  const int twoWords = 7 * kWordDigitScore + 3 * kGroupScore + kLastWordScore;
  EXPECT_LT(DigitScore("18002222222"), oneWord);
  EXPECT_GT(DigitScore("18002222222"), twoWords + 2 * 1460);
  EXPECT_LT(DigitScore("18004857291"), kGroupScore);
}

// A ranking by digits or by both keeps exactly what sorting every number
// keeps, whatever the threads.
TEST(DigitRankTest, KeepsWhatSortingEveryNumberKeeps) {
  TStringList entries;
  for (const char* w : {"ab ", "ba ", "cab ", "ad ", "be ", "bad ", "dab ", "add ", "ace ", "abba "})
    entries.Add(w);
  const PhraseIndex index(entries, WordFrequencies{{"CAB", 1000}}, FrequentWords::kLeaveOut);
  NumberRange range;
  Fault fault;
  ASSERT_TRUE(NumberRange::Parse("1800220000-1800233999", range, fault, 1000000));
  for (const RankScore scoring : {RankScore::kDigits, RankScore::kBoth}) {
    PhraseSpeller speller(index);
    std::vector<RankedNumber> all;
    for (long n = 1800220000; n <= 1800233999; ++n) {
      const std::string digits = std::to_string(n);
      RankedNumber byDigits = RankedByDigits(digits);
      const Spelling best = speller.Spell(digits, 1).front();
      if (scoring == RankScore::kBoth && best.score >= byDigits.score)
        all.push_back({digits, best.text, best.score});
      else
        all.push_back(byDigits);
    }
    std::sort(all.begin(), all.end(), RanksBefore);
    if (scoring == RankScore::kBoth) {
      // Both kinds are among the best.
      const auto fromDigits =
          std::count_if(all.begin(), all.begin() + 200, [](const RankedNumber& r) { return r.byDigits; });
      EXPECT_GT(fromDigits, 0);
      EXPECT_LT(fromDigits, 200);
    }
    for (size_t top : {1, 50, 200}) {
      const std::vector<RankedNumber> expected(all.begin(), all.begin() + static_cast<long>(top));
      for (size_t jobs : {1, 3})
        EXPECT_EQ(RankRange(index, range, top, jobs, nullptr, {}, nullptr, scoring), expected)
            << top << " " << jobs;
    }
  }
}

TEST(DigitRankTest, RequiredWordsLeaveOutNumbersWithoutOne) {
  TStringList entries;
  for (const char* w : {"cab ", "bad "}) entries.Add(w);
  const PhraseIndex index(entries, WordFrequencies{}, FrequentWords::kLeaveOut);
  const std::vector<RankedNumber> ranked =
      RankPattern(index, NumberPattern{"18005******"}, 10, 2, nullptr, {"CAB"}, nullptr, RankScore::kDigits);
  ASSERT_EQ(ranked.size(), 10u);
  for (const RankedNumber& r : ranked) {
    EXPECT_NE(r.number.find("222", 4), std::string::npos) << r.number;
    EXPECT_TRUE(r.byDigits);
  }
  // 1-800-555-5555 would lead, but has no CAB.
  EXPECT_EQ(ranked.front().number, "18005222222");
}

TEST(DigitRankTest, ReadsTheWayToScore) {
  RankScore scoring = RankScore::kWords;
  EXPECT_TRUE(ReadRankScore("digits", scoring));
  EXPECT_EQ(scoring, RankScore::kDigits);
  EXPECT_TRUE(ReadRankScore("both", scoring));
  EXPECT_EQ(scoring, RankScore::kBoth);
  EXPECT_TRUE(ReadRankScore("words", scoring));
  EXPECT_EQ(scoring, RankScore::kWords);
  EXPECT_FALSE(ReadRankScore("Digits", scoring));
  EXPECT_FALSE(ReadRankScore("", scoring));
}

TEST(RankScoreCliTest, RanksByDigitsAndSaysWhy) {
  const cli::testing::CliRun run = cli::testing::RunTool(
      {"rank", "--range", "18005550000-18005559999", "--score", "digits", "--top", "3", "--explain"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(cli::testing::Lines(run.out),
            (std::vector<std::string>{"18005555555\t1800-5555555\t6900000\t7 fives",
                                      "18005555500\t1800-5555500\t6150000\t5 fives, ends 00",
                                      "18005550000\t1800-5550000\t5900000\tends 0000, 3 fives"}));
}

// A spelling number and a repeated-digit number both before a plain one.
TEST(RankScoreCliTest, BothTakesTheBetterOfWordsAndDigits) {
  const cli::testing::CliRun run = cli::testing::RunTool({"rank", "--score", "both", "--explain"},
                                                         "18004857291\n18003569377\n18002222222\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = cli::testing::Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "18003569377\t1800-FLOWERS\t6915451\twords: FLOWERS (7 of 11 digits)");
  EXPECT_EQ(lines[1], "18002222222\t1800-2222222\t6900000\t7 twos");
  EXPECT_EQ(lines[2].substr(0, 12), "18004857291\t");
  // By words alone, 1-800-222-2222 is spelled as well as it can be.
  const cli::testing::CliRun words = cli::testing::RunTool({"rank", "--explain"}, "18002222222\n");
  EXPECT_EQ(words.out, "18002222222\t1800-BABA-CAB\t6865788\twords: BABA CAB (7 of 11 digits)\n");
  EXPECT_EQ(cli::testing::RunTool({"rank", "--explain"}, "22\n").out, "22\t22\t-50000\tno words\n");
}

TEST(RankScoreCliTest, AnotherWayToScoreExitsWithTwoAndListsTheChoices) {
  for (const char* score : {"word", "", "Both"}) {
    const cli::testing::CliRun run = cli::testing::RunTool({"rank", "--score", score}, "2255\n");
    EXPECT_EQ(run.code, 2) << score;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("for '--score': expected words, digits or both"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace vx
