// SPDX-License-Identifier: MIT
// Tests of the dictionary entry lists: the entry format and building the
// sorted list from the lines of a word list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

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
      {"Word", "Word", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryWord(c.entry), c.word) << c.entry;
    EXPECT_EQ(FirstSpacePosition(c.entry), c.spacePosition) << c.entry;
  }
}

std::vector<std::string> Entries(const std::vector<std::string>& lines) {
  TStringList buffer;
  buffer.AddStrings(lines);
  TStringList entries;
  FillDictionaryEntries(entries, buffer);
  EXPECT_FALSE(entries.Sorted());
  return entries.Items();
}

TEST(FillDictionaryEntries, SkipsHeaderSortsAndDropsCaseBlindDuplicates) {
  EXPECT_EQ(Entries({"Header", "pear", "Apple", "", "apple", "ice cream", "", "PEAR", "banana"}),
            (std::vector<std::string>{"Word", " ", "Apple ", "banana ", "ice cream ", "pear "}));
}

TEST(FillDictionaryEntries, HeaderAloneOrNothingGivesOnlyTheHeaderEntry) {
  EXPECT_EQ(Entries({"Header"}), std::vector<std::string>{"Word"});
  EXPECT_EQ(Entries({}), std::vector<std::string>{"Word"});
}

TEST(FillDictionaryEntries, ReplacesWhatTheListHeld) {
  TStringList buffer;
  buffer.AddStrings({"Header", "b"});
  TStringList entries;
  entries.Add("stale");
  FillDictionaryEntries(entries, buffer);
  EXPECT_EQ(entries.Items(), (std::vector<std::string>{"Word", "b "}));
}

TEST(LoadWordListFile, ReadsWindows1250LinesWithAnyLineEnd) {
  const std::string path = ::testing::TempDir() + "search_word_list.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "Header\r\n\xE8" "ert\r\nzebra\nCAT\rcat\r\nalpha";  // "čert"
  }
  TStringList entries;
  LoadWordListFile(path, entries);
  EXPECT_EQ(entries.Items(), (std::vector<std::string>{"Word", "alpha ", "CAT ", "\xE8" "ert ", "zebra "}));
  std::remove(path.c_str());
}

TEST(LoadWordListFile, MissingFileRaisesOpenError) {
  TStringList entries;
  const std::string path = ::testing::TempDir() + "no_such_word_list.txt";
  try {
    LoadWordListFile(path, entries);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path + ": No such file or directory");
  }
}

}  // namespace
}  // namespace vx
