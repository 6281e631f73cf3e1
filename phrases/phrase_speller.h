// SPDX-License-Identifier: MIT
// phrase_speller.h - the best ways to spell a whole number with words.
//
// A spelling cuts the number's digits into consecutive groups, each either a
// word whose keypad code is exactly its digits or a run of digits kept as
// they are (two kept runs never touch: they would be one run). It is written
// with the groups joined by "-": "1800-FLOWERS", "CALL-2-BALL".
//
// Score (higher is better), a sum over the groups:
//   1,000,000 for each digit covered by a word
//   -  50,000 for each group
//   +  15,000 when the last group is a word
//   + the commonness weight of each word (0 to 460, word_frequencies.h), or
//     with the index's word-pair model (word_pair_model.h) the word's
//     ModelWeight: 1,000 + 100 x log10 P(word | the word before it), at
//     least 0. Kept digits part sentences: a word at the start or after
//     kept digits has no word before it (log10 P(word)), and the last word
//     and a word before kept digits add log10 P(end of sentence | word).
// Each term outweighs everything below it added together (at most 15
// digits), so spellings are ordered by: more digits in words, then fewer
// groups, then a word at the end, then commoner words or, with the model,
// likelier sentences. Equal scores are ordered by the spelling's text, byte
// by byte ('-' before the digits before the letters).
//
// A spelling may be asked to contain one of a few words as a group
// (SetRequiredWords): then only such spellings are made.
//
// The toll-free code of a North American number is dialled, never spelled:
// 1-888-227-5626 is 1888-CAR-LOAN, not 1-TV-TABS-LOAN (TollFreePrefix).
//
// The score adds up over the groups (a weakest-word term would not), which
// the search below relies on.
//
// The k best come from a dynamic program over the positions, from the end of
// the number to its start: for each position it keeps the k best spellings
// of the rest of the number that start there with a word, those that start
// with kept digits, and the k best of both. A list is made by a lazy merge
// (a heap over the groups that may start at the position, each paired with
// the best remaining entry of the list where the group ends), so no more
// than k spellings are ever built at a position. A spelling that starts with
// a group extends the best spellings of the rest in their own order, both by
// score and by text, so the k best of the whole number are always made of
// the k best of its rest. With required words each list comes twice: all
// the spellings of the rest, and those that have a required word; a
// required word may be followed by any rest, another group only by a rest
// that has one.
//
// With a word-pair model a word's part depends on the word before it, which
// the lists above do not know. The index weighs each word with the most the
// model gives it anywhere, so the lists yield the spellings in order of a
// score that is never below the true one; the speller scores them truly one
// by one and stops once the next one's bound is below the k-th best true
// score (or after kRerankDepth of them): what it returns is then the exact
// k best.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "phrases/phrase_index.h"
#include "platform/exceptions.h"

namespace vx {

inline constexpr int kWordDigitScore = 1000000;
inline constexpr int kGroupScore = -50000;
inline constexpr int kLastWordScore = 15000;

// The longest number a phrase spells.
inline constexpr size_t kMaxPhraseDigits = 15;

struct Spelling {
  std::string text;  // Windows-1250
  int score = 0;
  bool operator==(const Spelling&) const = default;
};

// The digits of a number as typed, the separators space - . ( ) + dropped.
// Returns false, with fault set, for any other character, no digit or more
// than maxDigits digits.
bool PhraseNumberDigits(std::string_view typed, std::string& digits, Fault& fault,
                        size_t maxDigits = kMaxPhraseDigits);

// How many digits at the start of a number no word of a spelling may take:
// the 1 and the toll-free code (800, 822, 833, 844, 855, 866, 877, 888) of
// an eleven-digit North American number, or the code of a ten-digit one;
// 0 for any other number.
size_t TollFreePrefix(std::string_view digits);

// Why a word typed to be contained cannot be one.
enum class RequiredWordFault { kNone, kEmpty, kTooLong, kNoLetterKey };

// The word to contain that typed (Windows-1250, as the user wrote it) stands
// for: in capitals, at most kMaxPhraseDigits letters, each with a letter key
// (a digit is no letter: "2" is no word).
// Sets word and returns kNone, or returns why it can be none. The tool and
// the Find a Number window both read their lists of words through this, and
// each says the fault in its own way.
RequiredWordFault ReadRequiredWord(std::string_view typed, std::string& word,
                                   const KeypadLayout& layout = EnglishKeypad());

// True when a is better than b: higher score, or the same score and a text
// that comes first.
inline bool BetterSpelling(const Spelling& a, const Spelling& b) {
  return a.score != b.score ? a.score > b.score : a.text < b.text;
}

// Spells numbers with one index. Keeps its working lists between calls, so
// one speller for many numbers allocates only at first; not for use by two
// threads at once (give each thread its own).
class PhraseSpeller {
 public:
  static constexpr size_t kNoWordLimit = std::numeric_limits<size_t>::max();
  // The most spellings a speller with a model scores truly for one number.
  static constexpr size_t kRerankDepth = 4096;

  explicit PhraseSpeller(const PhraseIndex& index) : index_(index) {}

  // From now on only spellings that have one of words (in capitals, each
  // spellable: SpellableCode) as a group; none: every spelling. A word the
  // index does not hold is not made up: it must be in the vocabulary (see
  // PhraseVocabulary's extraWords).
  void SetRequiredWords(std::vector<std::string> words);
  bool RequiresWords() const { return !required_.empty(); }

