// SPDX-License-Identifier: MIT
// phrase_entries.h - what the phrase speller's tests share: a dictionary
// made of a few words, and spellings printed readably when a test fails.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "phrases/phrase_speller.h"
#include "phrases/word_pair_model.h"
#include "platform/string_list.h"

namespace vx {

inline void PrintTo(const Spelling& s, std::ostream* out) { *out << s.text << " (" << s.score << ")"; }

namespace testing {

// The entries of a dictionary of words: each word with its trailing space.
inline TStringList Entries(std::initializer_list<const char*> words) {
  TStringList list;
  for (const char* w : words) list.Add(AnsiString(w) + " ");
  return list;
}

// Whether index holds exactly the words of vocabulary (PhraseVocabulary's
// list, made the plain way): each under its code with its weight (with a
// model, the weight the model gives it), and no other word.
inline bool HoldsExactly(const PhraseIndex& index, const std::vector<PhraseWord>& vocabulary) {
  if (index.WordCount() != vocabulary.size()) return false;
  const WordPairModel* model = index.Model();
  for (const PhraseWord& word : vocabulary) {
    int weight = word.weight;
    if (model != nullptr)
      weight = ModelWeight(model->BestLogProbability(model->TokenOf(word.text, word.weight)));
    bool found = false;
    index.ForEachCodeAt(word.code, 0, [&](const PhraseIndex::Code& code) {
      if (code.length != word.code.size()) return;
      for (size_t i = 0; i < code.count; ++i)
        found = found || (code.Word(i) == word.text && code.Weight(i) == weight);
    });
    if (!found) return false;
  }
  return true;
}

}  // namespace testing
}  // namespace vx
