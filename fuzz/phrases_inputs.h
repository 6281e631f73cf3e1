// SPDX-License-Identifier: MIT
// phrases_inputs.h - what the phrases fuzz target and its corpus replay test
// share: arbitrary bytes as the words a spelling must contain (the first
// line, comma-separated, as --contains takes them) and a typed number (the
// rest), spelled with a small vocabulary that holds the required words too.
// What must hold: the best spelling's score is BestScore's, every spelling
// has a required word as a group, and the spellings come best first, each
// once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"

namespace vx::fuzz {

inline bool HasGroup(const std::string& spelling, const std::string& word) {
  return ("-" + spelling + "-").find("-" + word + "-") != std::string::npos;
}

// False when something that must hold did not.
inline bool SpellOnce(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view words = input.substr(0, newline);
  const std::string_view typed =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  std::vector<std::string> required;
  for (size_t start = 0; start <= words.size();) {
    const size_t comma = std::min(words.find(',', start), words.size());
    // Read as the tool and the Find a Number window read them: a word they
    // refuse is left out.
    std::string word;
    if (ReadRequiredWord(words.substr(start, comma - start), word) == RequiredWordFault::kNone)
      required.push_back(word);
    start = comma + 1;
  }
  std::string digits;
  Fault fault;
  if (!PhraseNumberDigits(typed, digits, fault)) return true;

  TStringList entries;
  for (const char* w : {"ab ", "ba ", "cab ", "ad ", "be ", "bad ", "call ", "ball ", "to ", "me ", "now "})
    entries.Add(w);
  const WordFrequencies counts{{"CALL", 40000}, {"AD", 100}, {"NOW", 160000}, {"BAD", 7}};
  const PhraseIndex index(entries, counts, FrequentWords::kLeaveOut, EnglishKeypad(), {}, required);
  PhraseSpeller speller(index);
  speller.SetRequiredWords(required);
  const std::vector<Spelling> spellings = speller.Spell(digits, 50);
  const int best = speller.BestScore(digits);
  if (spellings.empty() != (best == PhraseSpeller::kNoSpelling)) return false;
  if (!spellings.empty() && spellings.front().score != best) return false;
  for (size_t i = 0; i < spellings.size(); ++i) {
    if (i > 0 && !BetterSpelling(spellings[i - 1], spellings[i])) return false;
    if (!required.empty() && std::none_of(required.begin(), required.end(), [&](const std::string& word) {
          return HasGroup(spellings[i].text, word);
        })) {
      return false;
    }
  }
  return true;
}

}  // namespace vx::fuzz
