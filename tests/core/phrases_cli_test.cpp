// SPDX-License-Identifier: MIT
// phrases_cli_test.cpp - "vorlandix-cli phrases" and "vorlandix-cli rank":
// line format, standard input, word lists of their own, the vocabulary,
// required words, bad calls, and ranking that does not depend on the thread
// count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_frequencies.h"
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
  ASSERT_EQ(lines.size(), 4u);
  // Scored with the word-pair model: FLOWERS's own probability and that of
  // a sentence ending after it.
  EXPECT_EQ(lines[0], "18003569377\t1800-FLOWERS\t6915451");
  // No two-letter word of 22 is a word (BA, CC and AC are left out).
  EXPECT_EQ(lines[3], "22\t22\t-50000");
  EXPECT_EQ(run.err, "");
}

TEST(PhrasesCliTest, ReadsNumbersFromStandardInputAndTakesItsOwnWordList) {
  const WordListFile words("phrases_words.txt", {"call", "ball", "to", "vorlandix"});
  // The list is the whole vocabulary (no AC, BA or CC beside TO), weighed by
  // the built-in counts: CALL (43,931) before BALL; VORLANDIX is not counted.
  cli::testing::CliRun run =
      RunTool({"phrases", "--word-list", words.Path(), "--limit", "2"}, "2255\r\n\n86\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"2255\tCALL\t3965456", "2255\tBALL\t3965373",
                                                      "86\tTO\t1965314", "86\t86\t-50000"}));
  run = RunTool({"phrases", "--word-list", words.Path(), "--max-words", "1", "--limit", "1", "225586"});
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"225586\tCALL-86\t3900456"}));
  run = RunTool({"phrases", "--word-list", words.Path(), "--vocabulary"});
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"BALL\t2255\t373", "CALL\t2255\t456", "TO\t86\t314",
                                                      "VORLANDIX\t867526349\t0"}));
}

TEST(PhrasesCliTest, TheBuiltInVocabularyAddsTheOftenSaidWords) {
  const cli::testing::CliRun run = RunTool({"phrases", "--vocabulary"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_GT(lines.size(), 53000u);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // A dictionary word, acronyms from the counts and from the reviewed list
  // (in capitals) with their commonness and log10 probability, a word the
  // model lacks with the fall-back one, sorted by word; no names, no pieces
  // of contractions.
  EXPECT_TRUE(has("HOME\t4663\t460\t-3.24"));
  EXPECT_TRUE(has("TV\t88\t372\t-4.37"));
  EXPECT_TRUE(has("OK\t65\t441\t-3.84"));
  EXPECT_TRUE(has("DVD\t383\t0\t-5.46"));
  EXPECT_TRUE(has("MEDS\t6337\t238\t-5.33"));
  for (const char* word : {"LL\t", "PETE\t", "AA\t", "PL\t"}) {
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(word);
    })) << word;
  }
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
}

TEST(PhrasesCliTest, ContainsKeepsTheSpellingsWithOneOfTheWords) {
  cli::testing::CliRun run =
      RunTool({"phrases", "--contains", "pizza,Ball", "--limit", "3", "1-800-749-9274", "2255"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Lines(run.out),
            (std::vector<std::string>{"18007499274\t1800-PIZZA-PI\t6865909",
                                      "18007499274\t1800-PIZZA-74\t4850478", "2255\tBALL\t3965521"}));
  // A word of no vocabulary still spells when asked for.
  run = RunTool({"phrases", "--contains", "vorlandix", "--limit", "1", "1-800-867-526-349"});
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"1800867526349\t1800-VORLANDIX\t8915116"}));
  // rank leaves out the numbers without one; numbers from standard input too.
  run = RunTool({"rank", "--range", "2254000-2255999", "--contains", "ball", "--top", "2000", "--jobs", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    const std::string spelling = "-" + line.substr(8, line.rfind('\t') - 8) + "-";
    EXPECT_NE(spelling.find("-BALL-"), std::string::npos) << line;
  }
  EXPECT_LT(lines.size(), 2000u);
  EXPECT_EQ(RunTool({"rank", "--contains", "ball", "--top", "5"}, "2255\n8686\n1800\n").out,
            "2255\tBALL\t3965521\n");
}

