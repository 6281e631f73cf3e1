// SPDX-License-Identifier: MIT
// Tests of the dictionary window's length filter and type-ahead search.
#include "dictionary/dictionary_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/collation.h"
#include "platform/string_list.h"
#include "support/reference_dictionary_filter.h"

namespace vx {
namespace {

using testing::FilterEntries;
using testing::TypeAheadMatch;

TStringList Entries(std::initializer_list<const char*> items) {
  TStringList list;
  for (const char* s : items) list.Add(s);
  return list;
}

WordLengths Ticked(std::initializer_list<int> lengths) {
  WordLengths ticked{};
  for (int n : lengths) ticked[static_cast<size_t>(n)] = true;
  return ticked;
}

TEST(FilterEntries, ListsTheTickedLengthsInDictionaryOrder) {
  const TStringList dictionary =
      Entries({" ", "a ", "an ", "ice cream ", "nospace", "tea ", "to ", "abcdefghij ", "abcdefghijk "});
  TStringList filtered;
  filtered.Add("stale");

  FilterEntries(dictionary, Ticked({2}), filtered);
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"an ", "to "}));

  FilterEntries(dictionary, Ticked({3, 10}), filtered);  // a line of several words counts its first
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"ice cream ", "tea ", "abcdefghij "}));

  FilterEntries(dictionary, Ticked({}), filtered);
  EXPECT_EQ(filtered.Items(), std::vector<AnsiString>{});

  FilterEntries(TStringList(), Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10}), filtered);
  EXPECT_EQ(filtered.Items(), std::vector<AnsiString>{});
}

// The entries in the list's own order, as every entry list is kept.
TStringList Ordered(std::vector<std::string> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  TStringList list;
  for (const std::string& entry : entries) list.Add(entry);
  return list;
}

TEST(TypeAheadMatch, FindsTheFirstEntryNotBelowTheTypedText) {
  const TStringList filtered = Entries({"apple ", "Banana ", "cake ", "cherry ", "zoo "});
  struct Case {
    const char* typed;
    int match;
  };
  for (const Case& c : {Case{"", 0}, Case{"a", 0}, Case{"b", 1}, Case{"ba", 1}, Case{"BAN", 1}, Case{"bb", 2},
                        Case{"c", 2}, Case{"ch", 3}, Case{"cherry", 3}, Case{"cherryz", 4}, Case{"zz", -1}}) {
    EXPECT_EQ(TypeAheadMatch(filtered, c.typed), c.match) << "typed '" << c.typed << "'";
  }
  EXPECT_EQ(TypeAheadMatch(Entries({}), "a"), -1);

  // The index by length finds the first entry too: index 0 is a word.
  const EntriesByLength byLength(filtered);
  const WordLengths every = Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::vector<uint32_t> rows = byLength.Filter(every);
  ASSERT_EQ(rows, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(byLength.TypeAheadMatch(filtered, every, rows, "a"), 0);
  EXPECT_EQ(byLength.TypeAheadMatch(filtered, every, rows, "ba"), 1);
  EXPECT_EQ(byLength.TypeAheadMatch(filtered, every, rows, "zz"), -1);
}

// Lists of other languages, in the list's order (the collation's, which
// keeps Ł apart from L even where it keeps Ż with Z): a word typed with its
// accents finds that very word, never a plain-letter word it folds to.
TEST(TypeAheadMatch, AWordTypedWithItsAccentsFindsThatWord) {
  // Windows-1250 capitals and the small letters typed for them.
  const std::vector<std::pair<std::string, std::string>> words = {
      {"\xAF\xD3\xA3WIAMI", "\xBF\xF3\xB3wiami"},  // ŻÓŁWIAMI
      {"ZO\xA3ZACH", "zo\xB3zach"},                // ZOŁZACH
      {"ZOLWIAMI", "zolwiami"},
      {"\xA3\xD3"
       "DKAMI",
       "\xB3\xF3"
       "dkami"},  // ŁÓDKAMI
      {"LODKAMI", "lodkami"},
      {"LZY", "lzy"},
      {"\x8CLIMAKI", "\x9Climaki"},  // ŚLIMAKI
      {"SLIMAMI", "slimami"},
      {"SZKO\xA3"
       "A",
       "szko\xB3"
       "a"},  // SZKOŁA
      {"SZKOLACY", "szkolacy"},
      {"\x8A"
       "KOLAMI",
       "\x9A"
       "kolami"},  // ŠKOLAMI
      {"SKOLEN", "skolen"},
      {"\xC8"
       "AJOVNA",
       "\xE8"
       "ajovna"},                  // ČAJOVNA
      {"C\xC1KAJE", "c\xE1kaje"},  // CÁKAJE
      {"\xD8"
       "EKAMI",
       "\xF8"
       "ekami"},  // ŘEKAMI
      {"REKAPITULL", "rekapitull"},
  };
  std::vector<std::string> capitals;
  for (const auto& word : words) capitals.push_back(word.first + " ");
  const TStringList list = Ordered(capitals);
  const EntriesByLength byLength(list);
  const WordLengths every = Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::vector<uint32_t> rows = byLength.Filter(every);
  for (const auto& [capital, typed] : words) {
    const int row = byLength.TypeAheadMatch(list, every, rows, typed);
    ASSERT_GE(row, 0) << capital;
    EXPECT_EQ(list[static_cast<int>(rows[static_cast<size_t>(row)])], capital + " ") << "typed " << typed;
    EXPECT_EQ(TypeAheadMatch(list, typed), row) << "typed " << typed;
  }
}

// The index by length answers as the plain filter and the plain type-ahead
// over its list: accents, capitals, hyphens, entries of no listed length.
TEST(EntriesByLength, FiltersAndFindsAsTheListWalkDoes) {
  const TStringList dictionary = Ordered({" ",
                                          "ab ",
                                          "\xC1"
                                          "bel ",
                                          "abel ",
                                          "Ba ",
                                          "\xE8"
                                          "aj ",
                                          "cab ",
                                          "Cz ",
                                          "ice cream ",
                                          "x-ray ",
                                          "xa ",
                                          "Xb ",
                                          "yy ",
                                          "\xBE"
                                          "ad ",
                                          "abcdefghij ",
                                          "abcdefghijk ",
                                          "nospace",
                                          "zz9 ",
                                          "Zz ",
                                          "L\xA3"
                                          "a ",
                                          "l\xF6ss ",
                                          "ma "});
  const EntriesByLength byLength(dictionary);
  const char* const typed[] = {"",    "a", "ab",   "abe", "b",  "\xE8",  "c",  "ca", "cz",
                               "i",   "l", "x",    "x-",  "xb", "y",     "z",  "zz", "zz9",
                               "zzz", "{", "\x01", "l",   "ll", "l\xB3", "lo", "m"};
  for (const WordLengths& lengths : {Ticked({2}), Ticked({3, 4}), Ticked({2, 3, 4, 10}), Ticked({5}),
                                     Ticked({}), Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10})}) {
    TStringList filtered;
    FilterEntries(dictionary, lengths, filtered);
    const std::vector<uint32_t> rows = byLength.Filter(lengths);
    ASSERT_EQ(rows.size(), static_cast<size_t>(filtered.Count()));
    for (size_t r = 0; r < rows.size(); ++r)
      EXPECT_EQ(dictionary[static_cast<int>(rows[r])], filtered[static_cast<int>(r)]);
    for (const char* buffer : typed) {
      EXPECT_EQ(byLength.TypeAheadMatch(dictionary, lengths, rows, buffer), TypeAheadMatch(filtered, buffer))
          << "typed '" << buffer << "', " << rows.size() << " rows";
    }
  }
}

