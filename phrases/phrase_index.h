// SPDX-License-Identifier: MIT
// phrase_index.h - the words spellings may use, by keypad code, for
// spelling whole numbers.
//
// The vocabulary is the dictionary's words and, beside them, the words the
// word counts show to be said often (word_frequencies.h). A word takes part
// when its keypad code holds only the letter keys 2-9 and has one digit per
// letter of the word (so "0" and "1" are always kept as digits). Each word
// carries its commonness weight. The words of one code are stored back to
// back in capitals, heaviest first, equal weights in character-code order;
// so the first word of a code is its best and a spelling never needs more
// than its first K words.
//
// With a word-pair model (word_pair_model.h), a word weighs the most the
// model gives it in any place (ModelWeight of its BestLogProbability), and
// each word carries its model token, which the speller scores its place in a
// spelling with.
//
// Codes are found through an open-addressing table of every code prefix, so
// a walk along a number stops at the first prefix that no word starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_layout.h"
#include "phrases/word_frequencies.h"

namespace vx {

class EnglishPhraseWords;
class TStringList;
class WordPairModel;

// A word of the vocabulary: in capitals (Windows-1250), its keypad code and
// its commonness weight.
struct PhraseWord {
  std::string text;
  std::string code;
  int weight = 0;
  bool operator==(const PhraseWord&) const = default;
};

// Whether the often-said words of the counts join the dictionary's.
enum class FrequentWords { kLeaveOut, kAdd };

// What English adds to the vocabulary of a dictionary and its counts: the
// words spellings leave out and always have (english_vocabulary.h), and the
// word-pair model that weighs the words. Either may be missing; the other
// languages have neither.
struct EnglishPhrases {
  const EnglishPhraseWords* words = nullptr;
  const WordPairModel* model = nullptr;
};

// The code of word when it can stand as a group of a spelling (letter keys
// only, one digit a letter, at most 15) on the keys of layout; "" otherwise.
std::string SpellableCode(std::string_view word, const KeypadLayout& layout = EnglishKeypad());

// The vocabulary: the words of the entries of dictionaryEntries,
// with frequentWords kAdd the words of frequencies said at least
// kVocabularyMinCount times, and extraWords (in capitals); each word once,
// weighed by frequencies, sorted by text. Words that cannot stand as a group
// are left out, and so are those english.words leaves out (but for the
// extraWords), and english.words' own words join.
// Codes are those of layout's keys. The weight is the commonness, with or
// without a model.
std::vector<PhraseWord> PhraseVocabulary(const TStringList& dictionaryEntries,
                                         const WordFrequencies& frequencies, FrequentWords frequentWords,
                                         std::span<const std::string> extraWords = {},
                                         const KeypadLayout& layout = EnglishKeypad(),
                                         const EnglishPhrases& english = {});

class PhraseIndex {
 public:
  // Bytes of a code's bounds (Code::Bound), with a model.
  static constexpr size_t kCodeBoundsSize = 6;
  // The longest code looked up: a number has at most 15 digits.
  static constexpr size_t kMaxCodeLength = 15;
  // Words of one code beyond this many are left out (no word list comes
  // near it: a code of ten digits has about 4^10 letter strings).
  static constexpr size_t kMaxWordsPerCode = 32767;

  // One code: its words are count words of length `length` from text, word
  // i weighing Weight(i) (never more than the word before it).
  struct Code {
    const char* text;
    const char* weights;  // count 16-bit weights, unaligned
    uint32_t count;
    uint32_t length;
    const char* tokens = nullptr;  // count 32-bit model tokens, unaligned; none without a model
    // With a model, the most weight any word of the code has in a place of
    // each kind (a word's exact weight when nothing comes before it), which
    // bounds a number's best score more tightly than Weight(0) does.
    enum BoundKind { kAlone = 0, kAloneAtEnd = 1, kAfterWordAtEnd = 2 };
    int Bound(BoundKind kind) const {
      uint16_t bound;
      std::memcpy(&bound, weights - kCodeBoundsSize + 2 * kind, sizeof bound);
      return bound;
    }
    std::string_view Word(size_t i) const { return {text + i * length, length}; }
    int Weight(size_t i) const {
      uint16_t weight;
      std::memcpy(&weight, weights + 2 * i, sizeof weight);
      return weight;
    }
    uint32_t Token(size_t i) const {
      uint32_t token;
      std::memcpy(&token, tokens + 4 * i, sizeof token);
      return token;
    }
  };

  PhraseIndex() = default;
  // The index of PhraseVocabulary(dictionaryEntries, frequencies,
  // frequentWords, extraWords, layout, english), made without that list: a
  // big dictionary's vocabulary as PhraseWords would take several times the
  // memory of the index. layout: the keys the words' codes are made with,
  // which the speller makes the codes of required words with. With
  // english.model (which must outlive the index), the words are weighed by
  // it.
  PhraseIndex(const TStringList& dictionaryEntries, const WordFrequencies& frequencies,
              FrequentWords frequentWords = FrequentWords::kAdd, const KeypadLayout& layout = EnglishKeypad(),
              const EnglishPhrases& english = {}, std::span<const std::string> extraWords = {});

