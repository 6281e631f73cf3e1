// SPDX-License-Identifier: MIT
// phrase_index.cpp - the phrase vocabulary and the code table of the phrase
// speller.
#include "phrases/phrase_index.h"

#include <algorithm>
#include <utility>

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "phrases/english_vocabulary.h"
#include "phrases/word_pair_model.h"
#include "platform/exceptions.h"
#include "platform/large_pages.h"
#include "platform/string_list.h"

namespace vx {

namespace {

// The code of a dictionary entry when its word can stand as a group: the
// whole entry's code must be the word's (so "ice cream" and "hello(1)" stay
// out, though their first words alone would not).
std::string EntryCode(std::string_view entry, std::string_view word, const KeypadLayout& layout) {
  const AnsiString code = Trim(WordToNumber(entry, layout));
  if (code.empty() || code.size() != word.size() || code.size() > PhraseIndex::kMaxCodeLength) return {};
  for (char d : code) {
    if (d < '2' || d > '9') return {};
  }
  return code;
}

// How many leading characters code shares with previous (none without one).
size_t SharedLength(const std::string_view* previous, std::string_view code) {
  if (previous == nullptr) return 0;
  const size_t n = std::min(code.size(), previous->size());
  size_t shared = 0;
  while (shared < n && code[shared] == (*previous)[shared]) ++shared;
  return shared;
}

}  // namespace

std::string SpellableCode(std::string_view word, const KeypadLayout& layout) {
  return EntryCode(word, word, layout);
}

namespace {

// Calls add(code, text) for every word of the vocabulary: each dictionary
// entry's word in capitals (but those the counts leave out), then, with
// kAdd, each word said often enough in the counts, then the words English
// always has; the words English leaves out never come. A word that cannot
// stand as a group comes with an empty code.
template <typename Add>
void ForEachVocabularyWord(const TStringList& dictionaryEntries, const WordFrequencies& frequencies,
                           FrequentWords frequentWords, const KeypadLayout& layout,
                           const EnglishPhraseWords* english, Add add) {
  const auto offer = [&](std::string code, const std::string& text) {
    if (english == nullptr || !english->LeftOut(text)) add(std::move(code), text);
  };
  const std::vector<AnsiString>& items = dictionaryEntries.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const AnsiString word = EntryWord(items[i]);
    AnsiString text = AnsiUpperCase(word);
    if (frequencies.LeftOut(text)) continue;
    offer(EntryCode(items[i], word, layout), text);
  }
  if (frequentWords == FrequentWords::kAdd) {
    for (const auto& [word, count] : frequencies.Counts()) {
      if (count >= kVocabularyMinCount && word.size() >= 2) offer(SpellableCode(word, layout), word);
    }
  }
  if (english != nullptr) {
    for (const std::string& word : english->Always()) add(SpellableCode(word, layout), word);
  }
}

}  // namespace

std::vector<PhraseWord> PhraseVocabulary(const TStringList& dictionaryEntries,
                                         const WordFrequencies& frequencies, FrequentWords frequentWords,
                                         std::span<const std::string> extraWords, const KeypadLayout& layout,
                                         const EnglishPhrases& english) {
  std::vector<PhraseWord> words;
  const auto add = [&](std::string code, std::string text) {
    if (code.empty()) return;
    const int weight = CommonnessWeight(frequencies.Count(text));
    words.push_back({std::move(text), std::move(code), weight});
  };
  words.reserve(dictionaryEntries.Items().size() +
                (frequentWords == FrequentWords::kAdd ? frequencies.Size() / 2 : 0));
  ForEachVocabularyWord(dictionaryEntries, frequencies, frequentWords, layout, english.words, add);
  for (const std::string& word : extraWords) add(SpellableCode(word, layout), AnsiUpperCase(word));
  // Two entries may differ only where the capitals no longer tell them apart.
  std::sort(words.begin(), words.end(),
            [](const PhraseWord& a, const PhraseWord& b) { return a.text < b.text; });
  words.erase(std::unique(words.begin(), words.end(),
                          [](const PhraseWord& a, const PhraseWord& b) { return a.text == b.text; }),
              words.end());
  return words;
}

