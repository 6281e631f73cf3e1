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

TEST(TypeAheadMatch, FindsTheFirstEntryNotBelowThePrefix) {
  // č (E8) folds to c: "\xE8" "aj" is looked for as "caj".
  const TStringList filtered = Entries({"apple ", "Banana ",
                                        "\xC8"
                                        "aj ",
                                        "cake ", "zoo "});
  EXPECT_EQ(TypeAheadMatch(filtered, "a"), 0);
  EXPECT_EQ(TypeAheadMatch(filtered, "b"), 1);
  EXPECT_EQ(TypeAheadMatch(filtered, "ba"), 1);
  EXPECT_EQ(TypeAheadMatch(filtered, "bb"), 2);
  EXPECT_EQ(TypeAheadMatch(filtered, "c"), 2);  // the entry Čaj is lower-cased, then folded
  EXPECT_EQ(TypeAheadMatch(filtered,
                           "\xE8"
                           "a"),
            2);                                   // typed č is c
  EXPECT_EQ(TypeAheadMatch(filtered, "zz"), -1);  // after every entry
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

// Lists of other languages, in their own order: Polish puts the Ł words
// right after the L words, Czech sorts ě with e. Every accented letter counts
// as its plain one, so what is typed finds its place there too.
TEST(TypeAheadMatch, AccentedLettersTheKeypadLeavesAloneCountAsPlainLetters) {
  struct Case {
    const char* typed;
    int match;
  };
  // LAS, ŁADNY, ŁZA, MAPA, ŻABA (Polish order). Typed ł is l too, so "ła"
  // stops at LAS, as "ča" stops at the first "ca" word in a Slovak list.
  const TStringList polish = Entries({"LAS ",
                                      "\xA3"
                                      "ADNY ",
                                      "\xA3"
                                      "ZA ",
                                      "MAPA ",
                                      "\xAF"
                                      "ABA "});
  for (const Case& c : {Case{"l", 0}, Case{"\xB3", 0},
                        Case{"\xB3"
                             "a",
                             0},
                        Case{"lz", 2}, Case{"m", 3}, Case{"z", 4},
                        Case{"\xBF"
                             "ab",
                             4},
                        Case{"zb", -1}}) {
    EXPECT_EQ(TypeAheadMatch(polish, c.typed), c.match) << "Polish, typed '" << c.typed << "'";
  }
  // BĚH, BEZ, BÖSE (Czech order, then a German word).
  const TStringList mixed =
      Entries({"B\xCC"
               "H ",
               "BEZ ",
               "B\xD6"
               "SE "});
  for (const Case& c : {Case{"be", 0}, Case{"bez", 1}, Case{"bo", 2}, Case{"b\xF6s", 2}}) {
    EXPECT_EQ(TypeAheadMatch(mixed, c.typed), c.match) << "typed '" << c.typed << "'";
  }
}

// The index by length answers as the plain filter and the plain type-ahead
// over its list, also where the list's order (case-blind collation) is not
// the type-ahead's (lower-cased, folded bytes): accents, capitals, hyphens.
TEST(EntriesByLength, FiltersAndFindsAsTheListWalkDoes) {
  const TStringList dictionary = Entries({" ",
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

// Long lists, where the index narrows its search by sampled beginnings:
// words of a few letters (some accented, some capitals, now and then a NUL),
// mostly rising with runs out of order, typed beginnings of 1 to 10
// characters, some of them longer than every word.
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
    // Sorted by bytes, then a few runs moved, as a collation leaves them.
    std::sort(words.begin(), words.end());
    for (int m = 0; m < 20; ++m)
      std::rotate(words.begin() + pick(2000), words.begin() + 2000, words.begin() + 2000 + pick(900));
    TStringList dictionary;
    for (const std::string& word : words) dictionary.Add(word + " ");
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