// rank's bar goes to a terminal alone, its figure as it is ("0%", not
// pack's "  0%"), and its line is ended before anything else is written.
TEST(PhrasesCliTest, RankDrawsItsProgressBarOnlyOnATerminal) {
  const cli::Args call = {"rank", "--range", "2254000-2255999", "--top", "3", "--jobs", "1"};
  const cli::testing::CliRun quiet = RunTool(call);
  ASSERT_EQ(quiet.code, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  const cli::testing::CliRun shown = RunTool(call, "", {true, false});
  ASSERT_EQ(shown.code, 0);
  EXPECT_EQ(shown.out, quiet.out);
  EXPECT_EQ(shown.err.rfind("\rrank [", 0), 0u) << shown.err;
  EXPECT_NE(shown.err.find("[##############################] 100%\n"), std::string::npos) << shown.err;
  EXPECT_EQ(shown.err.find("]  "), std::string::npos) << shown.err;
  EXPECT_EQ(shown.err.back(), '\n');
}

TEST(PhrasesCliTest, SaysWhatIsWrongWithARangeAPatternOrANumber) {
  const std::vector<std::pair<cli::Args, std::string>> cases = {
      {{"rank", "--range", "12"}, "rank: bad range '12': expected FIRST-LAST, two numbers of digits"},
      {{"rank", "--range", "22-2"},
       "rank: bad range '22-2': FIRST and LAST must have the same number of digits"},
      {{"rank", "--range", "1234567890123456-1234567890123457"},
       "rank: bad range '1234567890123456-1234567890123457': more than 15 digits"},
      {{"rank", "--range", "30-20"}, "rank: bad range '30-20': FIRST is greater than LAST"},
      {{"rank", "--range", "0000000000-9999999999"},
       "rank: bad range '0000000000-9999999999': more than 1000000000 numbers"},
      {{"rank", "--pattern", "1-800-_"},
       "rank: bad pattern '1-800-_': '_' is neither a digit, a letter, * nor a separator (space - . ( ) +)"},
      {{"rank", "--pattern", "RŮŽE"}, "rank: bad pattern 'RŮŽE': 'Ů' is a letter without a key"},
      {{"rank", "--pattern", "--"}, "rank: bad pattern '--': no digits, letters or *"},
      {{"rank", "--pattern", "1234567890123456"},
       "rank: bad pattern '1234567890123456': more than 15 places"},
      {{"rank", "--pattern", "**********"}, "rank: bad pattern '**********': more than 1000000000 numbers"},
      {{"phrases", "12a"},
       "phrases: bad number '12a': a character other than a digit or one of the separators space - . ( ) +"},
      {{"phrases", "1234567890123456"}, "phrases: bad number '1234567890123456': more than 15 digits"},
      {{"phrases", "--", "-"}, "phrases: bad number '-': no digits"},
  };
  for (const auto& [args, message] : cases) {
    const cli::testing::CliRun run = RunTool(args);
    EXPECT_EQ(run.code, 2) << message;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "vorlandix-cli " + message);
  }
}

