// SPDX-License-Identifier: MIT
// digit_score.cpp - the patterns of a number's digits and their points.
#include "phrases/digit_score.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "phrases/phrase_speller.h"

namespace vx {

namespace {

constexpr int kSamePoints = 1000;
constexpr int kBlockPoints = 900;
constexpr int kRunPoints = 900;
constexpr int kMirrorPoints = 700;
constexpr int kFewDigitsPoints = 500;
constexpr int kZeroPoints = 1000;
constexpr int kRoundBonus = 500;

constexpr size_t kMinSame = 3;
constexpr size_t kMinBlock = 4;
constexpr size_t kMinRun = 3;
constexpr size_t kMinMirror = 4;
constexpr size_t kMinFewDigits = 6;
constexpr size_t kMostFewDigits = 3;
constexpr size_t kMinZeros = 2;

// Every pattern found, before the best are counted. Same digits and runs
// are at most 15 / 3 each, blocks one per length (2 to 7), then a mirror, a
// round ending and few digits: 5 + 2 x 5 + 6 + 3.
constexpr size_t kMaxCandidates = 24;

// Left unset until found (scored for every number of a ranking).
struct Candidates {
  struct Item {
    DigitPatternKind kind;
    uint8_t start;
    uint8_t length;
    uint8_t detail;
    int points;
  };
  Item items[kMaxCandidates];
  size_t count = 0;
  void Add(DigitPatternKind kind, size_t start, size_t length, size_t detail, int points) {
    if (count == kMaxCandidates) return;
    items[count++] = {kind, static_cast<uint8_t>(start), static_cast<uint8_t>(length),
                      static_cast<uint8_t>(detail), points};
  }
};

// Best first: more points, then the kind listed first, then the earlier.
bool Before(const Candidates::Item& a, const Candidates::Item& b) {
  if (a.points != b.points) return a.points > b.points;
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.start < b.start;
}

bool TwoDigitsAtLeast(std::string_view s) { return s.find_first_not_of(s.front()) != std::string_view::npos; }

void FindRuns(std::string_view s, size_t offset, Candidates& found) {
  const size_t n = s.size();
  // Maximal stretches of one digit, of steps up and of steps down.
  size_t same = 0;
  size_t up = 0;
  size_t down = 0;
  for (size_t i = 1; i <= n; ++i) {
    const bool more = i < n;
    if (!more || s[i] != s[i - 1]) {
      if (i - same >= kMinSame)
        found.Add(DigitPatternKind::kSameDigit, offset + same, i - same, s[same] - '0',
                  kSamePoints * (i - same));
      same = i;
    }
    if (!more || s[i] != s[i - 1] + 1) {
      if (i - up >= kMinRun)
        found.Add(DigitPatternKind::kRunUp, offset + up, i - up, 0, kRunPoints * (i - up));
      up = i;
    }
    if (!more || s[i] != s[i - 1] - 1) {
      if (i - down >= kMinRun)
        found.Add(DigitPatternKind::kRunDown, offset + down, i - down, 0, kRunPoints * (i - down));
      down = i;
    }
  }
}

// For each block length, the longest stretch that repeats it at least twice
// (the stretch may end inside a repeat: 12121).
void FindBlocks(std::string_view s, size_t offset, Candidates& found) {
  const size_t n = s.size();
  for (size_t block = 2; 2 * block <= n; ++block) {
    size_t bestStart = 0;
    size_t bestLength = 0;
    size_t matches = 0;  // s[i] == s[i + block] for this many i up to here
    for (size_t i = 0; i + block < n; ++i) {
      matches = s[i] == s[i + block] ? matches + 1 : 0;
      const size_t length = matches + block;
      const size_t start = i + 1 - matches;
      if (matches >= block && length > bestLength && TwoDigitsAtLeast(s.substr(start, block))) {
        bestStart = start;
        bestLength = length;
      }
    }
    if (bestLength >= kMinBlock)
      found.Add(DigitPatternKind::kRepeatedBlock, offset + bestStart, bestLength, block,
                kBlockPoints * bestLength);
  }
}

void FindMirror(std::string_view s, size_t offset, Candidates& found) {
  const size_t n = s.size();
  size_t bestStart = 0;
  size_t bestLength = 0;
  // Around each centre: on a digit (odd lengths) or between two (even).
  const ptrdiff_t size = static_cast<ptrdiff_t>(n);
  for (ptrdiff_t centre = 0; centre + 1 < 2 * size; ++centre) {
    ptrdiff_t left = centre / 2;
    ptrdiff_t right = left + centre % 2;
    while (left >= 0 && right < size && s[left] == s[right]) {
      --left;
      ++right;
    }
    const size_t length = static_cast<size_t>(right - left - 1);
    const size_t start = static_cast<size_t>(left + 1);
    if (length > bestLength && length >= kMinMirror && TwoDigitsAtLeast(s.substr(start, length))) {
      bestStart = start;
      bestLength = length;
    }
  }
  if (bestLength >= kMinMirror)
    found.Add(DigitPatternKind::kMirror, offset + bestStart, bestLength, 0, kMirrorPoints * bestLength);
}

}  // namespace

size_t ScoredDigitsStart(std::string_view digits) {
  // The toll-free code, as the speller keeps it (1-800, 800, ...); the area
  // code of any other North American number: 1 and an area code (2-9 then
  // two digits) before 7 digits, or the area code alone before 7. A number
  // of any other form is scored whole: its codes cannot be told apart from
  // the digits alone.
  if (const size_t tollFree = TollFreePrefix(digits); tollFree != 0) return tollFree;
  const auto areaCode = [&](size_t at) { return digits[at] >= '2' && digits[at] <= '9'; };
  if (digits.size() == 11 && digits[0] == '1' && areaCode(1)) return 4;
  if (digits.size() == 10 && areaCode(0)) return 3;
  return 0;
}

int DigitScore(std::string_view digits, DigitPatterns* patterns) {
  if (patterns != nullptr) *patterns = DigitPatterns();
  if (digits.empty() || digits.size() > kMaxPhraseDigits) return kPlainDigitScore;
  const size_t offset = ScoredDigitsStart(digits);
  const std::string_view s = digits.substr(offset);
  const size_t n = s.size();
  Candidates found;
  FindRuns(s, offset, found);
  FindBlocks(s, offset, found);
  if (n >= kMinMirror) FindMirror(s, offset, found);
  size_t zeros = 0;
  while (zeros < n && s[n - 1 - zeros] == '0') ++zeros;
  if (zeros >= kMinZeros)
    found.Add(DigitPatternKind::kRoundEnding, offset + n - zeros, zeros, 0,
              kZeroPoints * zeros + kRoundBonus);
  if (n >= kMinFewDigits) {
    unsigned seen = 0;
    for (char c : s) seen |= 1u << (c - '0');
    const size_t distinct = static_cast<size_t>(__builtin_popcount(seen));
    if (distinct >= 2 && distinct <= kMostFewDigits)
      found.Add(DigitPatternKind::kFewDigits, offset, n, distinct, kFewDigitsPoints * (n - distinct));
  }
  if (found.count == 0) return kPlainDigitScore;

  // Few, so sorted in place.
  for (size_t i = 1; i < found.count; ++i) {
    for (size_t j = i; j > 0 && Before(found.items[j], found.items[j - 1]); --j)
      std::swap(found.items[j], found.items[j - 1]);
  }
  // The best counts whole; each next that covers no digit counted yet, half.
  uint32_t covered = 0;
  int points = 0;
  for (size_t i = 0; i < found.count; ++i) {
    const Candidates::Item& item = found.items[i];
    const uint32_t mask = ((1u << item.length) - 1) << item.start;
    if ((covered & mask) != 0) continue;
    covered |= mask;
    points += points == 0 ? item.points : item.points / 2;
    if (patterns != nullptr && patterns->count < kMaxDigitPatterns)
      patterns->items[patterns->count++] = {item.kind, item.start, item.length, item.detail, item.points};
  }
  return points * 1000 + kPlainDigitScore;
}

}  // namespace vx
