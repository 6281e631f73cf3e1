// SPDX-License-Identifier: MIT
// phrase_index.cpp - the phrase vocabulary and the code table of the phrase
// speller.
#include "phrases/phrase_index.h"

#include <algorithm>
#include <bit>

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "platform/large_pages.h"
#include "platform/string_list.h"

namespace vx {

namespace {

// The code of a dictionary entry when its word can stand as a group: the
// whole entry's code must be the word's (so "ice cream" and "hello(1)" stay
// out, though their first words alone would not).
std::string EntryCode(std::string_view entry, std::string_view word) {
  const AnsiString code = Trim(WordToNumber(entry));
  if (code.empty() || code.size() != word.size() || code.size() > PhraseIndex::kMaxCodeLength) return {};
  for (char d : code) {
    if (d < '2' || d > '9') return {};
  }
  return code;
}

// How many leading characters code shares with previous (none without one).
size_t SharedLength(const std::string* previous, const std::string& code) {
  if (previous == nullptr) return 0;
  const size_t n = std::min(code.size(), previous->size());
  size_t shared = 0;
  while (shared < n && code[shared] == (*previous)[shared]) ++shared;
  return shared;
}

}  // namespace

std::string SpellableCode(std::string_view word) { return EntryCode(word, word); }

std::vector<PhraseWord> PhraseVocabulary(const TStringList& dictionaryEntries, const WordFrequencies& frequencies,
                                         FrequentWords frequentWords, std::span<const std::string> extraWords) {
  std::vector<PhraseWord> words;
  const auto add = [&](std::string code, std::string text) {
    if (code.empty()) return;
    const int weight = CommonnessWeight(frequencies.Count(text));
    words.push_back({std::move(text), std::move(code), weight});
  };
  const std::vector<AnsiString>& items = dictionaryEntries.Items();
  words.reserve(items.size() + (frequentWords == FrequentWords::kAdd ? frequencies.Size() / 2 : 0));
  for (size_t i = 1; i < items.size(); ++i) {
    const AnsiString word = EntryWord(items[i]);
    add(EntryCode(items[i], word), AnsiUpperCase(word));
  }
  if (frequentWords == FrequentWords::kAdd) {
    for (const auto& [word, count] : frequencies.Counts()) {
      if (count >= kVocabularyMinCount && word.size() >= 2) add(SpellableCode(word), word);
    }
  }
  for (const std::string& word : extraWords) add(SpellableCode(word), AnsiUpperCase(word));
  // Two entries may differ only where the capitals no longer tell them apart.
  std::sort(words.begin(), words.end(), [](const PhraseWord& a, const PhraseWord& b) { return a.text < b.text; });
  words.erase(std::unique(words.begin(), words.end(),
                          [](const PhraseWord& a, const PhraseWord& b) { return a.text == b.text; }),
              words.end());
  return words;
}

PhraseIndex::PhraseIndex(const std::vector<PhraseWord>& vocabulary) {
  std::vector<const PhraseWord*> words;
  words.reserve(vocabulary.size());
  for (const PhraseWord& word : vocabulary) {
    if (!word.code.empty() && word.code.size() <= kMaxCodeLength) words.push_back(&word);
  }
  std::sort(words.begin(), words.end(), [](const PhraseWord* a, const PhraseWord* b) {
    if (a->code != b->code) return a->code < b->code;
    if (a->weight != b->weight) return a->weight > b->weight;
    return a->text < b->text;
  });
  words.erase(std::unique(words.begin(), words.end(),
                          [](const PhraseWord* a, const PhraseWord* b) { return a->code == b->code && a->text == b->text; }),
              words.end());

  // Sized for the distinct prefixes at most half full: a smaller table keeps
  // more of the walk in the cache. With the codes in order, the prefixes a
  // code adds are those longer than what it shares with the code before it.
  size_t prefixes = 0;
  const std::string* previous = nullptr;
  for (const PhraseWord* word : words) {
    const std::string& code = word->code;
    if (previous != nullptr && code == *previous) continue;
    prefixes += code.size() - SharedLength(previous, code);
    previous = &code;
  }
  const size_t slotCount = std::bit_ceil(std::max<size_t>(16, prefixes * 2));
  // A table of a large dictionary spans a hundred megabytes, probed at
  // random: large pages spare most of the misses of the address cache.
  ReserveLarge(slots_, slotCount);
  slots_.assign(slotCount, Slot{});
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));

  text_.reserve(words.size() * 10);
  previous = nullptr;
  for (size_t first = 0; first < words.size();) {
    size_t end = first;
    while (end < words.size() && words[end]->code == words[first]->code) ++end;
    const size_t last = std::min(end, first + kMaxWordsPerCode);
    const std::string& code = words[first]->code;
    // The prefixes it shares with the code before are in the table, all but
    // the longest marked as going on; only the others are new. Each probe
    // is a miss of the cache in a large table, so the shared ones are not
    // looked up again.
    const size_t shared = SharedLength(previous, code);
    previous = &code;
    uint64_t value = 0;
    Slot* slot = nullptr;
    for (size_t length = 1; length <= code.size(); ++length) {
      value = value * 10 + static_cast<uint64_t>(code[length - 1] - '0');
      if (length < shared) continue;
      slot = length == shared ? &slots_[SlotOf(Key(value, length))] : &Insert(Key(value, length));
      if (length < code.size()) slot->hasLonger = 1;
    }
    slot->textOffset = static_cast<uint32_t>(text_.size());
    slot->count = static_cast<uint32_t>(last - first);
    for (size_t w = first; w < last; ++w) {
      const auto weight = static_cast<uint16_t>(std::clamp(words[w]->weight, 0, 0xFFFF));
      char bytes[sizeof weight];
      std::memcpy(bytes, &weight, sizeof weight);
      text_.append(bytes, sizeof bytes);
    }
    for (size_t w = first; w < last; ++w) text_.append(words[w]->text);
    wordCount_ += last - first;
    ++codeCount_;
    first = end;
  }
}

PhraseIndex::Slot& PhraseIndex::Insert(uint64_t key) {
  Slot& slot = slots_[SlotOf(key)];
  slot.key = key;
  return slot;
}

}  // namespace vx
