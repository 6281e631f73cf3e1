// SPDX-License-Identifier: MIT
// phrases_cli_test.cpp - "vorlandix-cli phrases" and "vorlandix-cli rank":
// line format, standard input, word lists with and without their own common
// words, bad calls, and ranking that does not depend on the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"

namespace vx {
namespace {

using cli::testing::RunTool;

using cli::testing::Lines;

// A word list file in the dictionary text format, removed at the end.
class WordListFile {
 public:
  WordListFile(const std::string& name, std::initializer_list<const char*> words)
      : path_(::testing::TempDir() + name) {
    std::ofstream out(path_, std::ios::binary);
    out << "Word\r\n";
    for (const char* w : words) out << w << "\r\n";
  }
  ~WordListFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

TEST(PhrasesCliTest, PrintsNumberSpellingAndScoreBestFirst) {
  const cli::testing::CliRun run = RunTool({"phrases", "--limit", "3", "1-800-356-9377", "(2) 2"});
  EXPECT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "18003569377\t1800-FLOWERS\t6927");
  EXPECT_EQ(lines[3].substr(0, 3), "22\t");
  EXPECT_EQ(lines[5], "22\t22\t-50");
  EXPECT_EQ(run.err, "");
}

TEST(PhrasesCliTest, ReadsNumbersFromStandardInputAndTakesItsOwnWordList) {
  const WordListFile words("phrases_words.txt", {"call", "ball", "to"});
  const WordListFile common("phrases_common.txt", {"call"});
  // Without marks the two words count the same; with them CALL comes first.
  cli::testing::CliRun run = RunTool({"phrases", "--word-list", words.Path(), "--limit", "2"}, "2255\r\n\n86\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"2255\tBALL\t3970", "2255\tCALL\t3970", "86\tTO\t1970",
                                                       "86\t86\t-50"}));
  run = RunTool({"phrases", "--word-list", words.Path(), "--common", common.Path(), "--limit", "2", "2255"});
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"2255\tCALL\t3974", "2255\tBALL\t3970"}));
  run = RunTool({"phrases", "--word-list", words.Path(), "--max-words", "1", "--limit", "1", "225586"});
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"225586\tBALL-86\t3900"}));
}

TEST(PhrasesCliTest, WrongCallsExitWithTwo) {
  const std::vector<cli::Args> calls = {
      {"phrases", "12a"},           {"phrases", "1234567890123456"}, {"phrases", "--limit", "0", "2"},
      {"phrases", "--limit"},       {"phrases", "--max-words", "x", "2"}, {"phrases", "--bogus", "2"},
      {"rank", "--range", "22-2"},  {"rank", "--range", "30-20"},   {"rank", "--range", "2-"},
      {"rank", "--jobs", "0"},      {"rank", "--top", "-1"},        {"rank", "2255"},
      {"rank", "--range", "0000000000-9999999999"}, {"rank", "--top", "10001"},  // each job keeps K
  };
  for (const cli::Args& call : calls) {
    const cli::testing::CliRun run = RunTool(call);
    EXPECT_EQ(run.code, 2) << call[1] << " " << (call.size() > 2 ? call[2] : "");
    EXPECT_NE(run.err, "");
  }
  // A bad line of standard input is reported and left out; the run fails at its end.
  const cli::testing::CliRun badLine = RunTool({"rank"}, "2255\n22x\n");
  EXPECT_EQ(badLine.code, 1);
  EXPECT_EQ(badLine.out.substr(0, 5), "2255\t");
  EXPECT_NE(badLine.err.find("line 2"), std::string::npos);
  EXPECT_EQ(RunTool({"phrases", "--word-list", "/nonexistent/words.txt", "2"}).code, 1);
}

TEST(RankCliTest, TheSameBestNumbersForAnyNumberOfThreads) {
  const cli::testing::CliRun one = RunTool({"rank", "--range", "2255000-2255999", "--top", "15", "--jobs", "1"});
  ASSERT_EQ(one.code, 0) << one.err;
  const std::vector<std::string> lines = Lines(one.out);
  ASSERT_EQ(lines.size(), 15u);
  for (const char* jobs : {"2", "3", "7"}) {
    EXPECT_EQ(RunTool({"rank", "--range", "2255000-2255999", "--top", "15", "--jobs", jobs}).out, one.out) << jobs;
  }
  std::string input;
  for (int n = 2255999; n >= 2255000; --n) input += std::to_string(n) + "\n";
  EXPECT_EQ(RunTool({"rank", "--top", "15", "--jobs", "2"}, input).out, one.out);
}

// The collector keeps exactly what sorting every number by its best spelling
// keeps, whatever the threads and however ties fall.
TEST(RankTest, KeepsWhatSortingEveryNumberKeeps) {
  TStringList entries;
  entries.Add("Word");
  for (const char* w : {"ab ", "ba ", "cab ", "ad ", "be ", "bad ", "dab ", "add ", "ace "}) entries.Add(w);
  const CommonWords common{"CAB", "AD"};
  const PhraseIndex index(entries, &common);
  PhraseSpeller speller(index);
  std::vector<RankedNumber> all;
  for (int n = 20000; n <= 23999; ++n) {
    const std::string digits = std::to_string(n);
    const Spelling best = speller.Spell(digits, 1).front();
    all.push_back({digits, best.text, best.score});
  }
  std::sort(all.begin(), all.end(), RanksBefore);
  NumberRange range;
  std::string why;
  ASSERT_TRUE(NumberRange::Parse("20000-23999", range, why, 1000000)) << why;
  EXPECT_EQ(range.Count(), 4000u);
  for (size_t top : {1, 7, 100, 5000}) {
    const std::vector<RankedNumber> expected(all.begin(), all.begin() + static_cast<long>(std::min(top, all.size())));
    for (size_t jobs : {1, 2, 5}) EXPECT_EQ(RankRange(index, range, top, jobs), expected) << top << " " << jobs;
  }
}

TEST(RankTest, RangesKeepTheirLeadingZeros) {
  NumberRange range;
  std::string why;
  ASSERT_TRUE(NumberRange::Parse("0098-0102", range, why, 100));
  EXPECT_EQ(range.Count(), 5u);
  const PhraseIndex empty;
  const std::vector<RankedNumber> ranked = RankRange(empty, range, 10, 2);
  ASSERT_EQ(ranked.size(), 5u);
  EXPECT_EQ(ranked.front(), (RankedNumber{"0098", "0098", -50}));
  EXPECT_EQ(ranked.back().number, "0102");
  EXPECT_FALSE(NumberRange::Parse("0098-0102", range, why, 4));
}

}  // namespace
}  // namespace vx
