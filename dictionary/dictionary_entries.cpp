// SPDX-License-Identifier: MIT
// dictionary_entries.cpp - building the entry list from the lines of a word list.
#include "dictionary/dictionary_entries.h"

#include <vector>

#include "platform/string_list.h"

namespace vx {

AnsiString EntryWord(std::string_view entry) {
  return AnsiString(entry.substr(0, entry.find(' ')));
}

int FirstSpacePosition(std::string_view entry) {
  const size_t space = entry.find(' ');
  return space == std::string_view::npos ? 0 : static_cast<int>(space) + 1;
}

void FillDictionaryEntries(TStringList& dictionaryEntries, const TStringList& loadBuffer) {
  FillDictionaryEntries(dictionaryEntries, std::vector<AnsiString>(loadBuffer.Items()));
}

void FillDictionaryEntries(TStringList& dictionaryEntries, std::vector<AnsiString> lines) {
  // The lines become the entries where they lie: the header line goes, each
  // other line gets its space.
  if (!lines.empty()) lines.erase(lines.begin());
  for (AnsiString& line : lines) line.push_back(' ');
  dictionaryEntries.SetSorted(false);
  dictionaryEntries.Clear();
  // One bulk add in sorted mode keeps the same entries as adding the lines
  // one at a time (first spelling of each case-blind group wins), but sorts
  // a hundred thousand lines at once instead of inserting them one by one.
  dictionaryEntries.SetSorted(true);
  dictionaryEntries.AddStrings(std::move(lines));
  dictionaryEntries.SetSorted(false);
  dictionaryEntries.Insert(0, AnsiString(kHeaderEntry));
}

void LoadWordListFile(const std::string& fileName, TStringList& dictionaryEntries) {
  TStringList loadBuffer;
  loadBuffer.LoadFromFile(fileName);
  FillDictionaryEntries(dictionaryEntries, loadBuffer.TakeItems());
}

}  // namespace vx
