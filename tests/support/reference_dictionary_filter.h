// SPDX-License-Identifier: MIT
// reference_dictionary_filter.h - the dictionary window's length filter and
// type-ahead written the plain way: a walk through the whole list, the
// filtered entries copied into a list of their own. The entries by length
// (EntriesByLength) are checked and timed against them.
#pragma once

#include <cstddef>
#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_filter.h"
#include "platform/ansi_string.h"
#include "platform/collation.h"
#include "platform/string_list.h"

namespace vx::testing {

// Rebuilds filtered: in order the entries of dictionaryEntries whose word
// length is ticked. An entry without a space, or whose word is shorter than
// 2 or longer than 10 letters, is never listed.
inline void FilterEntries(const TStringList& dictionaryEntries, const WordLengths& lengths,
                          TStringList& filtered) {
  filtered.Clear();
  for (int i = 0; i < dictionaryEntries.Count(); ++i) {
    const AnsiString& entry = dictionaryEntries[i];
    const int wordLength = FirstSpacePosition(entry) - 1;
    if (wordLength >= 2 && wordLength <= 10 && lengths[static_cast<size_t>(wordLength)]) filtered.Add(entry);
  }
}

// The first index whose entry, without its trailing space, is not below the
// typed text in the list's order (AnsiCompareText); -1 when every entry
// sorts before it.
inline int TypeAheadMatch(const TStringList& filtered, std::string_view typeAheadBuffer) {
  for (int i = 0; i < filtered.Count(); ++i) {
    if (AnsiCompareText(EntryText(filtered[i]), typeAheadBuffer) >= 0) return i;
  }
  return -1;
}

}  // namespace vx::testing