  // Calls visit(code) for each code that equals digits[start, start + length)
  // for some length, shortest first. digits holds only '0'-'9'.
  template <typename Visit>
  void ForEachCodeAt(std::string_view digits, size_t start, Visit&& visit) const;

  size_t WordCount() const { return wordCount_; }
  const KeypadLayout& Layout() const { return *layout_; }
  size_t CodeCount() const { return codeCount_; }
  // The model the words are weighed by, or null.
  const WordPairModel* Model() const { return model_; }

 private:
  // 12 bytes: a code's digits are 2 to 9, three bits each, so that its key
  // (the digits, then four bits of length) takes 49 bits of the 64 the
  // first two words hold; the count takes the rest.
  struct Slot {
    uint32_t keyLow = 0;
    uint32_t keyHighAndCount = 0;  // bits 0-16: the key's bits 32-48; bits 17-31: the count
    uint32_t offsetAndLonger = 0;  // bits 0-30: the offset in text_; bit 31: hasLonger
    // 0: empty; else Key(value, length).
    uint64_t key() const { return keyLow | static_cast<uint64_t>(keyHighAndCount & 0x1FFFFu) << 32; }
    void setKey(uint64_t key) {
      keyLow = static_cast<uint32_t>(key);
      keyHighAndCount = (keyHighAndCount & ~0x1FFFFu) | static_cast<uint32_t>(key >> 32);
    }
    // Words with exactly this code (at most kMaxWordsPerCode); 0 for a bare prefix.
    uint32_t count() const { return keyHighAndCount >> 17; }
    void setCount(uint32_t count) { keyHighAndCount = (keyHighAndCount & 0x1FFFFu) | count << 17; }
    // The weights of the words, then the words.
    uint32_t textOffset() const { return offsetAndLonger & 0x7FFFFFFFu; }
    void setTextOffset(uint32_t offset) { offsetAndLonger = (offsetAndLonger & 0x80000000u) | offset; }
    // A longer code starts with this one.
    bool hasLonger() const { return (offsetAndLonger >> 31) != 0; }
    void setHasLonger() { offsetAndLonger |= 0x80000000u; }
  };
  static_assert(sizeof(Slot) == 12);
  // The most text_ may hold: offsets take 31 bits.
  static constexpr size_t kMaxTextSize = 0x7FFFFFFF;
  // value: the code's digits less 2, in base 8.
  static uint64_t Key(uint64_t value, size_t length) { return value * 16 + length; }
  const KeypadLayout* layout_ = &EnglishKeypad();
  size_t SlotOf(uint64_t key) const;  // the slot of key, or of the empty slot where it would go
  Slot& Insert(uint64_t key);
  // Fills the table from words, each told by the four functions (tokenOf
  // only asked with a model); sorts words and leaves out repeats. Once the
  // words are no longer needed, empties them and calls release() to let go
  // of what the functions read from.
  template <typename Word, typename TextOf, typename CodeOf, typename WeightOf, typename TokenOf,
            typename Release>
  void Build(std::vector<Word>& words, TextOf textOf, CodeOf codeOf, WeightOf weightOf, TokenOf tokenOf,
             Release release);
  // Bytes each word takes before the words of a code: its weight and, with a
  // model, its token.
  size_t WordInfoSize() const { return model_ ? 6 : 2; }

  const WordPairModel* model_ = nullptr;
  std::vector<Slot> slots_;
  std::string text_;
  size_t wordCount_ = 0;
  size_t codeCount_ = 0;
};

inline size_t PhraseIndex::SlotOf(uint64_t key) const {
  // The hash's high bits scaled to the table's size, which need not be a
  // power of two: the table holds twice the prefixes, no more.
  const size_t size = slots_.size();
  __extension__ using Wide = unsigned __int128;
  size_t i = static_cast<size_t>(static_cast<Wide>(key * 0x9E3779B97F4A7C15ull) * size >> 64);
  while (slots_[i].key() != 0 && slots_[i].key() != key) {
    if (++i == size) i = 0;
  }
  return i;
}

template <typename Visit>
void PhraseIndex::ForEachCodeAt(std::string_view digits, size_t start, Visit&& visit) const {
  if (slots_.empty()) return;
  uint64_t value = 0;
  for (size_t length = 1; start + length <= digits.size() && length <= kMaxCodeLength; ++length) {
    const char d = digits[start + length - 1];
    if (d < '2' || d > '9') return;
    value = value * 8 + static_cast<uint64_t>(d - '2');
    const Slot& slot = slots_[SlotOf(Key(value, length))];
    if (slot.key() == 0) return;
    if (const uint32_t count = slot.count(); count != 0) {
      const char* weights = text_.data() + slot.textOffset();
      visit(Code{weights + WordInfoSize() * count, weights, count, static_cast<uint32_t>(length),
                 model_ ? weights + 2 * count : nullptr});
    }
    if (!slot.hasLonger()) return;
  }
}

}  // namespace vx
