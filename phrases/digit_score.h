// SPDX-License-Identifier: MIT
// digit_score.h - how memorable a number is by its digits alone.
//
// Most numbers spell nothing worth dialling, yet 1-800-222-2222 or 555-1212
// is easy to remember. The digit score finds the patterns of the part of the
// number a person dials after its fixed code (ScoredDigitsStart) and gives
// each points, per digit it covers:
//
//   pattern                  covering     points              example
//   one digit repeated       3+ digits    1000 a digit        5555555
//   a block repeated         4+ digits     900 a digit        1212, 123123
//   a run up or down         3+ digits     900 a digit        1234, 9876
//   a mirror                 4+ digits     700 a digit        1221, 12344321
//   few distinct digits      6+ digits     500 a digit beyond
//                                          the d distinct     2252335
//   a round ending (zeros)   2+ digits    1000 a digit + 500  ...00, ...000
//
// Few distinct digits: at most 3 distinct among all the scored digits. A
// repeated block, a mirror and few distinct digits need two digits at
// least, so 5555 is one digit repeated and nothing else. The score is the points of the best pattern plus
// half the points of each other pattern that shares no digit with those counted before it (taken best first),
// so 555-1212 beats 485-1212.
//
// The points are put on the scale of the word score (phrase_speller.h) so
// that the two can be compared: a pattern worth k digits scores as a
// spelling whose words cover k digits in two groups,
//   score = points x 1000 - 100,000,
// so seven of one digit (6,900,000) sits just below 1-800-FLOWERS (one word
// over the 7 digits: 6,915,000 and its commonness) and above any spelling of
// the 7 digits with two words or more (at most 6,865,000 and their
// commonness); a run of all 7 (6,200,000) is above any spelling with words
// over 6 of them; and a number without a pattern (-100,000) is below every
// spelling, even its digits kept whole (-50,000). A run weighs as much as a
// repeated block for that reason; a repeat stays first at equal points.
//
// Patterns are data: what kind, where, how long; the tool and the windows
// word them. Scoring allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vx {

enum class DigitPatternKind : uint8_t {
  kSameDigit,      // detail: the digit (0-9)
  kRepeatedBlock,  // detail: the block's length
  kRunUp,
  kRunDown,
  kMirror,
  kFewDigits,    // detail: how many distinct digits
  kRoundEnding,  // the zeros at the end
};

struct DigitPattern {
  DigitPatternKind kind = DigitPatternKind::kSameDigit;
  uint8_t start = 0;   // in the whole number
  uint8_t length = 0;  // digits covered
  uint8_t detail = 0;
  int points = 0;
  bool operator==(const DigitPattern&) const = default;
};

// The most patterns a score counts: each covers 2 digits at least, apart
// from the others, in at most 15 digits.
inline constexpr size_t kMaxDigitPatterns = 7;

// The patterns a digit score counted, best first.
struct DigitPatterns {
  std::array<DigitPattern, kMaxDigitPatterns> items{};
  uint8_t count = 0;
  const DigitPattern* begin() const { return items.data(); }
  const DigitPattern* end() const { return items.data() + count; }
  bool empty() const { return count == 0; }
  bool operator==(const DigitPatterns&) const = default;
};

// The score of a number without any pattern.
inline constexpr int kPlainDigitScore = -100000;

// Where in a number (digits only) the part a person remembers begins, after
// its fixed code.
size_t ScoredDigitsStart(std::string_view digits);

// The digit score of a number (1 to 15 digits), on the word score's scale;
// with patterns, what it counted.
int DigitScore(std::string_view digits, DigitPatterns* patterns = nullptr);

}  // namespace vx
