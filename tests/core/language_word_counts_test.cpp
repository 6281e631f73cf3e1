// SPDX-License-Identifier: MIT
// Tests of the other languages' word counts: reading a counts file, what
// they do to the phrase vocabulary, the tool with a missing or damaged one,
// and the spellings of everyday words with the counts the build installs.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "phrases/phrase_index.h"
#include "phrases/word_frequencies.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace vx {
namespace {

using cli::testing::Lines;
using cli::testing::RunTool;

TStringList ListOf(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* line : lines) list.Add(line);
  return list;
}

TEST(WordCounts, ReadsCountsAndWordsLeftOutAndStopsAtTheFirstBadLine) {
  WordFrequencies counts;
  ASSERT_EQ(ReadWordCounts(ListOf({"Word", "BANKA 4200", "km -", "\x8AKOLA 20", "BANKA 5"}), counts).line,
            0u);
  EXPECT_EQ(counts.Count("BANKA"), 4205u);
  EXPECT_EQ(counts.Count("\x8AKOLA"), 20u);  // ŠKOLA
  EXPECT_EQ(counts.Count("KM"), 0u);
  EXPECT_TRUE(counts.LeftOut("KM"));
  EXPECT_FALSE(counts.LeftOut("BANKA"));
  // A word listed twice whose counts add up past 32 bits keeps the most a
  // count can be: summed round, it would come out rare.
  ASSERT_EQ(ReadWordCounts(ListOf({"Word", "\xC8AJ 4294967295", "\xC8AJ 40000", "BANKA 7"}), counts).line,
            0u);
  EXPECT_EQ(counts.Count("\xC8AJ"), 4294967295u);  // ČAJ
  EXPECT_EQ(counts.Count("BANKA"), 7u);

  struct Bad {
    std::vector<const char*> lines;
    size_t line;
  };
  for (const Bad& bad :
       {Bad{{"Slovo", "BANKA 1"}, 1}, Bad{{"Word", "BANKA 1", "BANKA"}, 3}, Bad{{"Word", "BANKA x"}, 2},
        Bad{{"Word", "BANKA 99999999999"}, 2}, Bad{{"Word", "BANKA -1"}, 2}, Bad{{"Word", " 12"}, 2},
        Bad{{"Word", "B4NKA 12"}, 2}, Bad{{"Word", "BANKA 12 13"}, 2}, Bad{{}, 1}}) {
    TStringList lines;
    for (const char* line : bad.lines) lines.Add(line);
    WordFrequencies kept({{"KEPT", 7}});
    const WordCountsFault fault = ReadWordCounts(lines, kept);
    EXPECT_EQ(fault.line, bad.line) << (bad.lines.size() > 1 ? bad.lines[1] : "");
    EXPECT_FALSE(fault.what.empty());
    EXPECT_EQ(kept.Count("KEPT"), 7u);  // a bad file changes nothing
  }
}

TEST(WordCounts, WeighTheVocabularyAndKeepItsLeftOutEntriesOut) {
  TStringList entries = ListOf({"banja ", "banka ", "km ", "ss ", "kl "});
  WordFrequencies counts;
  ASSERT_EQ(ReadWordCounts(ListOf({"Word", "BANKA 4000", "KM -", "SS -", "KL -"}), counts).line, 0u);
  const std::vector<PhraseWord> vocabulary = PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut);
  ASSERT_EQ(vocabulary.size(), 2u);
  EXPECT_EQ(vocabulary[0].text, "BANJA");
  EXPECT_EQ(vocabulary[0].weight, 0);
  EXPECT_EQ(vocabulary[1].text, "BANKA");
  EXPECT_EQ(vocabulary[1].weight, CommonnessWeight(4000));
  // The index made straight from the entries holds the same words.
  const PhraseIndex index(entries, counts, FrequentWords::kLeaveOut);
  EXPECT_EQ(index.WordCount(), 2u);
}

class LanguageCountsFolder : public testing_support::TempFolderTest {
 protected:
  void Pack(const std::string& name, const std::string& list) {
    Write("list.txt", list);
    BuildDictionaryFile(Path("list.txt"), Path(name));
  }
  struct ChosenFolder {
    explicit ChosenFolder(const std::string& path) { setenv("VORLANDIX_DICTIONARIES", path.c_str(), 1); }
    ~ChosenFolder() { unsetenv("VORLANDIX_DICTIONARIES"); }
  };
};

