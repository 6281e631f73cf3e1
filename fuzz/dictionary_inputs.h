// SPDX-License-Identifier: MIT
// dictionary_inputs.h - what the dictionary fuzz target and its corpus
// replay test share: one input taken as a word list and as a packed
// dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_filter.h"
#include "dictionary/dictionary_store.h"
#include "fuzz/fuzz_inputs.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/ansi_string.h"
#include "platform/collation.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/phrase_entries.h"
#include "tests/support/reference_dictionary_filter.h"

namespace vx::fuzz {

// The phrase index made straight from the entries holds the words of their
// vocabulary, each with its weight.
inline bool IndexHoldsTheVocabulary(const TStringList& entries) {
  const WordFrequencies counts{{"CALL", 40000}, {"AD", 100}};
  return testing::HoldsExactly(PhraseIndex(entries, counts, FrequentWords::kLeaveOut),
                               PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut));
}

// Entries that each end in a space, in strictly rising case-blind order;
// and the window's filter and search, by length, answer as the walk through
// the list does.
inline bool WellFormedEntries(const TStringList& entries) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (entries[i].empty() || entries[i].back() != ' ') return false;
    if (i > 0 && AnsiCompareText(entries[i - 1], entries[i]) >= 0) return false;
  }
  WordLengths every{};
  for (int n = 2; n <= 10; ++n) every[static_cast<size_t>(n)] = true;
  TStringList filtered;
  testing::FilterEntries(entries, every, filtered);
  const EntriesByLength byLength(entries);
  const std::vector<uint32_t> rows = byLength.Filter(every);
  if (rows.size() != static_cast<size_t>(filtered.Count())) return false;
  for (size_t r = 0; r < rows.size(); ++r)
    if (entries[static_cast<int>(rows[r])] != filtered[static_cast<int>(r)]) return false;
  // A few beginnings: the walk is slow.
  for (int i = 0; i < filtered.Count() && i < 16; ++i) {
    const AnsiString typed = AnsiLowerCase(Copy(filtered[i], 1, 1 + i % 3));
    if (byLength.TypeAheadMatch(entries, every, rows, typed) != testing::TypeAheadMatch(filtered, typed))
      return false;
  }
  return IndexHoldsTheVocabulary(entries);
}

// A word list gives well-formed entries, or is refused exactly when it holds
// a NUL byte; a packed dictionary gives them or raises one of the program's
// exceptions and leaves no entries. Returns false on a finding.
inline bool LoadDictionaryOnce(const uint8_t* data, size_t size) {
  {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TStringList entries;
    try {
      SetEntries(entries, WordListEntries(text, "fuzz").List());
      if (text.find('\0') != std::string_view::npos || !WellFormedEntries(entries)) return false;
    } catch (const EWordListError&) {
      if (text.find('\0') == std::string_view::npos) return false;
    }
  }
  if (DeclaresTooMuch(data, size)) return true;
  TStringList entries;
  try {
    LoadDictionary({data, size}, entries);
    return WellFormedEntries(entries);
  } catch (const Exception&) {
    return entries.Count() == 0;
  }
}

}  // namespace vx::fuzz
