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
// under that comparison, only the first is kept; "Word" at index 0.
inline void FillDictionaryEntries(TStringList& dictionaryEntries, std::vector<AnsiString> lines) {
  if (lines.empty()) lines.emplace_back();
  lines[0] = AnsiString(kHeaderEntry);
  for (size_t i = 1; i < lines.size(); ++i) lines[i].push_back(' ');
  std::vector<AnsiString> entries(std::make_move_iterator(lines.begin() + 1),
                                  std::make_move_iterator(lines.end()));
  lines.resize(1);
  const Collation& collation = Collation::Instance();
  SortKeepingFirstOfEqual(entries,
                          [&](const AnsiString& a, const AnsiString& b) { return collation.Compare(a, b); });
  lines.insert(lines.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  SetEntries(dictionaryEntries, std::move(lines));
}

inline void FillDictionaryEntries(TStringList& dictionaryEntries, const TStringList& loadBuffer) {
  FillDictionaryEntries(dictionaryEntries, std::vector<AnsiString>(loadBuffer.Items()));
}

}  // namespace vx::testing
