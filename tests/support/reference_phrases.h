// SPDX-License-Identifier: MIT
// reference_phrases.h - the spellings of a number found the plain way: every
// cut of the number into groups enumerated, every spelling scored by its
// groups, all of them sorted. The dynamic program is checked and timed
// against it.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"

namespace vx::testing {

class ReferencePhrases {
 public:
  ReferencePhrases(const TStringList& entries, const CommonWords* common) {
    for (int i = 1; i < entries.Count(); ++i) {
      const std::string word = EntryWord(entries[i]);
      const std::string code = Trim(WordToNumber(entries[i]));
      if (code.empty() || code.size() != word.size()) continue;
      if (code.find_first_not_of("23456789") != std::string::npos) continue;
      const std::string upper = AnsiUpperCase(word);
      words_[code].push_back({upper, common && common->count(upper) != 0});
    }
  }

  std::vector<Spelling> Spell(std::string_view digits, size_t limit,
                              size_t maxWords = PhraseSpeller::kNoWordLimit) const {
    std::vector<Spelling> all;
    std::vector<Group> groups;
    Enumerate(digits, 0, maxWords, groups, all);
    std::sort(all.begin(), all.end(), BetterSpelling);
    // Two entries may have the same capitals; they are one spelling.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    if (all.size() > limit) all.resize(limit);
    return all;
  }

 private:
  struct Word {
    std::string text;
    bool common;
  };
  struct Group {
    std::string text;
    bool word;
    bool common;
  };

  static int Score(const std::vector<Group>& groups) {
    int covered = 0;
    int common = 0;
    for (const Group& g : groups) {
      if (g.word) covered += static_cast<int>(g.text.size());
      if (g.common) common += static_cast<int>(g.text.size());
    }
    const int lastWord = groups.back().word ? 1 : 0;
    return 1000 * covered - 50 * static_cast<int>(groups.size()) + 20 * lastWord + common;
  }

  void Enumerate(std::string_view digits, size_t at, size_t wordsLeft, std::vector<Group>& groups,
                 std::vector<Spelling>& out) const {
    if (at == digits.size()) {
      Spelling s;
      for (const Group& g : groups) s.text += (s.text.empty() ? "" : "-") + g.text;
      s.score = Score(groups);
      out.push_back(s);
      return;
    }
    for (size_t end = at + 1; end <= digits.size(); ++end) {
      const std::string piece(digits.substr(at, end - at));
      if (auto it = words_.find(piece); it != words_.end() && wordsLeft > 0) {
        for (const Word& w : it->second) {
          groups.push_back({w.text, true, w.common});
          Enumerate(digits, end, wordsLeft - 1, groups, out);
          groups.pop_back();
        }
      }
      // Kept digits never follow kept digits: together they are one run.
      if (groups.empty() || groups.back().word) {
        groups.push_back({piece, false, false});
        Enumerate(digits, end, wordsLeft, groups, out);
        groups.pop_back();
      }
    }
  }

  std::map<std::string, std::vector<Word>> words_;
};

}  // namespace vx::testing
