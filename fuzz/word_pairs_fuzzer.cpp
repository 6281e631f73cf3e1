// SPDX-License-Identifier: MIT
// word_pairs_fuzzer.cpp - arbitrary bytes as the text of a word-pair model.
// What must hold: reading either refuses it (EWordPairModelDamaged) or
// gives a model whose every score is a log probability, whose bound is
// never below a score, and which spells numbers with it, the bound that
// ranking skips numbers by never below a number's best score.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_frequencies.h"
#include "phrases/word_pair_model.h"
#include "platform/string_list.h"

namespace {

bool Check(std::string_view text) {
  vx::WordPairModel model;
  try {
    model = vx::WordPairModel::Read(text);
  } catch (const vx::EWordPairModelDamaged&) {
    return true;
  }
  // Every known token, the start, and two words it does not know.
  std::vector<vx::WordPairModel::Token> tokens{vx::WordPairModel::kStart, model.TokenOf("ZZQ", 0),
                                               model.TokenOf("QQZ", 460)};
  for (uint32_t t = 1; t <= std::min<size_t>(model.WordCount(), 40); ++t) tokens.push_back(t);
  for (const auto word : tokens) {
    if (word == vx::WordPairModel::kStart) continue;
    for (const auto previous : tokens) {
      const int p = model.LogProbability(previous, word);
      if (p > 0 || p < -20000 || p > model.BestLogProbability(word)) return false;
    }
  }
  // The model weighs an index and spells with it.
  vx::TStringList entries;
  for (const char* word : {"GOT ", "HOT ", "JUNK "}) entries.Add(word);
  const vx::WordFrequencies counts{{"GOT", 9000}, {"HOT", 20000}, {"JUNK", 300}};
  const vx::PhraseIndex index(entries, counts, vx::FrequentWords::kLeaveOut, vx::EnglishKeypad(),
                              {nullptr, &model});
  vx::PhraseSpeller speller(index);
  const auto spellings = speller.Spell("4685865", 3);
  if (spellings.empty() || (spellings.front().text != "GOT-JUNK" && spellings.front().text != "HOT-JUNK"))
    return false;
  // The bound ranking skips numbers by is never below the best score.
  for (const char* number : {"4685865", "468", "4684685865", "18004685865"}) {
    const auto best = speller.Spell(number, 1);
    if (best.empty() || speller.BestScore(number) < best.front().score) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Check(std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
  return 0;
}
