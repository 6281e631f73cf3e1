// SPDX-License-Identifier: MIT
// word_frequencies.h - how often words are said, and the commonness weight
// the phrase speller gives a word from it.
//
// The counts are SUBTLEX-US's (words counted in 51 million words of American
// film subtitles), kept as phrases/word-frequencies.txt by
// scripts/make-word-frequencies.sh: a word list whose lines are "WORD COUNT".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

class TStringList;

// A word said at least this often joins the phrase vocabulary beside the
// dictionary's words: about once in a million words of film speech.
inline constexpr uint32_t kVocabularyMinCount = 50;

// Commonness rises with the count up to this one (everyday words such as
// HOME, CALL and NEW) and falls beyond it as fast as it rose: the words said
// most of all are the words of talk itself (YOU, KNOW, GOT, GOOD), which
// tell nothing about a number.
inline constexpr uint32_t kCommonnessPeakCount = 40000;

// The commonness weight of a word said count times: 100 x log10(count) up to
// the peak, 100 x (2 log10(peak) - log10(count)) beyond it, rounded; 0 for a
// word not counted. Never more than kMaxCommonness.
int CommonnessWeight(uint32_t count);
inline constexpr int kMaxCommonness = 460;

class WordFrequencies {
 public:
  WordFrequencies() = default;
  // From lines "WORD COUNT" (a word list, header at index 0; a trailing
  // space is allowed, as entries have); a line without a count is left out,
  // and the counts of one word in two lines are added up.
  explicit WordFrequencies(const TStringList& lines);
  // Words in capitals (Windows-1250) with their counts.
  WordFrequencies(std::initializer_list<std::pair<std::string, uint32_t>> counts);

  // Counts and the words that spellings leave out (in capitals): a
  // language's own counts (phrases/language_word_counts.h).
  WordFrequencies(std::vector<std::pair<std::string, uint32_t>> counts, std::vector<std::string> leftOut);

  // The count of word (in capitals); 0 when it is not counted.
  uint32_t Count(std::string_view word) const;
  // Whether word (in capitals) is a dictionary entry that is no word to
  // spell with (an abbreviation, a symbol, a fragment): it never joins the
  // phrase vocabulary.
  bool LeftOut(std::string_view word) const;
  size_t Size() const { return counts_.size(); }
  // Every word and its count, sorted by word.
  const std::vector<std::pair<std::string, uint32_t>>& Counts() const { return counts_; }

 private:
  void SortAndMerge();
  std::vector<std::pair<std::string, uint32_t>> counts_;
  std::vector<std::string> leftOut_;  // sorted
};

// Where a counts file stops making sense: its 1-based line number (the
// header is line 1) and what is wrong there; line 0 when nothing is.
struct WordCountsFault {
  size_t line = 0;
  std::string what;
};

// Reads lines (header "Word" at index 0) into counts. A line that is not
// "WORD COUNT" or "WORD -" (a word of letters, a count from 0 to 4294967295)
// stops the reading: the fault names it and counts is left as it was.
WordCountsFault ReadWordCounts(const TStringList& lines, WordFrequencies& counts);

}  // namespace vx
