// SPDX-License-Identifier: MIT
// reference_phrases.h - the spellings of a number found the plain way: every
// cut of the number into groups enumerated, every spelling scored by its
// groups, those without a required word dropped, all the others sorted. The
// dynamic program is checked and timed against it. With a word-pair model,
// each word weighs what the model gives it after the group before it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_code.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_pair_model.h"

namespace vx::testing {

class ReferencePhrases {
 public:
  // The words of vocabulary, by their own keypad codes.
  explicit ReferencePhrases(const std::vector<PhraseWord>& vocabulary, const WordPairModel* model = nullptr)
      : model_(model) {
    for (const PhraseWord& word : vocabulary) {
      const std::string code = WordToNumber(word.text);
      if (code.empty() || code.size() != word.text.size()) continue;
      if (code.find_first_not_of("23456789") != std::string::npos) continue;
      words_[code].push_back({word.text, word.weight, model ? model->TokenOf(word.text, word.weight) : 0});
    }
  }

  std::vector<Spelling> Spell(std::string_view digits, size_t limit,
                              size_t maxWords = PhraseSpeller::kNoWordLimit,
                              const std::vector<std::string>& required = {}) const {
    std::vector<Spelling> all;
    std::vector<Group> groups;
    Enumerate(digits, 0, TollFreePrefix(digits), maxWords, required, groups, all);
    std::sort(all.begin(), all.end(), BetterSpelling);
    // Two entries may have the same capitals; they are one spelling.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    if (all.size() > limit) all.resize(limit);
    return all;
  }

 private:
  struct Word {
    std::string text;
    int weight;
    uint32_t token;
  };
  struct Group {
    std::string text;
    bool word;
    int weight;
    uint32_t token;
  };

  int Score(const std::vector<Group>& groups) const {
    int covered = 0;
    int weights = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      if (g.word) covered += static_cast<int>(g.text.size());
      if (model_ == nullptr || !g.word) {
        weights += g.weight;
        continue;
      }
      const bool afterWord = i > 0 && groups[i - 1].word;
      const bool beforeWord = i + 1 < groups.size() && groups[i + 1].word;
      int logProbability =
          model_->LogProbability(afterWord ? groups[i - 1].token : WordPairModel::kNoWord, g.token);
      if (!beforeWord) logProbability += model_->EndLogProbability(g.token);
      weights += ModelWeight(logProbability);
    }
    const int lastWord = groups.back().word ? 1 : 0;
    return 1000000 * covered - 50000 * static_cast<int>(groups.size()) + 15000 * lastWord + weights;
  }

  // No word starts within the first `prefix` digits.
  void Enumerate(std::string_view digits, size_t at, size_t prefix, size_t wordsLeft,
                 const std::vector<std::string>& required, std::vector<Group>& groups,
                 std::vector<Spelling>& out) const {
    if (at == digits.size()) {
      const bool has =
          required.empty() || std::any_of(groups.begin(), groups.end(), [&](const Group& g) {
            return g.word && std::find(required.begin(), required.end(), g.text) != required.end();
          });
      if (!has) return;
      Spelling s;
      for (const Group& g : groups) s.text += (s.text.empty() ? "" : "-") + g.text;
      s.score = Score(groups);
      out.push_back(s);
      return;
    }
    for (size_t end = at + 1; end <= digits.size(); ++end) {
      const std::string piece(digits.substr(at, end - at));
      if (auto it = words_.find(piece); it != words_.end() && wordsLeft > 0 && at >= prefix) {
        for (const Word& w : it->second) {
          groups.push_back({w.text, true, w.weight, w.token});
          Enumerate(digits, end, prefix, wordsLeft - 1, required, groups, out);
          groups.pop_back();
        }
      }
      // Kept digits never follow kept digits: together they are one run.
      if (groups.empty() || groups.back().word) {
        groups.push_back({piece, false, 0, 0});
        Enumerate(digits, end, prefix, wordsLeft, required, groups, out);
        groups.pop_back();
      }
    }
  }

  const WordPairModel* model_;
  std::map<std::string, std::vector<Word>> words_;
};

}  // namespace vx::testing
