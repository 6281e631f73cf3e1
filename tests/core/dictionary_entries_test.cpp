// SPDX-License-Identifier: MIT
// Tests of the dictionary entry lists: the entry format and building the
// sorted list from the lines of a word list.
#include "dictionary/dictionary_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "support/reference_entries.h"

namespace vx {
namespace {

TEST(DictionaryEntryFormat, WordIsTheTextBeforeTheFirstSpace) {
  const struct {
    const char* entry;
    const char* word;
    int spacePosition;
  } cases[] = {
      {"word ", "word", 5},
      {" ", "", 1},
      {"ice cream ", "ice", 4},
      {"nospace", "nospace", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryWord(c.entry), c.word) << c.entry;
    EXPECT_EQ(FirstSpacePosition(c.entry), c.spacePosition) << c.entry;
  }
}

// The entry list of a word list of these lines.
std::vector<std::string> Entries(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  TStringList entries;
  SetEntries(entries, OrderedEntries(text).List());
  EXPECT_FALSE(entries.Sorted());
  return entries.Items();
}

TEST(OrderedEntries, SkipsHeaderSortsAndDropsCaseBlindDuplicates) {
  EXPECT_EQ(Entries({"Header", "pear", "Apple", "", "apple", "ice cream", "", "PEAR", "banana"}),
            (std::vector<std::string>{" ", "Apple ", "banana ", "ice cream ", "pear "}));
}

TEST(OrderedEntries, HeaderAloneOrNothingGivesNoEntries) {
  EXPECT_EQ(Entries({"Header"}), std::vector<std::string>{});
  EXPECT_EQ(Entries({}), std::vector<std::string>{});
  EXPECT_EQ(OrderedEntries("Header").Count(), 0u);
  // Index 0 is the first entry in order.
  EXPECT_EQ(OrderedEntries("Header\nb\na").Entry(0), "a ");
}

TEST(SetEntries, ReplacesWhatTheListHeld) {
  TStringList entries;
  entries.Add("stale");
  SetEntries(entries, OrderedEntries("Header\nb").List());
  EXPECT_EQ(entries.Items(), (std::vector<std::string>{"b "}));
}

TEST(ReadWordListEntries, ReadsWindows1250LinesWithAnyLineEnd) {
  const std::string path = ::testing::TempDir() + "search_word_list.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "Header\r\n\xE8"
           "ert\r\nzebra\nCAT\rcat\r\nalpha";  // "čert"
  }
  EXPECT_EQ(ReadWordListEntries(path).List(), (std::vector<std::string>{"alpha ", "CAT ",
                                                                        "\xE8"
                                                                        "ert ",
                                                                        "zebra "}));
  std::remove(path.c_str());
}

TEST(ReadWordListEntries, MissingFileRaisesOpenError) {
  const std::string path = ::testing::TempDir() + "no_such_word_list.txt";
  try {
    ReadWordListEntries(path);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path + ": No such file or directory");
  }
}

// The entries made straight from a text are those made from its lines: the
// header line skipped, the first of case-blind equals kept, in order; for
// small lists and for lists large enough to be ordered in two halves.
TEST(OrderedEntries, GivesTheEntriesOfTheTextsLines) {
  std::vector<std::string> texts = {
      "",
      "Header only",
      "Header\r\npear\nApple\r\n\r\napple\rice cream\n\nPEAR\nbanana",
      "Header\nb\na\0c\nd\n",  // a NUL ends the text
      "Header\n\xE8"
      "aj\nCAJ\n\xC8"
      "AJ\ncaj\n",
  };
  // Large lists: nearly sorted with words out of place and case-blind
  // twins in both halves, and the same reversed.
  std::mt19937 random(5);
  std::vector<std::string> words;
  for (int i = 0; i < 210000; ++i) {  // enough to be ordered in two halves
    std::string word;
    for (int n = i; n > 0 || word.empty(); n /= 26)
      word.insert(word.begin(), static_cast<char>('a' + n % 26));
    words.push_back(word);
  }
  std::sort(words.begin(), words.end());
  std::vector<std::string> mixed;
  for (size_t i = 0; i < words.size(); ++i) {
    mixed.push_back(words[i]);
    if (random() % 10 != 0) continue;
    std::swap(mixed.back(), mixed[random() % mixed.size()]);
    std::string twin = words[random() % words.size()];
    twin[0] = static_cast<char>(twin[0] - 'a' + 'A');
    mixed.push_back(twin);
  }
  words = mixed;
  std::string nearlySorted = "Header\n";
  for (const std::string& word : words) nearlySorted += word + "\n";
  std::string reversed = "Header\n";
  for (auto word = words.rbegin(); word != words.rend(); ++word) reversed += *word + "\r\n";
  texts.push_back(nearlySorted);
  texts.push_back(reversed);

  for (const std::string& text : texts) {
    TStringList expected;
    testing::FillDictionaryEntries(expected, SplitLines(text));
    const OrderedEntries ordered(text);
    EXPECT_EQ(ordered.List(), expected.Items()) << text.substr(0, 40);
    ASSERT_EQ(ordered.Count(), static_cast<size_t>(expected.Count()));
    for (size_t i = 0; i < ordered.Count(); ++i) ASSERT_EQ(ordered.Entry(i), expected[static_cast<int>(i)]);
  }
}

}  // namespace
}  // namespace vx
