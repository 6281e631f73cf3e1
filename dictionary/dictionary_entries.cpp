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
  const std::vector<AnsiString>& lines = loadBuffer.Items();
  std::vector<AnsiString> entries;
  entries.reserve(lines.empty() ? 0 : lines.size() - 1);
  for (size_t i = 1; i < lines.size(); ++i) {
    AnsiString entry;
    entry.reserve(lines[i].size() + 1);
    entry.append(lines[i]);
    entry.push_back(' ');
    entries.push_back(std::move(entry));
  }
  dictionaryEntries.SetSorted(false);
  dictionaryEntries.Clear();
  // One bulk add in sorted mode keeps the same entries as adding the lines
  // one at a time (first spelling of each case-blind group wins), but sorts
  // a hundred thousand lines at once instead of inserting them one by one.
  dictionaryEntries.SetSorted(true);
  dictionaryEntries.AddStrings(std::move(entries));
  dictionaryEntries.SetSorted(false);
  dictionaryEntries.Insert(0, AnsiString(kHeaderEntry));
}

void LoadWordListFile(const std::string& fileName, TStringList& dictionaryEntries) {
  TStringList loadBuffer;
  loadBuffer.LoadFromFile(fileName);
  FillDictionaryEntries(dictionaryEntries, loadBuffer);
}

}  // namespace vx
