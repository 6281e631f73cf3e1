// SPDX-License-Identifier: MIT
// english_vocabulary.h - the English phrase vocabulary's own word rules.
//
// The dictionary and the subtitle counts hold many strings that are no words
// a person would dial: names (PETE), abbreviations (PL, WT, MR), symbols and
// the pieces contractions were cut into (the RE of "you're").
// phrases/english-phrase-words.txt (scripts/make-english-phrase-words.sh)
// lists which of them English spellings leave out, and the few abbreviations
// people do write in vanity numbers (OK, TV, USA, DVD), which spellings
// always have. Only spellings read it: the search and the dictionary window
// keep every word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

class TStringList;

class EnglishPhraseWords {
 public:
  EnglishPhraseWords() = default;
  // From lines "WORD -" (left out) and "WORD +" (always in), header first;
  // any other line is passed over.
  explicit EnglishPhraseWords(const TStringList& lines);
  EnglishPhraseWords(std::vector<std::string> leftOut, std::vector<std::string> always);

  // Whether word (capitals, Windows-1250) stays out of spellings.
  bool LeftOut(std::string_view word) const;
  // The words spellings always have, in capitals, sorted.
  const std::vector<std::string>& Always() const { return always_; }

 private:
  std::vector<std::string> leftOut_;  // sorted
  std::vector<std::string> always_;
};

}  // namespace vx
