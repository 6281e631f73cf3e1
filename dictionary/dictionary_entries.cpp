// SPDX-License-Identifier: MIT
// dictionary_entries.cpp - building the entry list from the lines of a word list.
#include "dictionary/dictionary_entries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/streams.h"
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

std::vector<AnsiString> WordListLines(std::string_view text, const std::string& fileName) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) {
    // The line number as the splitting counts lines: CR LF ends one line.
    const std::string_view before = text.substr(0, nul);
    size_t line = 1;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] == '\n' || (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n'))) ++line;
    }
    throw EWordListError("Word list " + fileName + " holds a NUL byte on line " + std::to_string(line) +
                         "; a word list is text");
  }
  return SplitLines(text);
}

std::vector<AnsiString> ReadWordListLines(const std::string& fileName) {
  TFileStream file(fileName, TFileStream::Mode::OpenRead);
  std::string text(static_cast<size_t>(std::max<int64_t>(0, file.Size())), '\0');
  text.resize(static_cast<size_t>(file.Read(text.data(), static_cast<int64_t>(text.size()))));
  return WordListLines(text, fileName);
}

void LoadWordListFile(const std::string& fileName, TStringList& dictionaryEntries) {
  FillDictionaryEntries(dictionaryEntries, ReadWordListLines(fileName));
}

}  // namespace vx
