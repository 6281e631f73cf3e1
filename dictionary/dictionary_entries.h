// SPDX-License-Identifier: MIT
// dictionary_entries.h - the shape of the dictionary entry lists.
//
// Index 0 holds the header entry "Word"; every further index holds one line
// of the word list followed by exactly one space, sorted case-blind with
// case-blind duplicates dropped. The word of an entry is its text before
// the first space.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_string.h"

namespace vx {

class TStringList;

inline constexpr std::string_view kHeaderEntry = "Word";

// The text before the first space; the whole entry when it has none.
AnsiString EntryWord(std::string_view entry);

// 1-based position of the first space, 0 when there is none; the length of
// the word is this minus one.
int FirstSpacePosition(std::string_view entry);

// Replaces the content of dictionaryEntries by the entries of loadBuffer's
// lines: line 0 (the word list's header line) is skipped, every other line
// gets one trailing space, the entries are sorted case-blind and, of lines
// equal under that comparison, only the first is kept. The list ends up
// unsorted (so nothing reorders it) with "Word" at index 0.
void FillDictionaryEntries(TStringList& dictionaryEntries, const TStringList& loadBuffer);
// The same from the lines themselves, which it takes over.
void FillDictionaryEntries(TStringList& dictionaryEntries, std::vector<AnsiString> lines);

// Reads a word list in the dictionary text format (Windows-1250 lines, the
// first a header) and fills dictionaryEntries from it as above. Raises
// EFOpenError "Cannot open file %s" when the file cannot be read.
void LoadWordListFile(const std::string& fileName, TStringList& dictionaryEntries);

}  // namespace vx
