// SPDX-License-Identifier: MIT
// dictionary_filter.cpp - the entries of the ticked lengths and the type-ahead match.
#include "dictionary/dictionary_filter.h"

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "platform/string_list.h"

namespace vx {

void FilterEntries(const TStringList& dictionaryEntries, const WordLengths& lengths, TStringList& filtered) {
  filtered.Clear();
  filtered.Add(AnsiString(kHeaderEntry));
  for (int i = 1; i < dictionaryEntries.Count(); ++i) {
    const AnsiString& entry = dictionaryEntries[i];
    const int wordLength = FirstSpacePosition(entry) - 1;
    if (wordLength >= 2 && wordLength <= 10 && lengths[static_cast<size_t>(wordLength)]) filtered.Add(entry);
  }
}

int TypeAheadMatch(const TStringList& filtered, std::string_view typeAheadBuffer) {
  const int n = static_cast<int>(typeAheadBuffer.size());
  const AnsiString target = FoldDiacritics(typeAheadBuffer);
  for (int i = 1; i < filtered.Count(); ++i) {
    const AnsiString prefix = FoldDiacritics(AnsiLowerCase(Copy(filtered[i], 1, n)));
    if (!(prefix < target)) return i;
  }
  return -1;
}

}  // namespace vx
