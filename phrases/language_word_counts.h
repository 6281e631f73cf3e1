// SPDX-License-Identifier: MIT
// language_word_counts.h - how often the words of another language are said,
// which weighs them in that language's spellings of a number.
//
// Each installed language has its own counts beside its dictionary,
// CODE.counts (scripts/make-language-counts.sh makes them from text in that
// language and its base forms): a packed word list whose lines are
// "WORD COUNT" for a weighed word and "WORD -" for an entry that no spelling
// uses (an abbreviation, a symbol, a fragment). English spells with the
// counts built into the program instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "phrases/word_frequencies.h"

namespace vx {

// The counts a language's spellings weigh words by.
struct LanguageCounts {
  // Null for English, whose counts are built in
  // (phrases/embedded_word_frequencies.h). For a missing or damaged file:
  // empty counts, the dictionary's words spelling unweighed.
  const WordFrequencies* counts = nullptr;
  // Why the language's own counts are not used (a message naming the file
  // and, for a bad line, the line); "" when they are.
  std::string problem;
};

// No counts for "en"; otherwise the language's CODE.counts in folder, read
// once and kept for the program's life (the phrase indexes made with them
// point into them); a failure is kept as well, and a file replaced or put
// in place since is read anew. Safe to call from any thread.
LanguageCounts LanguageCountsOf(std::string_view code, const std::string& folder);

}  // namespace vx
