// SPDX-License-Identifier: MIT
// phrase_ranking.h - which numbers of a block spell best.
//
// Each number is scored by its best spelling (phrase_speller.h); the K best
// numbers are kept in a heap of K entries, so memory does not grow with the
// block, and a range's numbers are generated one after the other, never
// stored. Numbers are ordered by score (higher first), then by their best
// spelling's text, then by the number: a total order, so the K best are the
// same however the work is split between threads.
//
// A ranking scores by words, by digits (digit_score.h: a number's repeats,
// runs and round endings, on the word score's scale) or by the better of
// the two. Scored by digits, a number's spelling is its digits with its
// fixed code apart ("1800-5555555"), and its patterns say why.
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "keypad/written_number.h"
#include "phrases/digit_score.h"
#include "phrases/phrase_speller.h"

namespace vx {

// What numbers are scored by.
enum class RankScore : uint8_t {
  kWords,   // their best spelling
  kDigits,  // their digits' patterns
  kBoth,    // the better of the two
};

struct RankedNumber {
  RankedNumber() = default;
  // A number scored by its spelling.
  RankedNumber(std::string number, std::string spelling, int score)
      : number(std::move(number)), spelling(std::move(spelling)), score(score) {}

  std::string number;
  std::string spelling;  // Windows-1250
  int score = 0;
  bool byDigits = false;   // the score is the digit score
  DigitPatterns patterns;  // by digits: what the score counted
  bool operator==(const RankedNumber&) const = default;
};

// A number scored by digits, as a ranking keeps it.
RankedNumber RankedByDigits(std::string_view digits);
void ScoreByDigits(std::string_view digits, RankedNumber& ranked);

// True when a ranks before b.
bool RanksBefore(const RankedNumber& a, const RankedNumber& b);

// The K best of the numbers offered to it, each number kept once however
// often it is offered.
class TopNumbers {
 public:
  // No score kept yet below which a number is passed over.
  static constexpr int kNoFloor = INT_MIN;

  // With sharedFloor, collectors that fill side by side, each on a thread
  // of its own, skip a number that any of their full lists would refuse.
  explicit TopNumbers(size_t top, RankScore scoring = RankScore::kWords,
                      std::atomic<int>* sharedFloor = nullptr)
      : top_(top), scoring_(scoring), sharedFloor_(sharedFloor) {}

  // Scores digits (with speller, for words) and keeps it when it is among
  // the best so far. The spelling is only built for a number whose score can
  // make the list. With required words (PhraseSpeller::SetRequiredWords), a
  // number without a spelling that has one is left out, whatever it is
  // scored by.
  void Offer(std::string_view digits, PhraseSpeller& speller);
  void Add(RankedNumber ranked);
  void Merge(TopNumbers&& other);
  // An empty collector of the same size (sharing no floor).
  TopNumbers Empty() const { return TopNumbers(top_, scoring_); }
  // The kept numbers, best first; the collector is empty afterwards.
  std::vector<RankedNumber> TakeSorted();

 private:
  // The score below which no offered number can make the list.
  int Floor() const;
  void RaiseSharedFloor();

  size_t top_;
  RankScore scoring_;
  std::atomic<int>* sharedFloor_ = nullptr;
  std::vector<RankedNumber> heap_;        // worst on top
  std::unordered_set<std::string> kept_;  // the numbers in heap_
  std::vector<Spelling> spellings_;
  RankedNumber scratch_;  // a number scored by digits, before it is kept
};

// The bounds of a ranking, the same in the tool and the Find a Number window:
// how many of the best numbers it keeps (by default and at most), and how
// many numbers a range or a pattern may hold.
inline constexpr size_t kDefaultRankTop = 100;
inline constexpr size_t kMaxRankTop = 10000;
inline constexpr uint64_t kMaxRankCount = 1000000000;

// A range of numbers of one length: first and last as typed digits.
struct NumberRange {
  std::string first;
  std::string last;
  // Parses "FIRST-LAST" (digits only, same length, 1 to 15 digits, first <=
  // last, at most maxCount numbers); false with fault set otherwise
  // (kRangeNotTwoNumbers, kRangeLengthsDiffer, kTooManyDigits,
  // kRangeFirstAfterLast, kTooManyNumbers).
  static bool Parse(std::string_view text, NumberRange& range, Fault& fault, uint64_t maxCount);
  uint64_t Count() const;
};

// A pattern of one length: fixed digits, and kAnyDigit where any digit may
// stand. Its numbers, in increasing order, are those of the free places
// counting up from all 0s to all 9s.
struct NumberPattern {
  std::string digits;  // '0'-'9' and kAnyDigit
  // Parses a written pattern, such as "1-888-***-TEST": digits and letters
  // are fixed (a letter as its key's digit), kAnyDigit is any digit and the
  // separators are dropped. False, with error set, for any other character,
  // an empty pattern, more than 15 places (kTooManyPlaces) or more than
  // maxCount numbers (kTooManyNumbers); for those two, *found (if given)
  // is how many places or numbers there are.
  // Letters are on layout's keys.
  static bool Parse(std::string_view written, NumberPattern& pattern, WrittenNumberError& error,
                    uint64_t maxCount, const KeypadLayout& layout = EnglishKeypad(),
                    uint64_t* found = nullptr);
  uint64_t Count() const;
};

// The threads a ranking asked for `jobs` runs on: at least one, and no
// more than the machine has cores, since each more thread only keeps a list
// and a speller of its own and weakens what the others may skip.
size_t RankThreads(size_t jobs);

// Called now and then from the calling thread with the share done, 0 to 1.
using RankProgress = std::function<void(double)>;

// Set by another thread to stop a ranking early: the threads stop within a
// few thousand numbers, and what they return is then incomplete.
using RankCancel = std::atomic<bool>;

// The top best numbers of the range, with `jobs` threads. With required
// words (PhraseSpeller::SetRequiredWords), a number is scored by its best
// spelling that has one of them, and a number without one is left out.
std::vector<RankedNumber> RankRange(const PhraseIndex& index, const NumberRange& range, size_t top,
                                    size_t jobs, const RankProgress& progress = nullptr,
                                    const std::vector<std::string>& required = {},
                                    const RankCancel* cancel = nullptr,
                                    RankScore scoring = RankScore::kWords);

// The top best numbers that fit the pattern, with `jobs` threads.
std::vector<RankedNumber> RankPattern(const PhraseIndex& index, const NumberPattern& pattern, size_t top,
                                      size_t jobs, const RankProgress& progress = nullptr,
                                      const std::vector<std::string>& required = {},
                                      const RankCancel* cancel = nullptr,
                                      RankScore scoring = RankScore::kWords);

// Offers every number of numbers (digits only) to collector, with `jobs`
// threads; they are scored as the collector scores.
void RankNumbers(const PhraseIndex& index, const std::vector<std::string>& numbers, size_t jobs,
                 TopNumbers& collector, const std::vector<std::string>& required = {},
                 const RankCancel* cancel = nullptr);

}  // namespace vx