// Two words of one code: the counted one spells first; an entry the counts
// leave out never spells. Without the counts, or with damaged ones, the tool
// says so, names the file, and still spells with the words unweighed.
TEST_F(LanguageCountsFolder, TheCountsOrderTheSpellingsAndABadFileIsReportedNotFatal) {
  Pack("sk.dict", "Word\r\nBANJA\r\nBANKA\r\nKL\r\n");
  const ChosenFolder folder(dir_.string());
  const auto unweighed = RunTool({"--language", "sk", "phrases", "22652"});
  ASSERT_EQ(unweighed.code, 0) << unweighed.err;
  EXPECT_EQ(Lines(unweighed.out)[0].substr(0, 12), "22652\tBANJA\t");
  EXPECT_NE(unweighed.err.find(Path("sk.counts")), std::string::npos) << unweighed.err;

  Pack("sk.counts", "Word\r\nBANKA 4000\r\nKL -\r\n");
  const auto weighed = RunTool({"--language", "sk", "phrases", "22652", "55"});
  ASSERT_EQ(weighed.code, 0) << weighed.err;
  EXPECT_EQ(weighed.err, "");
  const std::vector<std::string> lines = Lines(weighed.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 12), "22652\tBANKA\t");
  for (const std::string& line : lines) EXPECT_EQ(line.find("KL"), std::string::npos) << line;

  Pack("sk.counts", "Word\r\nBANKA 4000\r\nBANJA\r\n");
  const auto damaged = RunTool({"--language", "sk", "rank", "--top", "1"}, "22652\n");
  ASSERT_EQ(damaged.code, 0) << damaged.err;
  EXPECT_NE(damaged.err.find("the word counts file " + Path("sk.counts") + " is damaged: line 3"),
            std::string::npos)
      << damaged.err;
}

// Everyday words of each language, typed as their digits, spell themselves
// first; the abbreviations of the dictionaries (KM, SS, BA, CC) and the
// English words of the Polish list never lead a spelling.
TEST(BuiltLanguageCounts, EverydayWordsSpellThemselvesFirst) {
  struct Case {
    const char* code;
    std::vector<const char*> words;  // UTF-8, in capitals
  };
  for (const Case& c :
       {Case{"sk",
             {"BANKA", "TAXI", "HOTEL", "KINO", "LEK\u00C1RE\u0147", "OBCHOD", "\u0160KOLA", "PO\u0160TA",
              "DOM"}},
        Case{"cs", {"BANKA", "\u0160KOLA", "KV\u011ATINY", "L\u00C9K\u00C1RNA", "PIVO", "TAXI"}},
        Case{"pl", {"APTEKA", "SZKO\u0141A", "KWIATY", "SKLEP", "KSI\u0104\u017bKI"}},
        Case{"hu", {"BANK", "ISKOLA", "VIR\u00C1G", "K\u00D6NYV", "ZENE", "BOLT"}},
        Case{"de", {"APOTHEKE", "BANK", "BLUMEN", "B\u00C4CKEREI", "B\u00DCCHER", "SCHULE", "HOTEL", "WEIN"}},
        Case{"sl", {"LEKARNA", "HOTEL", "KINO", "PO\u0160TA", "GLASBA", "BANKA"}},
        Case{"hr",
             {"LJEKARNA", "HOTEL", "KINO", "BOLNICA", "GLAZBA", "BANKA", "\u0160KOLA", "PO\u0160TA",
              "KU\u0106A", "TRGOVINA"}}}) {
    SCOPED_TRACE(c.code);
    std::string typed;
    for (const char* word : c.words) typed += std::string(word) + "\n";
    const auto digits = RunTool({"--language", c.code, "word"}, typed);
    ASSERT_EQ(digits.code, 0) << digits.err;
    const auto spelled = RunTool({"--language", c.code, "phrases", "--limit", "1"}, digits.out);
    ASSERT_EQ(spelled.code, 0) << spelled.err;
    EXPECT_EQ(spelled.err, "");
    const std::vector<std::string> lines = Lines(spelled.out);
    ASSERT_EQ(lines.size(), c.words.size());
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_NE(lines[i].find("\t" + std::string(c.words[i]) + "\t"), std::string::npos) << lines[i];
  }
  const auto slovak = RunTool({"--language", "sk", "phrases", "--limit", "5", "2255", "3569377", "5677"});
  for (const std::string& line : Lines(slovak.out)) {
    for (const char* abbreviation : {"-KL", "BA-", "CC-", "-SS", "KM-", "-KM"})
      EXPECT_EQ(line.find(abbreviation), std::string::npos) << line;
  }
  const auto polish =
      RunTool({"--language", "pl", "phrases", "--limit", "3", "--contains", "G\u00D3RA", "4672329"});
  for (const std::string& line : Lines(polish.out)) {
    for (const char* english : {"-DAY", "-YOU"}) EXPECT_EQ(line.find(english), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace vx