TEST(PhrasesCliTest, WrongCallsExitWithTwo) {
  const std::vector<cli::Args> calls = {
      {"phrases", "12a"},
      {"phrases", "1234567890123456"},
      {"phrases", "--limit", "0", "2"},
      {"phrases", "--limit"},
      {"phrases", "--max-words", "x", "2"},
      {"phrases", "--bogus", "2"},
      {"rank", "--range", "22-2"},
      {"rank", "--range", "30-20"},
      {"rank", "--range", "2-"},
      {"rank", "--jobs", "0"},
      {"rank", "--top", "-1"},
      {"rank", "2255"},
      {"rank", "--range", "0000000000-9999999999"},
      {"rank", "--top", "10001"},  // each job keeps K
      {"phrases", "--contains", "", "2"},
      {"phrases", "--contains", "call,,ball", "2"},
      {"phrases", "--contains", "x-ray", "2"},
      {"rank", "--contains",
       "r\xC5\xAF\xC5\xBE"
       "e",
       "--range", "2-3"},
      {"rank", "--contains", "call,", "--range", "2-3"},
      {"phrases", "--contains", "1800", "2"},
      {"phrases", "--contains", "abcdefghijklmnop", "2"},
      {"phrases", "--vocabulary", "2255"},
      {"phrases", "--common", "x", "2"},
      // A digit is no letter: as a word it would only spell the kept digits again.
      {"phrases", "--contains", "2", "322227"},
      {"phrases", "--contains", "22", "322227"},
      {"phrases", "--contains", "2a", "322227"},
      {"phrases", "--contains", "a2", "322227"},
      {"rank", "--contains", "2", "--range", "322220-322229"},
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
  const cli::testing::CliRun one =
      RunTool({"rank", "--range", "2255000-2255999", "--top", "15", "--jobs", "1"});
  ASSERT_EQ(one.code, 0) << one.err;
  const std::vector<std::string> lines = Lines(one.out);
  ASSERT_EQ(lines.size(), 15u);
  for (const char* jobs : {"2", "3", "7"}) {
    EXPECT_EQ(RunTool({"rank", "--range", "2255000-2255999", "--top", "15", "--jobs", jobs}).out, one.out)
        << jobs;
  }
  std::string input;
  for (int n = 2255999; n >= 2255000; --n) input += std::to_string(n) + "\n";
  EXPECT_EQ(RunTool({"rank", "--top", "15", "--jobs", "2"}, input).out, one.out);
}

// The collector keeps exactly what sorting every number by its best spelling
// keeps, whatever the threads and however ties fall.
TEST(RankTest, KeepsWhatSortingEveryNumberKeeps) {
  TStringList entries;
  for (const char* w : {"ab ", "ba ", "cab ", "ad ", "be ", "bad ", "dab ", "add ", "ace "}) entries.Add(w);
  const WordFrequencies counts{{"CAB", 1000}, {"AD", 100}};
  const PhraseIndex index(entries, counts, FrequentWords::kLeaveOut);
  NumberRange range;
  Fault fault;
  ASSERT_TRUE(NumberRange::Parse("20000-23999", range, fault, 1000000));
  EXPECT_EQ(range.Count(), 4000u);
  // Without required words, and with words that only some numbers can have.
  for (const std::vector<std::string>& required :
       {std::vector<std::string>{}, std::vector<std::string>{"BAD", "BE"}}) {
    PhraseSpeller speller(index);
    speller.SetRequiredWords(required);
    std::vector<RankedNumber> all;
    for (int n = 20000; n <= 23999; ++n) {
      const std::string digits = std::to_string(n);
      const std::vector<Spelling> best = speller.Spell(digits, 1);
      if (!best.empty()) all.push_back({digits, best.front().text, best.front().score});
    }
    ASSERT_EQ(all.size() < 4000u, !required.empty());
    std::sort(all.begin(), all.end(), RanksBefore);
    for (size_t top : {1, 7, 100, 5000}) {
      const std::vector<RankedNumber> expected(all.begin(),
                                               all.begin() + static_cast<long>(std::min(top, all.size())));
      for (size_t jobs : {1, 2, 5}) {
        EXPECT_EQ(RankRange(index, range, top, jobs, nullptr, required), expected) << top << " " << jobs;
        const RankCancel notCancelled{false};
        EXPECT_EQ(RankRange(index, range, top, jobs, nullptr, required, &notCancelled), expected);
      }
    }
  }
}

TEST(RankTest, ACancelledRankingStopsBeforeItsNextNumbers) {
  const PhraseIndex empty;
  const RankCancel cancelled{true};
  const NumberRange range{"1000000000", "1999999999"};
  EXPECT_TRUE(RankRange(empty, range, 10, 2, nullptr, {}, &cancelled).empty());
  EXPECT_TRUE(RankPattern(empty, NumberPattern{"1**********"}, 10, 2, nullptr, {}, &cancelled).empty());
  TopNumbers collector(10);
  RankNumbers(empty, std::vector<std::string>(100000, "2255"), 2, collector, {}, &cancelled);
  EXPECT_TRUE(collector.TakeSorted().empty());
}

TEST(RankTest, RangesKeepTheirLeadingZeros) {
  NumberRange range;
  Fault fault;
  ASSERT_TRUE(NumberRange::Parse("0098-0102", range, fault, 100));
  EXPECT_EQ(range.Count(), 5u);
  const PhraseIndex empty;
  const std::vector<RankedNumber> ranked = RankRange(empty, range, 10, 2);
  ASSERT_EQ(ranked.size(), 5u);
  EXPECT_EQ(ranked.front(), (RankedNumber{"0098", "0098", -50000}));
  EXPECT_EQ(ranked.back().number, "0102");
  EXPECT_FALSE(NumberRange::Parse("0098-0102", range, fault, 4));
  EXPECT_EQ(fault.kind, FaultKind::kTooManyNumbers);
  EXPECT_EQ(fault.limit, 4u);
}

}  // namespace
}  // namespace vx
