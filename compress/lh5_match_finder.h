// SPDX-License-Identifier: MIT
// lh5_match_finder.h - the LH5 encoder's match finder: hash chains over the
// last 8 KiB of the input (four-byte hashes, and the newest position of each
// three-byte hash), read from the pass a block at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "compress/lh5_format.h"
#include "compress/packer_state.h"

namespace vx {

// A match at the finder's position: Length bytes (3..256) that also stand
// Distance bytes back (1..8192). Length 0 (Distance 0) when there is none.
struct Lh5Match {
  uint16_t Length;
  uint16_t Distance;
  bool operator==(const Lh5Match&) const = default;
};

class Lh5MatchFinder {
 public:
  // chainLimit: the most earlier positions one search looks at; niceLength:
  // a match at least this long ends a search at once.
  Lh5MatchFinder(TPackerState& state, int chainLimit, int niceLength);
  ~Lh5MatchFinder();
  Lh5MatchFinder(const Lh5MatchFinder&) = delete;
  Lh5MatchFinder& operator=(const Lh5MatchFinder&) = delete;

  // Bytes of input from the position on, reading ahead as needed: 0 at the
  // end of the input, else at least one and at most the buffer's lookahead.
  int Lookahead() {
    if (!ended_ && end_ - pos_ < kMinLookahead) Refill();
    return static_cast<int>(end_ - pos_);
  }
  // The byte at the position (Lookahead() must be above 0).
  uint8_t Current() const { return text_[pos_ - base_]; }
  // Bytes counted from the start of the input up to the position.
  int64_t Position() const { return pos_ - kFirstPos; }

  // The longest match at the position among the candidates looked at (the
  // nearest of the longest), cut to the input's end; then the position joins
  // the window and the finder moves on by one byte.
  Lh5Match FindAndAdvance();
  // Every match at the position that is longer than all nearer ones,
  // nearest first (so lengths and distances both rise), into out (room for
  // kMaxMatch - kMinMatch + 1 entries); their number. Then moves on by one.
  int FindAllAndAdvance(Lh5Match* out);
  // Moves on by n bytes (n <= Lookahead()), adding each position to the
  // window without a search.
  void SkipAndAdvance(int n);

  // Whether the last search looked at every earlier position in the window
  // that begins with the same four bytes: then it found every match of four
  // bytes or more, and its answer is the longest there is (the nearest of
  // that length), or a three-byte match, or none when none is longer.
  bool LastSearchComplete() const { return complete_; }

  // Bytes kept ahead of the position while the input lasts: the longest
  // match, and one more position for the lazy rule to look at.
  static constexpr int kMinLookahead = lh5::kMaxMatch + 2;

 private:
  // Positions are counted from kFirstPos, so that 0 in a chain lies more
  // than a window before any position and ends the walk.
  static constexpr int64_t kFirstPos = lh5::kWindowSize + 1;
  static constexpr int kHash3Bits = 15;
  static constexpr int kHash4Bits = 15;
  static constexpr int kBufferSize = 1 << 16;
  // Word-wide comparisons may read up to 7 bytes past the data's end.
  static constexpr int kSlack = 8;

  void Refill();
  uint32_t Hash3Here() const;
  uint32_t Hash4Here() const;
  // The matches of FindAllAndAdvance at the position, which joins the window.
  int Search(Lh5Match* out);

  TPackerState& state_;
  const int chainLimit_;
  const int niceLength_;
  bool ended_ = false;
  bool complete_ = true;
  int64_t pos_ = kFirstPos;            // the position
  int64_t end_ = kFirstPos;            // the end of the bytes read
  int64_t base_ = kFirstPos;           // the position of text_[0]
  std::unique_ptr<uint32_t[]> head3_;  // newest position of each three-byte hash
  std::unique_ptr<uint32_t[]> head4_;  // newest position of each four-byte hash
  std::unique_ptr<uint32_t[]> prev_;  // the position before, of the same four-byte hash, by position mod 8192
  Lh5Match found_[lh5::kMaxMatch];
  std::unique_ptr<uint8_t[]> text_;
};

}  // namespace vx
