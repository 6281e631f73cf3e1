// SPDX-License-Identifier: MIT
// phrase_index.h - the dictionary's words by keypad code, for spelling whole
// numbers.
//
// A word takes part when its keypad code holds only the letter keys 2-9 and
// has one digit per letter of the word (so "0" and "1" are always kept as
// digits). The words of one code are stored back to back in capitals, the
// common ones first, each part in character-code order; so the first word of
// a code is its best and a spelling never needs more than its first K words.
//
// Codes are found through an open-addressing table of every code prefix, so
// a walk along a number stops at the first prefix that no word starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vx {

class TStringList;

// The words marked common, in capitals (Windows-1250).
using CommonWords = std::unordered_set<std::string>;

// The words of the word list commonEntries (a dictionary entry list, header at
// index 0), in capitals.
CommonWords CommonWordsFromEntries(const TStringList& commonEntries);

class PhraseIndex {
 public:
  // The longest code looked up: a number has at most 15 digits.
  static constexpr size_t kMaxCodeLength = 15;
  // Words of one code beyond this many are left out (no word list comes
  // near it: a code of ten digits has about 4^10 letter strings).
  static constexpr size_t kMaxWordsPerCode = 32767;

  // One code: its words are count words of length `length` from text.
  struct Code {
    const char* text;
    uint32_t count;
    uint32_t commonCount;  // the first commonCount words are common
    uint32_t length;
    std::string_view Word(size_t i) const { return {text + i * length, length}; }
  };

  PhraseIndex() = default;
  // Entries 1 to Count() - 1 of dictionaryEntries; common may be null (no
  // word is common).
  PhraseIndex(const TStringList& dictionaryEntries, const CommonWords* common);

  // Calls visit(code) for each code that equals digits[start, start + length)
  // for some length, shortest first. digits holds only '0'-'9'.
  template <typename Visit>
  void ForEachCodeAt(std::string_view digits, size_t start, Visit&& visit) const;

  size_t WordCount() const { return wordCount_; }
  size_t CodeCount() const { return codeCount_; }

 private:
  // 16 bytes, so that four share a cache line.
  struct Slot {
    uint64_t key = 0;  // 0: empty; else code value * 16 + length
    uint32_t textOffset = 0;
    uint32_t count : 16 = 0;  // words with exactly this code (at most kMaxWordsPerCode); 0 for a bare prefix
    uint32_t commonCount : 15 = 0;
    uint32_t hasLonger : 1 = 0;  // a longer code starts with this one
  };
  static uint64_t Key(uint64_t value, size_t length) { return value * 16 + length; }
  size_t SlotOf(uint64_t key) const;  // the slot of key, or of the empty slot where it would go
  Slot& Insert(uint64_t key);

  std::vector<Slot> slots_;
  unsigned shift_ = 64;
  std::string text_;
  size_t wordCount_ = 0;
  size_t codeCount_ = 0;
};

inline size_t PhraseIndex::SlotOf(uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
  return i;
}

template <typename Visit>
void PhraseIndex::ForEachCodeAt(std::string_view digits, size_t start, Visit&& visit) const {
  if (slots_.empty()) return;
  uint64_t value = 0;
  for (size_t length = 1; start + length <= digits.size() && length <= kMaxCodeLength; ++length) {
    const char d = digits[start + length - 1];
    if (d < '2' || d > '9') return;
    value = value * 10 + static_cast<uint64_t>(d - '0');
    const Slot& slot = slots_[SlotOf(Key(value, length))];
    if (slot.key == 0) return;
    if (slot.count != 0) visit(Code{text_.data() + slot.textOffset, slot.count, slot.commonCount, static_cast<uint32_t>(length)});
    if (!slot.hasLonger) return;
  }
}

}  // namespace vx
