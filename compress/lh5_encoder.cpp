// SPDX-License-Identifier: MIT
// lh5_encoder.cpp - the parse: which bytes go out as literals and which as
// matches. The matches come from the hash-chain finder
// (lh5_match_finder.h); the items go to the block writer.
//
// The lazy parse takes the longest match the finder reports at a position,
// unless the match at the next position is worth more; then the byte goes
// out as a literal and the decision moves on by one. Every match found is
// taken, even three bytes from far back, which may cost a bit or two more
// than three literals: fewer items expand faster. Long matches are taken
// without looking further, as the look would seldom change the choice and
// costs a search.
//
// The best parse works on stretches of kStretch bytes. It asks the finder
// for every match at every position that is longer than all nearer ones
// (longer reach at a dearer distance), and finds the cheapest path through
// the stretch by dynamic programming: price[i] is the fewest bits that
// encode the stretch's first i bytes, reached by a literal from i - 1 or by
// a match of any length up to the found ones. Prices come from the codes
// of the stretch's own items: the first parse prices with the previous
// stretch's codes (or a plain guess), each further parse with the counts of
// the parse before, which is what the block writer will build its Huffman
// codes from.
#include "compress/lh5_encoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "compress/lh5_block_writer.h"
#include "compress/lh5_format.h"
#include "compress/lh5_match_finder.h"

namespace vx {

namespace {

using namespace lh5;

// The lazy parse's search looks at kLazyChain candidates at most and ends
// at a match of kLazyNice bytes; a match of kLazyLookLimit bytes or more is
// taken without a look at the next position.
constexpr int kLazyChain = 128;
constexpr int kLazyNice = 96;
constexpr int kLazyLookLimit = 32;

// The number of extra bits of a distance's position class.
int ExtraBits(int distance) {
  return std::max(0, static_cast<int>(std::bit_width(static_cast<unsigned>(distance - 1))) - 1);
}

// Whether next, one byte on, is worth more than match (and so a literal
// goes out first). A byte of length is worth four bits of distance; the
// literal that next would cost first is worth four more.
bool Better(Lh5Match next, Lh5Match match) {
  if (next.Length == 0) return false;
  const int gainNext = 4 * next.Length - ExtraBits(next.Distance);
  const int gainMatch = 4 * match.Length - ExtraBits(match.Distance) + 4;
  return gainNext > gainMatch;
}

void BufferMatch(Lh5BlockWriter& writer, Lh5Match m) {
  writer.BufferCode(static_cast<unsigned>(MatchSymbol(m.Length)), static_cast<unsigned>(m.Distance - 1));
}

void EncodeLazy(TPackerState& state, Lh5BlockWriter& writer) {
  const auto finder = std::make_unique<Lh5MatchFinder>(state, kLazyChain, kLazyNice);
  if (finder->Lookahead() == 0) return;  // an empty input writes no bits at all
  uint8_t literal = finder->Current();
  Lh5Match match = finder->FindAndAdvance();
  for (;;) {
    if (match.Length == 0) {
      writer.BufferCode(literal, 0);
    } else if (match.Length < kLazyLookLimit && finder->Lookahead() > 0) {
      const uint8_t nextLiteral = finder->Current();
      const Lh5Match next = finder->FindAndAdvance();
      if (Better(next, match)) {
        writer.BufferCode(literal, 0);
        literal = nextLiteral;
        match = next;
        continue;
      }
      BufferMatch(writer, match);
      finder->SkipAndAdvance(match.Length - 2);
    } else {
      BufferMatch(writer, match);
      finder->SkipAndAdvance(match.Length - 1);
    }
    if (finder->Lookahead() == 0) break;
    literal = finder->Current();
    match = finder->FindAndAdvance();
  }
  writer.SendBlock();
  writer.Finish();
}

// --- best parse -----------------------------------------------------------------

constexpr int kStretch = 1 << 15;
constexpr int kBestChain = 256;
// A match this long is taken as it is: the positions it covers are filed
// without a search and the parse does not look inside it.
constexpr int kBestNice = 128;
// Parses of each stretch, the last one kept.
constexpr int kBestPasses = 3;
// Matches kept for one position: the nearest and the longest few.
constexpr int kKeptMatches = 16;
// Prices are in sixteenths of a bit.
constexpr uint32_t kBit = 16;

struct Prices {
  uint32_t charPrice[kCharSymbols];
  uint32_t classPrice[kPositionSymbols];