  // The `limit` best spellings of digits (1 to 15 of '0'-'9'), best first,
  // with at most maxWords words each. A number always has at least one
  // spelling: its digits kept whole.
  void Spell(std::string_view digits, size_t limit, size_t maxWords, std::vector<Spelling>& out);
  std::vector<Spelling> Spell(std::string_view digits, size_t limit, size_t maxWords = kNoWordLimit) {
    std::vector<Spelling> out;
    Spell(digits, limit, maxWords, out);
    return out;
  }

  // The score of the best spelling, without building any spelling;
  // kNoSpelling when no spelling has a required word. With a model, a bound
  // that the best spelling's score never exceeds.
  int BestScore(std::string_view digits);
  // How many spellings the last Spell scored truly (with a model).
  size_t Reranked() const { return reranked_; }
  static constexpr int kNoSpelling = std::numeric_limits<int>::min() / 4;

 private:
  // One spelling of the rest of the number: its first group and, after it,
  // the spelling at records_[next] (-1: the group ends the number).
  struct Record {
    int score;
    int32_t next;
    const char* text;
    uint32_t length;
    uint32_t token;  // the word's model token; kKeptDigits for kept digits
    int weight;      // the word's weight in score
  };
  static constexpr uint32_t kKeptDigits = 0xFFFFFFFFu;
  // A way to start the rest of the number at a position: a word code or a
  // run of kept digits, followed by the spellings of another list (`rest`),
  // or by nothing (`rest` < 0: the group ends the number). A `whole` option
  // stands for another list as it is (the word-first spellings inside the
  // list of all spellings).
  struct Option {
    const char* text;  // the first word, or the kept digits
    uint32_t length;
    const char* weights;  // the words' weights (null for kept digits)
    const char* tokens;   // the words' model tokens (null without a model)
    uint32_t wordCount;   // words of the code (1 for kept digits)
    int baseScore;        // score of the group without its weight, end bonus included
    int32_t rest;
    bool whole;
  };
  struct Candidate {
    Record record;
    uint32_t option;
    uint32_t word;
    uint32_t restIndex;
  };
  // The spellings of the rest of the number from one position, in order,
  // made one at a time as a parent asks for them: the ones made so far
  // (indices into records_) and the heap of the next candidates.
  struct List {
    bool started = false;
    std::vector<Option> options;
    std::vector<Candidate> heap;
    std::vector<uint32_t> made;
  };

  int CompareText(const Record& a, const Record& b) const;
  int BestScoreWithModel(std::string_view digits) const;
  void SpellWithModel(size_t root, size_t limit, std::vector<Spelling>& out);
  // The true score of the words of spelling `record` after its first group
  // less their weights in the record's score, remembered per record.
  int RestCorrection(int32_t record);
  int WordWeight(const Record& previous, const Record& word) const;
  bool Better(const Record& a, const Record& b) const;
  // Index in records_ of spelling `rank` (0 = best) of list `list`, or -1.
  int32_t Get(size_t list, size_t rank);
  void Start(size_t list);
  bool MakeCandidate(const List& list, uint32_t option, uint32_t word, uint32_t restIndex,
                     Candidate& candidate);
  void Push(List& list, uint32_t option, uint32_t word, uint32_t restIndex);
  void ReplaceTop(List& list, const Candidate& candidate);
  // List numbers: flag 1 for the spellings that have a required word.
  size_t WordFirst(size_t position, size_t layer, size_t flag) const {
    return 2 * ((position * layers_ + layer) * flags_ + flag);
  }
  size_t AnyFirst(size_t position, size_t layer, size_t flag) const {
    return WordFirst(position, layer, flag) + 1;
  }
  // A code at a position as the spellings with a required word see it: its
  // required words and its other words apart.
  struct SplitCode {
    PhraseIndex::Code code;
    bool required;
  };
  void SplitCodes();
  bool HasRequiredCode(std::string_view digits) const;

  const PhraseIndex& index_;
  std::string digits_;
  size_t limit_ = 0;
  size_t layers_ = 1;
  bool limited_ = false;
  size_t flags_ = 1;
  // The required words' codes as a trie over the digits 2 to 9: a walk from
  // a position finds every code that starts there in at most 15 steps,
  // whatever the number of words. Node 0 is the root; a next of 0 is none.
  struct RequiredNode {
    uint32_t next[8] = {};
    bool ends = false;
  };
  // Bit `length` set for each required code of that length at digits[start].
  uint32_t RequiredLengthsAt(std::string_view digits, size_t start) const;
  bool IsRequired(std::string_view word) const;

  std::vector<std::string> required_;  // the required words, sorted
  std::vector<RequiredNode> requiredTrie_;
  std::vector<Record> records_;
  std::vector<int> corrections_;  // per record: RestCorrection, or kNotKnown
  size_t reranked_ = 0;
  std::vector<List> lists_;
  std::vector<std::vector<PhraseIndex::Code>> codesAt_;  // the codes that start at each position
  std::vector<std::vector<SplitCode>> splitCodesAt_;     // the same, split, with required words
  std::deque<std::string> splitText_;  // the weights and words of split codes (stay in place)
};

}  // namespace vx
