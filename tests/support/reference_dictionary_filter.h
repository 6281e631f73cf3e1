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

// The first index whose entry, cut to the buffer's length, lower-cased and
// folded, is not below the folded buffer in byte order; -1 when every entry
// sorts before it.
inline int TypeAheadMatch(const TStringList& filtered, std::string_view typeAheadBuffer) {
  const int n = static_cast<int>(typeAheadBuffer.size());
  const AnsiString target = TypeAheadFold(typeAheadBuffer);
  for (int i = 0; i < filtered.Count(); ++i) {
    const AnsiString prefix = TypeAheadFold(AnsiLowerCase(Copy(filtered[i], 1, n)));
    if (!(prefix < target)) return i;
  }
  return -1;
}

}  // namespace vx::testing