  uint32_t Distance(int distance) const {
    const int k = static_cast<int>(std::bit_width(static_cast<unsigned>(distance - 1)));
    return classPrice[k] + kBit * static_cast<uint32_t>(std::max(0, k - 1));
  }

  // A plain guess for the first stretch: literals of 8 bits, match lengths
  // of 7 bits and more for the longer, position classes of 3 bits.
  void Guess() {
    for (int c = 0; c < 256; ++c) charPrice[c] = 8 * kBit;
    for (int len = kMinMatch; len <= kMaxMatch; ++len)
      charPrice[MatchSymbol(len)] = kBit * static_cast<uint32_t>(len < 10 ? 7 : len < 40 ? 9 : 11);
    for (auto& p : classPrice) p = 3 * kBit;
  }

  // Prices from the counts of a parse: -log2 of each symbol's share, between
  // 1 and 16 bits as the Huffman codes' lengths are; a symbol not counted is
  // priced as if it had half a count.
  static void FromCounts(const uint32_t* counts, int n, uint32_t* prices) {
    uint64_t total = 0;
    for (int i = 0; i < n; ++i) total += counts[i];
    if (total == 0) return;
    const double log2Total = std::log2(static_cast<double>(total));
    for (int i = 0; i < n; ++i) {
      const double bits = log2Total - (counts[i] != 0 ? std::log2(static_cast<double>(counts[i])) : -1.0);
      prices[i] = static_cast<uint32_t>(std::lround(std::clamp(bits, 1.0, 16.0) * kBit));
    }
  }
};

class BestParser {
 public:
  BestParser(TPackerState& state, Lh5BlockWriter& writer)
      : writer_(writer), finder_(std::make_unique<Lh5MatchFinder>(state, kBestChain, kMaxMatch)) {
    literals_.resize(kStretch);
    firstMatch_.resize(kStretch + 1);
    price_.resize(kStretch + 1);
    step_.resize(kStretch + 1);
    matches_.reserve(size_t{kStretch} * 4);
    prices_.Guess();
  }

  void Run() {
    if (finder_->Lookahead() == 0) return;  // an empty input writes no bits at all
    while (finder_->Lookahead() > 0) {
      const int n = Gather();
      for (int pass = 0; pass < kBestPasses; ++pass) {
        Parse(n);
        if (pass + 1 < kBestPasses) Reprice(n);
      }
      Emit(n);
    }
    writer_.SendBlock();
    writer_.Finish();
  }

 private:
  // One way to arrive at a position: the length and distance of the item
  // that ends there (length 1 for a literal).
  struct Step {
    uint16_t length;
    uint16_t distance;
  };

  // Reads the next stretch and the matches at each of its positions; its length.
  int Gather() {
    matches_.clear();
    Lh5Match found[kMaxMatch];
    int i = 0;
    while (i < kStretch && finder_->Lookahead() > 0) {
      literals_[i] = finder_->Current();
      firstMatch_[i] = static_cast<uint32_t>(matches_.size());
      int k = finder_->FindAllAndAdvance(found);
      // Matches stay inside the stretch.
      const int room = kStretch - i;
      while (k > 0 && found[k - 1].Length > room) {
        if (k == 1 || found[k - 2].Length < room) {
          found[k - 1].Length = static_cast<uint16_t>(room);
          break;
        }
        --k;
      }
      if (k > 0 && found[k - 1].Length < kMinMatch) k = 0;
      if (k > kKeptMatches) {
        std::copy(found + k - kKeptMatches / 2, found + k, found + kKeptMatches / 2);
        k = kKeptMatches;
      }
      matches_.insert(matches_.end(), found, found + k);
      ++i;
      if (k > 0 && found[k - 1].Length >= kBestNice) {
        // Positions covered by a long match: literals only, no search.
        const int skip = found[k - 1].Length - 1;
        for (int j = 0; j < skip; ++j) {
          literals_[i] = finder_->Current();
          firstMatch_[i] = static_cast<uint32_t>(matches_.size());
          finder_->SkipAndAdvance(1);
          ++i;
        }
      }
    }
    firstMatch_[i] = static_cast<uint32_t>(matches_.size());
    return i;
  }

