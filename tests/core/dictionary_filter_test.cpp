// SPDX-License-Identifier: MIT
// Tests of the dictionary window's length filter and type-ahead search.
#include <gtest/gtest.h>

#include "dictionary/dictionary_filter.h"
#include "platform/string_list.h"

namespace vx {
namespace {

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
      Entries({"Word", " ", "a ", "an ", "ice cream ", "nospace", "tea ", "to ", "abcdefghij ", "abcdefghijk "});
  TStringList filtered;
  filtered.Add("stale");

  FilterEntries(dictionary, Ticked({2}), filtered);
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"Word", "an ", "to "}));

  FilterEntries(dictionary, Ticked({3, 10}), filtered);  // a line of several words counts its first
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"Word", "ice cream ", "tea ", "abcdefghij "}));

  FilterEntries(dictionary, Ticked({}), filtered);
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"Word"}));

  FilterEntries(TStringList(), Ticked({2, 3, 4, 5, 6, 7, 8, 9, 10}), filtered);
  EXPECT_EQ(filtered.Items(), (std::vector<AnsiString>{"Word"}));
}

TEST(TypeAheadMatch, FindsTheFirstEntryNotBelowThePrefix) {
  // č (E8) folds to c: "\xE8" "aj" is looked for as "caj".
  const TStringList filtered = Entries({"Word", "apple ", "Banana ", "\xC8" "aj ", "cake ", "zoo "});
  EXPECT_EQ(TypeAheadMatch(filtered, "b"), 2);
  EXPECT_EQ(TypeAheadMatch(filtered, "ba"), 2);
  EXPECT_EQ(TypeAheadMatch(filtered, "bb"), 3);
  EXPECT_EQ(TypeAheadMatch(filtered, "c"), 3);         // the entry Čaj is lower-cased, then folded
  EXPECT_EQ(TypeAheadMatch(filtered, "\xE8" "a"), 3);  // typed č is c
  EXPECT_EQ(TypeAheadMatch(filtered, "zz"), -1);   // after every entry
  EXPECT_EQ(TypeAheadMatch(Entries({"Word"}), "a"), -1);
}

}  // namespace
}  // namespace vx
