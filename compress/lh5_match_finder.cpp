// SPDX-License-Identifier: MIT
// lh5_match_finder.cpp - hash chains over the LH5 window.
//
// Algorithm. Every position of the input is filed under a hash of the four
// bytes that start there. head4_ holds, for each hash, the newest position
// filed under it; prev_ holds, for each position, the position filed before
// it under the same hash. Following prev_ from head4_ visits the earlier
// positions with those four bytes (and the odd one whose bytes merely hash
// alike), newest first, so the first candidate of each length is also the
// nearest one of that length. Four bytes rather than the format's shortest
// match of three keep the chains short: in text most three-byte strings
// start many words ("the", "ing"), and a chain of them is walked for
// nothing when the match goes on. Three-byte matches come from head3_, the
// newest position of each three-byte hash, taken when it is nearer than
// anything the chain found; an older three-byte match that head3_ has lost
// to a newer position is not found.
//
// The window is 8 KiB, so prev_ needs one entry per position of the window
// and is indexed by position mod 8192: an entry is overwritten just as its
// position leaves the window, and a walk stops at the first candidate that
// lies more than 8192 bytes back, before it could read an overwritten
// entry. The position being searched joins its chain only after the walk,
// since it shares its prev_ entry with the position exactly 8192 back, the
// farthest one a match may still use.
//
// A search compares eight bytes at a time and first tests the byte just
// past the best length so far, so that a candidate that cannot be longer
// costs one load. It ends after chainLimit candidates, at a match of
// niceLength or more, or at the longest match the input allows (256, or
// what is left of the input). Only the first two keep it from being the
// longest match there is (of four bytes or more), and LastSearchComplete()
// tells which it was.
//
// Positions are counted on for the whole input (it is below 2 GiB, so they
// fit the chains' 32 bits); the bytes live in a 64 KiB buffer that keeps the
// window behind the position and up to the rest of the buffer ahead of it.
// When fewer than 258 bytes are left ahead, the window and the bytes ahead
// move to the buffer's start and the input fills the rest.
#include "compress/lh5_match_finder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace vx {

using namespace lh5;

namespace {

uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// How many bytes from a and b agree, up to limit; both may be read up to
// 7 bytes past limit.
int CommonLength(const uint8_t* a, const uint8_t* b, int limit) {
  int n = 0;
  while (n < limit) {
    const uint64_t diff = Load64(a + n) ^ Load64(b + n);
    if (diff != 0) {
      n += std::countr_zero(diff) / 8;
      return std::min(n, limit);
    }
    n += 8;
  }
  return limit;
}

}  // namespace

static_assert(std::endian::native == std::endian::little,
              "CommonLength counts differing bytes from the low end");

Lh5MatchFinder::Lh5MatchFinder(TPackerState& state, int chainLimit, int niceLength)
    : state_(state),
      chainLimit_(chainLimit),
      niceLength_(niceLength),
      head3_(std::make_unique<uint32_t[]>(size_t{1} << kHash3Bits)),
      head4_(std::make_unique<uint32_t[]>(size_t{1} << kHash4Bits)),
      prev_(std::make_unique<uint32_t[]>(kWindowSize)),
      text_(std::make_unique<uint8_t[]>(kBufferSize + kSlack)) {}

Lh5MatchFinder::~Lh5MatchFinder() = default;

void Lh5MatchFinder::Refill() {
  // Keep the window behind the position; everything older goes.
  const int64_t keep = std::max(base_, pos_ - kWindowSize);
  if (keep > base_) {
    std::memmove(text_.get(), text_.get() + (keep - base_), static_cast<size_t>(end_ - keep));
    base_ = keep;
  }
  uint8_t* const text = text_.get();
  int64_t at = end_ - base_;
  while (at < kBufferSize) {
    const uint8_t byte = ReadInputByte(state_);
    if (state_.EndOfInput) {
      ended_ = true;
      break;
    }
    text[at++] = byte;
  }
  end_ = base_ + at;
}