  void Parse(int n) {
    constexpr uint32_t kNever = UINT32_MAX;
    std::fill(price_.begin(), price_.begin() + n + 1, kNever);
    price_[0] = 0;
    for (int i = 0; i < n; ++i) {
      const uint32_t here = price_[i];
      const uint32_t literal = here + prices_.charPrice[literals_[i]];
      if (literal < price_[i + 1]) {
        price_[i + 1] = literal;
        step_[i + 1] = {1, 0};
      }
      int shorter = kMinMatch - 1;
      for (uint32_t m = firstMatch_[i]; m < firstMatch_[i + 1]; ++m) {
        const Lh5Match match = matches_[m];
        const uint32_t base = here + prices_.Distance(match.Distance);
        for (int len = shorter + 1; len <= match.Length; ++len) {
          const uint32_t p = base + prices_.charPrice[MatchSymbol(len)];
          if (p < price_[i + len]) {
            price_[i + len] = p;
            step_[i + len] = {static_cast<uint16_t>(len), match.Distance};
          }
        }
        shorter = match.Length;
      }
    }
    // The path, back from the end: each position's step leads to its start.
    path_.clear();
    for (int at = n; at > 0; at -= step_[at].length) path_.push_back(step_[at]);
    std::reverse(path_.begin(), path_.end());
  }

  void Reprice(int /*n*/) {
    uint32_t charCounts[kCharSymbols] = {};
    uint32_t classCounts[kPositionSymbols] = {};
    int at = 0;
    for (const Step& s : path_) {
      if (s.length == 1) {
        charCounts[literals_[at]]++;
      } else {
        charCounts[MatchSymbol(s.length)]++;
        classCounts[std::bit_width(static_cast<unsigned>(s.distance - 1))]++;
      }
      at += s.length;
    }
    Prices::FromCounts(charCounts, kCharSymbols, prices_.charPrice);
    Prices::FromCounts(classCounts, kPositionSymbols, prices_.classPrice);
  }

  void Emit(int /*n*/) {
    int at = 0;
    for (const Step& s : path_) {
      if (s.length == 1) {
        writer_.BufferCode(literals_[at], 0);
      } else {
        BufferMatch(writer_, {s.length, s.distance});
      }
      at += s.length;
    }
    // The next stretch starts from this one's prices.
    Reprice(0);
  }

  Lh5BlockWriter& writer_;
  std::unique_ptr<Lh5MatchFinder> finder_;
  Prices prices_;
  std::vector<uint8_t> literals_;
  std::vector<uint32_t> firstMatch_;  // each position's first entry in matches_
  std::vector<Lh5Match> matches_;
  std::vector<uint32_t> price_;
  std::vector<Step> step_;
  std::vector<Step> path_;
};

}  // namespace

void EncodeLH5(TPackerState& state, Lh5Parse parse) {
  // Taken once per pass and released on every way out, EUnableToCompress included.
  const auto writer = std::make_unique<Lh5BlockWriter>(state);
  if (parse == Lh5Parse::Best) {
    const auto parser = std::make_unique<BestParser>(state, *writer);
    parser->Run();
  } else {
    EncodeLazy(state, *writer);
  }
}

}  // namespace vx
