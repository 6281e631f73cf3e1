// SPDX-License-Identifier: MIT
// reference_entries.h - the entry list made the plain way: the word list's
// lines given their spaces as strings and sorted case-blind, the first of
// equals kept. The entries ordered in place (OrderedEntries) are checked
// against it.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "platform/ansi_string.h"
#include "platform/collation.h"
#include "platform/collation_sort.h"
#include "platform/string_list.h"

namespace vx::testing {

// Replaces the content of dictionaryEntries by the entries of lines: line 0
// (the word list's header line) is skipped, every other line gets one
// trailing space, the entries are sorted case-blind and, of lines equal
// under that comparison, only the first is kept.
inline void FillDictionaryEntries(TStringList& dictionaryEntries, std::vector<AnsiString> lines) {
  std::vector<AnsiString> entries;
  if (!lines.empty()) {
    entries.assign(std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
  }
  for (AnsiString& entry : entries) entry.push_back(' ');
  const Collation& collation = Collation::Instance();
  SortKeepingFirstOfEqual(entries,
                          [&](const AnsiString& a, const AnsiString& b) { return collation.Compare(a, b); });
  SetEntries(dictionaryEntries, std::move(entries));
}

inline void FillDictionaryEntries(TStringList& dictionaryEntries, const TStringList& lines) {
  FillDictionaryEntries(dictionaryEntries, std::vector<AnsiString>(lines.Items()));
}

}  // namespace vx::testing
