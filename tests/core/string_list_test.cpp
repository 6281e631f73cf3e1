// SPDX-License-Identifier: MIT
// Tests of the string list: sorted mode, duplicates, the line rules of
// loading, and the joined text.
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/streams.h"

namespace vx {
namespace {

// The lines of text, whose number CountLines must know without them.
std::vector<AnsiString> Lines(std::string_view text) {
  std::vector<AnsiString> lines = SplitLines(text);
  EXPECT_EQ(CountLines(text), lines.size()) << std::string(text);
  return lines;
}

TEST(SplitLines, FollowsTheLineRules) {
  using V = std::vector<AnsiString>;
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a"), V{"a"});
  EXPECT_EQ(Lines("a\r\n"), V{"a"});                                   // none follows a final end
  EXPECT_EQ(Lines("a\rb\nc\r\nd"), (V{"a", "b", "c", "d"}));           // CR, LF, CR LF
  EXPECT_EQ(Lines("a\n\r\nb\n\n"), (V{"a", "", "b", ""}));             // empty lines inside count
  EXPECT_EQ(Lines("a\n\rb"), (V{"a", "", "b"}));                       // LF CR is two ends
  EXPECT_EQ(Lines(std::string_view("a\nb\0c\nd", 7)), (V{"a", "b"}));  // NUL ends the text
}

TEST(StringList, SortedAddFindsItsPlaceAndDropsCaseBlindDuplicates) {
  TStringList list;
  list.SetSorted(true);
  EXPECT_EQ(list.Add("pear"), 0);
  EXPECT_EQ(list.Add("Apple"), 0);
  EXPECT_EQ(list.Add("fig"), 1);
  EXPECT_EQ(list.Add("APPLE"), 0);  // dropped: the index of the one kept
  EXPECT_EQ(list.Items(), (std::vector<AnsiString>{"Apple", "fig", "pear"}));
  EXPECT_EQ(list.IndexOf("FIG"), 1);
  EXPECT_EQ(list.IndexOf("kiwi"), -1);
}

TEST(StringList, BulkAddInSortedModeEqualsAddingOneByOne) {
  const std::vector<AnsiString> lines = {"b", "A", "c", "a", "B", "ab", "", "Ab", "ba", " ", "", "zz", "Zz"};
  TStringList one;
  one.SetSorted(true);
  one.Add("C");  // present before the batch: it wins over the batch's "c"
  for (const auto& s : lines) one.Add(s);
  TStringList bulk;
  bulk.SetSorted(true);
  bulk.Add("C");
  bulk.AddStrings(lines);
  EXPECT_EQ(bulk.Items(), one.Items());
  EXPECT_EQ(bulk.IndexOf("c"), bulk.IndexOf("C"));
  EXPECT_EQ(bulk[bulk.IndexOf("c")], "C");
}

// Bulk adds take a nearly sorted batch apart into its increasing run and the
// texts out of place; every shape of batch must still give the list that
// adding one by one gives.
TEST(StringList, BulkAddOfEveryShapeEqualsAddingOneByOne) {
  std::mt19937 rng(7);
  auto word = [&rng] {
    AnsiString w;
    for (unsigned n = 1 + rng() % 3; n > 0; --n) w += "abAB\xE1\xC1-"[rng() % 7];
    return w;
  };
  std::vector<AnsiString> random;
  for (int i = 0; i < 400; ++i) random.push_back(word());
  TStringList sortedList;
  sortedList.SetSorted(true);
  sortedList.AddStrings(random);
  std::vector<AnsiString> sorted = sortedList.Items();
  std::vector<AnsiString> reversed(sorted.rbegin(), sorted.rend());
  std::vector<AnsiString> withDuplicates;
  for (const auto& s : sorted) {
    withDuplicates.push_back(s);
    if (rng() % 3 == 0) withDuplicates.push_back(AnsiUpperCase(s));
  }
  std::vector<AnsiString> outliers = sorted;
  for (int k = 0; k < 12; ++k)
    std::swap(outliers[rng() % outliers.size()], outliers[rng() % outliers.size()]);
  outliers.insert(outliers.begin() + 5, "zzz");                         // one too big early on
  outliers.insert(outliers.end() - 5, "");                              // one too small late
  outliers.insert(outliers.begin() + 40, AnsiLowerCase(outliers[10]));  // an equal text out of place

  for (const auto* batch : {&random, &sorted, &reversed, &withDuplicates, &outliers}) {
    TStringList one;
    one.SetSorted(true);
    for (const auto& s : *batch) one.Add(s);
    TStringList bulk;
    bulk.SetSorted(true);
    bulk.AddStrings(*batch);
    EXPECT_EQ(bulk.Items(), one.Items());
  }
}

TEST(StringList, RefusesInsertAndPutWhileSortedAndBadIndexes) {
  TStringList list;
  list.Add("b");
  list.Add("a");
  list.SetSorted(true);
  EXPECT_EQ(list.Items(), (std::vector<AnsiString>{"a", "b"}));
  try {
    list.Insert(0, "Word");
    FAIL() << "Insert on a sorted list";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "Operation not allowed on sorted string list");
  }
  EXPECT_THROW(list.Put(0, "x"), EStringListError);
  list.SetSorted(false);  // keeps the order
  list.Insert(0, "Word");
  EXPECT_EQ(list.Items(), (std::vector<AnsiString>{"Word", "a", "b"}));
  try {
    (void)list[-1];
    FAIL() << "index -1";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
  }
  EXPECT_THROW(list.Insert(4, "x"), EStringListError);
}

TEST(StringList, LoadsFromTheStreamPositionAndJoinsWithCrLf) {
  TMemoryStream stream;
  const std::string text = "skip\nx\r\ny\rz";
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
  stream.SetPosition(5);
  TStringList list;
  list.Add("old");
  list.LoadFromStream(stream);
  EXPECT_EQ(list.Items(), (std::vector<AnsiString>{"x", "y", "z"}));
  EXPECT_EQ(list.Text(), "x\r\ny\r\nz\r\n");
  EXPECT_EQ(TStringList().Text(), "");
}

TEST(StringList, LoadFromFileNamesTheMissingFile) {
  const std::string missing =
      (std::filesystem::temp_directory_path() / "vorlandix-no-such-file.txt").string();
  std::remove(missing.c_str());
  TStringList list;
  try {
    list.LoadFromFile(missing);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing + ": No such file or directory");
  }
}

}  // namespace
}  // namespace vx
