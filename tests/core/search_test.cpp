// SPDX-License-Identifier: MIT
// Tests of the search: the stripped number, the dictionary result line, the
// indexed dictionary pass against the plain per-entry loop, and the order
// of a whole search.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "keypad/number_search.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "support/reference_search.h"

namespace vx {
namespace {

// A dictionary built the way the loader builds it, from word-list lines
// (without the word list's header line).
TStringList Dictionary(const std::vector<std::string>& words) {
  std::string text = "Header\n";
  for (const std::string& word : words) text += word + "\n";
  TStringList entries;
  SetEntries(entries, OrderedEntries(text).List());
  return entries;
}

std::vector<std::string> DictionaryLines(const TStringList& entries, std::string_view number) {
  std::vector<std::string> lines;
  DictionaryIndex(entries).AddDictionaryLines(number, [&](const AnsiString& line) { lines.push_back(line); });
  return lines;
}

std::vector<std::string> ReferenceLines(const TStringList& entries, std::string_view number) {
  std::vector<std::string> lines;
  testing::ReferenceDictionaryLines(entries, number, [&](const AnsiString& line) { lines.push_back(line); });
  return lines;
}

TEST(StrippedNumber, DropsZerosAndOnes) {
  EXPECT_EQ(StrippedNumber("1020304"), "234");
  EXPECT_EQ(StrippedNumber("0110"), "");
  EXPECT_EQ(StrippedNumber(""), "");
}

TEST(AddDictionaryResult, PutsTheWordOverTheMatchedDigits) {
  const struct {
    const char* number;
    const char* entry;
    int offset;
    const char* line;
  } cases[] = {
      {"2255", "ALL ", 1, "2255 = ALL (dictionary)  = 2ALL"},
      {"2022", "ABC ", 0, "2022 = ABC (dictionary)  = A0BC"},
      {"02255", "ALL ", 1, "02255 = ALL (dictionary)  = 02ALL"},
      {"5552368", "JKL ", 0, "5552368 = JKL (dictionary)  = JKL2368"},
      {"2222", "AB ", 2, "2222 = AB (dictionary)  = 22AB"},
      {"1210", "B ", 0, "1210 = B (dictionary)  = 1B10"},
      // Text after the first blank stands in the line but not in the result.
      {"96731", "word (n) ", 0, "96731 = word (n) (dictionary)  = word1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddDictionaryResult(c.number, StrippedNumber(c.number), c.entry, c.offset), c.line) << c.number;
  }
}

TEST(DictionaryIndex, ListsMatchesByEntryThenOffset) {
  const TStringList entries = Dictionary({"ALL", "AB", "ABC", "JKL", "BA"});
  const struct {
    const char* number;
    std::vector<std::string> lines;
  } cases[] = {
      {"2255",
       {"2255 = AB (dictionary)  = AB55", "2255 = ALL (dictionary)  = 2ALL",
        "2255 = BA (dictionary)  = BA55"}},
      {"2022",
       {"2022 = AB (dictionary)  = A0B2", "2022 = AB (dictionary)  = 20AB", "2022 = ABC (dictionary)  = A0BC",
        "2022 = BA (dictionary)  = B0A2", "2022 = BA (dictionary)  = 20BA"}},
      {"2222",
       {"2222 = AB (dictionary)  = AB22", "2222 = AB (dictionary)  = 2AB2", "2222 = AB (dictionary)  = 22AB",
        "2222 = ABC (dictionary)  = ABC2", "2222 = ABC (dictionary)  = 2ABC",
        "2222 = BA (dictionary)  = BA22", "2222 = BA (dictionary)  = 2BA2",
        "2222 = BA (dictionary)  = 22BA"}},
      {"5552368", {"5552368 = JKL (dictionary)  = JKL2368"}},
      {"25", {}},       // the code of ALL is longer than what is left of the number
      {"0101010", {}},  // nothing left once 0s and 1s are gone
      {"32222",
       {"32222 = AB (dictionary)  = 3AB22", "32222 = AB (dictionary)  = 32AB2",
        "32222 = ABC (dictionary)  = 3ABC2", "32222 = ABC (dictionary)  = 32ABC",
        "32222 = BA (dictionary)  = 3BA22", "32222 = BA (dictionary)  = 32BA2"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(DictionaryLines(entries, c.number), c.lines);
    EXPECT_EQ(ReferenceLines(entries, c.number), c.lines);
  }
}

TEST(DictionaryIndex, EntriesWithoutAMatchableCodeAreNeverListed) {
  // x-ray and the empty line have no code at all; a1b, ice cream and 0800
  // have codes with a 1, a space or a 0, which no stripped number holds.
  const TStringList entries = Dictionary({"x-ray", "",
                                          "r\xF9\x9E"
                                          "e",
                                          "a1b", "ice cream", "0800", "(abc"});
  for (const char* number : {"2", "22", "2222222222", "1", "0800", "4232732", "97"}) {
    EXPECT_TRUE(DictionaryLines(entries, number).empty()) << number;
  }
}

TEST(DictionaryIndex, CodeStopsAtTheFirstParenthesis) {
  const TStringList entries = Dictionary({"word (n)"});
  EXPECT_EQ(DictionaryLines(entries, "9673"),
            std::vector<std::string>{"9673 = word (n) (dictionary)  = word"});
}

TEST(DictionaryIndex, EmptyOrHeaderOnlyDictionaryGivesNoLines) {
  EXPECT_TRUE(DictionaryLines(TStringList(), "2255").empty());
  EXPECT_TRUE(DictionaryLines(Dictionary({}), "2255").empty());
  DictionaryIndex empty;
  EXPECT_EQ(empty.EntryCount(), 0u);
  empty.AddDictionaryLines("2255", [](const AnsiString&) { FAIL(); });
}

TEST(DictionaryIndex, CopiesTheEntries) {
  auto entries = std::make_unique<TStringList>(Dictionary({"ALL"}));
  const DictionaryIndex index(*entries);
  entries.reset();
  std::vector<std::string> lines;
  index.AddDictionaryLines("255", [&](const AnsiString& line) { lines.push_back(line); });
  EXPECT_EQ(lines, std::vector<std::string>{"255 = ALL (dictionary)  = ALL"});
}

TEST(DictionaryIndex, MatchesThePlainLoopOnRandomDictionaries) {
  // Words over few letters of few keys, so that many entries share codes and
  // many numbers match at several offsets; accented capitals and small
  // letters fold to the same keys, and a few words have no code.
  std::mt19937 random(1250);
  const std::string letters = "abdgjmptwADGJ\xE1\xC8\xE8\xF4-1 ";
  std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
  std::uniform_int_distribution<int> length(1, 6);
  std::vector<std::string> words;
  for (int w = 0; w < 3000; ++w) {
    std::string word;
    // Now and then a line whose code runs past the fifteen characters that
    // the index sorts as one integer.
    const int n = w % 10 == 0 ? 14 + static_cast<int>(random() % 7) : length(random);
    for (int k = n; k > 0; --k) word.push_back(letters[letter(random)]);
    words.push_back(word);
  }
  const TStringList entries = Dictionary(words);
  const DictionaryIndex index(entries);
  const std::string digits = "0123456789";
  std::uniform_int_distribution<size_t> digit(0, 9);
  std::uniform_int_distribution<int> numberLength(0, 10);
  size_t matched = 0;
  for (int run = 0; run < 300; ++run) {
    std::string number;
    for (int k = numberLength(random); k > 0; --k) number.push_back(digits[digit(random)]);
    std::vector<std::string> lines;
    index.AddDictionaryLines(number, [&](const AnsiString& line) { lines.push_back(line); });
    ASSERT_EQ(lines, ReferenceLines(entries, number)) << number;
    matched += lines.size();
  }
  EXPECT_GT(matched, 1000u);  // the comparison saw real matches
}

TEST(SearchNumber, DictionaryLinesComeBeforeGeneratedLines) {
  const DictionaryIndex index(Dictionary({"ALL", "BALL"}));
  std::vector<std::string> lines;
  SearchNumber(index, "2255", [&](const AnsiString& line) { lines.push_back(line); });
  ASSERT_EQ(lines.size(), 2u + 24u);
  EXPECT_EQ(lines[0], "2255 = ALL (dictionary)  = 2ALL");
  EXPECT_EQ(lines[1], "2255 = BALL (dictionary)  = BALL");
  EXPECT_EQ(lines[2], "2255 =  ABJK");
  EXPECT_EQ(lines.back(), "2255 =  CALK");
}

TEST(SearchNumber, ZerosAndOnesOnlyGiveTheOneGeneratedLine) {
  const DictionaryIndex index(Dictionary({"A", "ALL", "x-ray"}));
  std::vector<std::string> lines;
  SearchNumber(index, "1010", [&](const AnsiString& line) { lines.push_back(line); });
  EXPECT_EQ(lines, std::vector<std::string>{"1010 =  1010"});
}

// The lines are the plain dictionary pass's, then the generator's lines,
// and each is its record as ResultLine writes it.
TEST(SearchResults, RecordsCarryTheSpelledResultAndFormatAsTheLines) {
  const TStringList entries = Dictionary({"ALL", "BALL", "x-ray"});
  const DictionaryIndex index(entries);
  for (const char* number : {"2255", "102055", "92255"}) {
    std::vector<std::string> lines = ReferenceLines(entries, number);
    GenerateWords(number, [&](const AnsiString& line) { lines.push_back(line); });
    std::vector<std::string> searched;
    SearchNumber(index, number, [&](const AnsiString& line) { searched.push_back(line); });
    EXPECT_EQ(searched, lines) << number;
    std::vector<SearchResult> results;
    SearchResults(index, number, [&](const SearchResult& result) { results.push_back(result); });
    ASSERT_EQ(results.size(), lines.size()) << number;
    for (size_t i = 0; i < results.size(); ++i) {
      EXPECT_EQ(ResultLine(number, results[i]), lines[i]) << number;
      // The spelled result is what the list's old parse took: the text after the last blank.
      EXPECT_EQ(results[i].result, lines[i].substr(lines[i].rfind(' ') + 1)) << lines[i];
    }
  }
  std::vector<SearchResult> results;
  SearchResults(index, "102055", [&](const SearchResult& result) { results.push_back(result); });
  ASSERT_GE(results.size(), 2u);
  EXPECT_EQ(results[0].source, SearchResult::Source::kDictionary);
  EXPECT_EQ(results[0].entry, "ALL ");
  EXPECT_EQ(results[0].offset, 0);
  EXPECT_EQ(results[0].result, "10A0LL");
  EXPECT_EQ(results.back().source, SearchResult::Source::kGenerator);
  EXPECT_EQ(results.back().entry, "");
}

TEST(SearchNumber, EmptyNumberGivesNothingAndBadNumbersAreRefusedBeforeAnyLine) {
  const DictionaryIndex index(Dictionary({"ALL"}));
  int lines = 0;
  SearchNumber(index, "", [&](const AnsiString&) { ++lines; });
  for (const char* bad : {"2255x", "22555555555"}) {
    EXPECT_THROW(SearchNumber(index, bad, [&](const AnsiString&) { ++lines; }), Exception) << bad;
  }
  EXPECT_EQ(lines, 0);
}

}  // namespace
}  // namespace vx