uint32_t Lh5MatchFinder::Hash3Here() const {
  const uint8_t* p = text_.get() + (pos_ - base_);
  const uint32_t three = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
  return (three * 0x9E3779B1u) >> (32 - kHash3Bits);
}

uint32_t Lh5MatchFinder::Hash4Here() const {
  uint32_t four;
  std::memcpy(&four, text_.get() + (pos_ - base_), sizeof four);
  return (four * 0x9E3779B1u) >> (32 - kHash4Bits);
}

int Lh5MatchFinder::Search(Lh5Match* out) {
  complete_ = true;
  if (!ended_ && end_ - pos_ < kMinLookahead) Refill();
  const int limit = static_cast<int>(std::min<int64_t>(kMaxMatch, end_ - pos_));
  if (limit < kMinMatch) return 0;  // no hash: these positions start no match and none is sought
  const uint8_t* const here = text_.get() + (pos_ - base_);
  const int64_t farthest = pos_ - kWindowSize;
  int n = 0;
  int best = kMinMatch;  // the chain holds matches of four bytes or more
  const uint32_t hash3 = Hash3Here();
  if (limit > kMinMatch) {
    const uint32_t hash4 = Hash4Here();
    int64_t candidate = head4_[hash4];
    int steps = chainLimit_;
    while (candidate >= farthest) {
      if (steps-- == 0) {
        complete_ = false;
        break;
      }
      const uint8_t* const there = text_.get() + (candidate - base_);
      if (there[best] == here[best]) {
        const int length = CommonLength(here, there, limit);
        if (length > best) {
          best = length;
          out[n++] = {static_cast<uint16_t>(length), static_cast<uint16_t>(pos_ - candidate)};
          if (length >= limit) break;
          if (length >= niceLength_) {
            complete_ = false;
            break;
          }
        }
      }
      candidate = prev_[static_cast<uint32_t>(candidate) & kWindowMask];
    }
    prev_[static_cast<uint32_t>(pos_) & kWindowMask] = head4_[hash4];
    head4_[hash4] = static_cast<uint32_t>(pos_);
  }
  // The newest position of the same three-byte hash gives a three-byte
  // match when it is nearer than the first of the chain's.
  const int64_t three = head3_[hash3];
  head3_[hash3] = static_cast<uint32_t>(pos_);
  if (three >= farthest && (n == 0 || pos_ - three < out[0].Distance)) {
    const uint8_t* const there = text_.get() + (three - base_);
    const int length = CommonLength(here, there, limit);
    if (length >= kMinMatch) {
      int drop = 0;
      while (drop < n && out[drop].Length <= length) ++drop;
      std::move(out + drop, out + n, out + 1);
      n = n - drop + 1;
      out[0] = {static_cast<uint16_t>(length), static_cast<uint16_t>(pos_ - three)};
    }
  }
  return n;
}

Lh5Match Lh5MatchFinder::FindAndAdvance() {
  const int n = Search(found_);
  ++pos_;
  return n > 0 ? found_[n - 1] : Lh5Match{0, 0};
}

int Lh5MatchFinder::FindAllAndAdvance(Lh5Match* out) {
  const int n = Search(out);
  ++pos_;
  return n;
}

void Lh5MatchFinder::SkipAndAdvance(int n) {
  for (int i = 0; i < n; ++i) {
    if (!ended_ && end_ - pos_ < kMinLookahead) Refill();
    const int64_t ahead = end_ - pos_;
    if (ahead > kMinMatch) {
      const uint32_t hash4 = Hash4Here();
      prev_[static_cast<uint32_t>(pos_) & kWindowMask] = head4_[hash4];
      head4_[hash4] = static_cast<uint32_t>(pos_);
    }
    if (ahead >= kMinMatch) head3_[Hash3Here()] = static_cast<uint32_t>(pos_);
    ++pos_;
  }
}

}  // namespace vx