// Long lists, where the index searches each length by halves: words of a
// few letters (some accented, some capitals, now and then a NUL) in the
// list's order, typed beginnings of 1 to 10 characters, some of them longer
// than every word.
TEST(EntriesByLength, LongListsFindAsTheListWalkDoes) {
  const std::string letters = "aAbcC\xE8\xC8\xB3\xA3z\xF6-";
  std::mt19937 random(7);
  const auto pick = [&](size_t n) { return random() % n; };
  for (int round = 0; round < 4; ++round) {
    std::vector<std::string> words;
    for (int n = 0; n < 3000; ++n) {
      std::string word;
      for (size_t k = 0, length = 2 + pick(9); k < length; ++k) word += letters[pick(letters.size())];
      if (pick(200) == 0) word[pick(word.size())] = '\0';
      words.push_back(word);
    }
    for (std::string& word : words) word += ' ';
    const TStringList dictionary = Ordered(words);
    const EntriesByLength byLength(dictionary);
    const WordLengths lengths = round % 2 ? Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10}) : Ticked({9, 10});
    TStringList filtered;
    FilterEntries(dictionary, lengths, filtered);
    const std::vector<uint32_t> rows = byLength.Filter(lengths);
    for (int n = 0; n < 2000; ++n) {
      std::string typed;
      for (size_t k = 0, length = 1 + pick(11); k < length; ++k) typed += letters[pick(letters.size())];
      if (n % 3 == 0) typed = words[pick(words.size())].substr(0, 1 + pick(11));
      ASSERT_EQ(byLength.TypeAheadMatch(dictionary, lengths, rows, typed), TypeAheadMatch(filtered, typed))
          << "round " << round << ", typed a beginning of " << typed.size() << " characters";
    }
    // Eight characters of each long word and then a higher one: past every
    // word that begins with those eight.
    for (const std::string& word : words) {
      if (word.size() < 9) continue;
      const std::string typed = AnsiLowerCase(word.substr(0, 8)) + "z";  // as the window lower-cases keys
      ASSERT_EQ(byLength.TypeAheadMatch(dictionary, lengths, rows, typed), TypeAheadMatch(filtered, typed))
          << "round " << round << ", typed the beginning of " << word.size() << "-character word and z";
    }
  }
}

}  // namespace
}  // namespace vx