PhraseIndex::PhraseIndex(const TStringList& dictionaryEntries, const WordFrequencies& frequencies,
                         FrequentWords frequentWords, const KeypadLayout& layout,
                         const EnglishPhrases& english, std::span<const std::string> extraWords)
    : layout_(&layout), model_(english.model) {
  // The words as PhraseVocabulary makes them, packed: each word's model
  // token (with a model), text and then code (as long as the text) back to
  // back in one store, and for each an 8-byte record of where they are.
  struct Packed {
    uint32_t offset;  // of the text; the token lies before it
    uint16_t length;
    uint16_t weight;
  };
  const size_t tokenSize = model_ != nullptr ? sizeof(uint32_t) : 0;
  std::string store;
  std::vector<Packed> words;
  const auto add = [&](const std::string& code, std::string_view text) {
    if (code.empty() || code.size() != text.size()) return;
    int weight = std::clamp(CommonnessWeight(frequencies.Count(text)), 0, 0xFFFF);
    if (model_ != nullptr) {
      const uint32_t token = model_->TokenOf(text, weight);
      weight = ModelWeight(model_->BestLogProbability(token));
      char bytes[sizeof token];
      std::memcpy(bytes, &token, sizeof token);
      store.append(bytes, sizeof bytes);
    }
    words.push_back({static_cast<uint32_t>(store.size()), static_cast<uint16_t>(text.size()),
                     static_cast<uint16_t>(weight)});
    store.append(text);
    store.append(code);
  };
  // Room for every word and its code at once: the store never moves to a
  // buffer twice its size, which for a large dictionary would be the peak
  // of the program's memory.
  const std::vector<AnsiString>& items = dictionaryEntries.Items();
  size_t room = 0;
  for (size_t i = 0; i < items.size(); ++i) room += tokenSize + 2 * items[i].size();
  if (frequentWords == FrequentWords::kAdd) {
    for (const auto& [word, count] : frequencies.Counts()) room += tokenSize + 2 * word.size();
  }
  if (english.words != nullptr) {
    for (const std::string& word : english.words->Always()) room += tokenSize + 2 * word.size();
  }
  for (const std::string& word : extraWords) room += tokenSize + 2 * word.size();
  words.reserve(items.size());
  store.reserve(room);
  ForEachVocabularyWord(dictionaryEntries, frequencies, frequentWords, layout, english.words, add);
  for (const std::string& word : extraWords) add(SpellableCode(word, layout), AnsiUpperCase(word));
  const char* const base = store.data();
  Build(
      words, [base](const Packed& w) { return std::string_view(base + w.offset, w.length); },
      [base](const Packed& w) { return std::string_view(base + w.offset + w.length, w.length); },
      [](const Packed& w) { return static_cast<int>(w.weight); },
      [base](const Packed& w) {
        uint32_t token;
        std::memcpy(&token, base + w.offset - sizeof token, sizeof token);
        return token;
      },
      [&store] { std::string().swap(store); });
}

template <typename Word, typename TextOf, typename CodeOf, typename WeightOf, typename TokenOf,
          typename Release>
void PhraseIndex::Build(std::vector<Word>& words, TextOf textOf, CodeOf codeOf, WeightOf weightOf,
                        TokenOf tokenOf, Release release) {
  std::erase_if(words, [&](const Word& w) { return codeOf(w).empty() || codeOf(w).size() > kMaxCodeLength; });
  std::sort(words.begin(), words.end(), [&](const Word& a, const Word& b) {
    if (codeOf(a) != codeOf(b)) return codeOf(a) < codeOf(b);
    if (weightOf(a) != weightOf(b)) return weightOf(a) > weightOf(b);
    return textOf(a) < textOf(b);
  });
  words.erase(std::unique(words.begin(), words.end(),
                          [&](const Word& a, const Word& b) {
                            return codeOf(a) == codeOf(b) && textOf(a) == textOf(b);
                          }),
              words.end());

  // The text first: for each code its bounds (with a model), its words'
  // weights, their tokens (with a model) and the words, exactly as large as
  // it will be. Each code is kept meanwhile as a slot of its own (its key,
  // its words and where they lie), so that the words and what they point
  // into are let go before the table is made: the two never take memory at
  // once. With the codes in order, the prefixes a code adds to the table are
  // those longer than what it shares with the code before it.
  using Group = Slot;
  std::vector<Group> groups;
  size_t textSize = 0;
  size_t codes = 0;
  size_t prefixes = 0;
  const std::string_view* previous = nullptr;
  std::string_view previousCode;
  for (size_t first = 0; first < words.size();) {
    size_t end = first;
    while (end < words.size() && codeOf(words[end]) == codeOf(words[first])) ++end;
    for (size_t w = first; w < std::min(end, first + kMaxWordsPerCode); ++w)
      textSize += WordInfoSize() + textOf(words[w]).size();
    if (model_ != nullptr) textSize += kCodeBoundsSize;
    ++codes;
    const std::string_view code = codeOf(words[first]);
    prefixes += code.size() - SharedLength(previous, code);
    previousCode = code;
    previous = &previousCode;
    first = end;
  }
  if (textSize > kMaxTextSize) throw Exception("phrase vocabulary too large to index");
  text_.reserve(textSize);
  groups.reserve(codes);
  for (size_t first = 0; first < words.size();) {
    size_t end = first;
    while (end < words.size() && codeOf(words[end]) == codeOf(words[first])) ++end;
    const size_t last = std::min(end, first + kMaxWordsPerCode);
    const std::string_view code = codeOf(words[first]);
    uint64_t value = 0;
    for (const char digit : code) value = value * 8 + static_cast<uint64_t>(digit - '2');
    if (model_ != nullptr) {
      // The code's bounds (Code::Bound), just before its weights.
      int bounds[3] = {0, 0, 0};
      for (size_t w = first; w < last; ++w) {
        const uint32_t token = tokenOf(words[w]);
        const int own = model_->WordLogProbability(token);
        const int endOf = model_->EndLogProbability(token);
        bounds[0] = std::max(bounds[0], ModelWeight(own));
        bounds[1] = std::max(bounds[1], ModelWeight(own + endOf));
        bounds[2] = std::max(bounds[2], ModelWeight(model_->BestLogProbability(token) + endOf));
      }
      for (const int bound : bounds) {
        const auto weight = static_cast<uint16_t>(bound);
        char bytes[sizeof weight];
        std::memcpy(bytes, &weight, sizeof weight);
        text_.append(bytes, sizeof bytes);
      }
    }
    Group& group = groups.emplace_back();
    group.setKey(Key(value, code.size()));
    group.setTextOffset(static_cast<uint32_t>(text_.size()));
    group.setCount(static_cast<uint32_t>(last - first));
    for (size_t w = first; w < last; ++w) {
      const auto weight = static_cast<uint16_t>(std::clamp(weightOf(words[w]), 0, 0xFFFF));
      char bytes[sizeof weight];
      std::memcpy(bytes, &weight, sizeof weight);
      text_.append(bytes, sizeof bytes);
    }
    if (model_ != nullptr) {
      for (size_t w = first; w < last; ++w) {
        const uint32_t token = tokenOf(words[w]);
        char bytes[sizeof token];
        std::memcpy(bytes, &token, sizeof token);
        text_.append(bytes, sizeof bytes);
      }
    }
    for (size_t w = first; w < last; ++w) text_.append(textOf(words[w]));
    wordCount_ += last - first;
    first = end;
  }
  codeCount_ = groups.size();
  std::vector<Word>().swap(words);
  release();

  // The table of every prefix of every code, sized for them at most half
  // full: a smaller table keeps more of the walk in the cache. The prefixes
  // a code shares with the code before it are in the table, all but the
  // longest marked as going on, and are not looked up again (each probe is
  // a miss of the cache in a large table). A code's prefix of length k is
  // its value less its last digits, three bits each.
  const size_t slotCount = std::max<size_t>(16, prefixes * 2);
  // A table of a large dictionary spans tens of megabytes, probed at
  // random: large pages spare most of the misses of the address cache.
  ReserveLarge(slots_, slotCount);
  slots_.assign(slotCount, Slot{});
  const auto prefixOf = [](uint64_t value, size_t length, size_t k) { return value >> (3 * (length - k)); };
  uint64_t previousValue = 0;
  size_t previousLength = 0;
  for (const Group& group : groups) {
    const uint64_t value = group.key() / 16;
    const size_t length = group.key() % 16;
    size_t shared = std::min(length, previousLength);
    while (shared > 0 && prefixOf(value, length, shared) != prefixOf(previousValue, previousLength, shared)) {
      --shared;
    }
    Slot* slot = nullptr;
    for (size_t k = std::max<size_t>(shared, 1); k <= length; ++k) {
      const uint64_t key = Key(prefixOf(value, length, k), k);
      slot = k == shared ? &slots_[SlotOf(key)] : &Insert(key);
      if (k < length) slot->setHasLonger();
    }
    slot->setTextOffset(group.textOffset());
    slot->setCount(group.count());
    previousValue = value;
    previousLength = length;
  }
}

PhraseIndex::Slot& PhraseIndex::Insert(uint64_t key) {
  Slot& slot = slots_[SlotOf(key)];
  slot.setKey(key);
  return slot;
}

}  // namespace vx
