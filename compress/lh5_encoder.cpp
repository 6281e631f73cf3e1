// lh5_encoder.cpp - the LH5 match finder and the encoder's main loop.
//
// Algorithm. The text lives in a 16 KiB + 256 buffer: the newest 8 KiB of
// positions being encoded (8192..16383), the 8 KiB before them (0..8191)
// as match sources, and 256 bytes of lookahead. When the position reaches
// 16384 the upper part moves down by 8192 and the lookahead is refilled; node
// numbers are not rewritten, so a stored position at or above the current
// one stands for the text 8192 lower.
//
// Every position of the last 8 KiB is a leaf of a sliding-dictionary
// Patricia trie. Roots are the 256 first bytes; an internal node stands for
// the common prefix (its level) of the strings below it, and its children
// differ in the next byte. Children are found through one shared hash of
// (parent, byte) with chains, so a node has no child array.
//
// Each internal node carries the newest position that passed through it, so
// walking down from the root finds, for the longest match, its newest (that
// is, nearest) source. Insertion keeps those positions current on the way
// down; deletion of the leaf that leaves the window hands its node's position
// upward lazily: a position with the top bit set still has to reach the
// parent, and the next insertion or deletion that passes carries it on.
//
// After a match of four or more the next insertion starts from the leaf of
// the position after the previous match's source, climbing only as far as
// the shortened match allows, instead of from the root.
//
// The search has no depth or chain limit: every insertion finds the longest
// (up to 256) and newest match. The main loop applies a one-step lazy rule
// (a match goes out only when the next position's match is not longer).
#include "compress/lh5_encoder.h"

#include <cstring>
#include <memory>

#include "compress/lh5_block_writer.h"
#include "compress/lh5_format.h"

namespace vx {

namespace {

using namespace lh5;

constexpr int kFirstPos = kWindowSize + kMaxMatch;              // 8448: where data starts
constexpr int kTextSize = 2 * kWindowSize + kMaxMatch;          // 16640
constexpr int kRootBase = kWindowSize;                          // root of byte b is 8192 + b
constexpr int kNodeEntries = kWindowSize + 256;                 // internal nodes and roots
constexpr int kLinkEntries = 2 * kWindowSize;                   // internal nodes and leaves
constexpr int kHashBase = 2 * kWindowSize;                      // hash heads start here
constexpr int kNextEntries = kHashBase + kNodeEntries + 16 * 255;  // 28912
constexpr uint16_t kPercolate = 0x8000;                         // position still owed to the parent

class MatchFinder {
 public:
  MatchFinder(TPackerState& state, Lh5BlockWriter& writer) : state_(state), writer_(writer) {}

  void Encode() {
    InitTrie();
    currentPos_ = kFirstPos;
    bytesLeft_ = 0;
    bool ended = false;
    for (int i = kFirstPos; i < kTextSize; ++i) {
      uint8_t byte = ' ';
      if (!ended) {
        const uint8_t read = ReadInputByte(state_);
        ended = state_.EndOfInput;
        if (!ended) {
          byte = read;
          ++bytesLeft_;
        }
      }
      text_[i] = byte;
    }
    if (bytesLeft_ == 0) return;  // an empty input writes no bits at all

    matchPos_ = 0;
    matchLen_ = 0;
    InsertNode();
    while (bytesLeft_ > 0) {
      int lastLen = matchLen_;
      const int lastPos = matchPos_;
      AdvanceWindow();
      if (matchLen_ > bytesLeft_) matchLen_ = bytesLeft_;
      if (matchLen_ > lastLen || lastLen < kMinMatch) {
        writer_.BufferCode(text_[currentPos_ - 1], 0);
      } else {
        writer_.BufferCode(static_cast<unsigned>(MatchSymbol(lastLen)),
                           static_cast<unsigned>(currentPos_ - lastPos - 2) & kWindowMask);
        while (--lastLen > 0) AdvanceWindow();
        if (matchLen_ > bytesLeft_) matchLen_ = bytesLeft_;
      }
    }
    writer_.SendBlock();
    writer_.Finish();
  }

 private:
  int Hash(int parent, int c) const { return parent + 16 * c + kHashBase; }

  void InitTrie() {
    for (int b = 0; b < 256; ++b) {
      level_[kRootBase + b] = 1;
      position_[kRootBase + b] = 0;
    }
    std::memset(parent_ + kWindowSize, 0, kWindowSize * sizeof parent_[0]);
    freeNode_ = 1;
    for (int i = 1; i < kWindowSize - 1; ++i) next_[i] = static_cast<uint16_t>(i + 1);
    next_[kWindowSize - 1] = 0;
    std::memset(next_ + kHashBase, 0, (kNextEntries - kHashBase) * sizeof next_[0]);
  }

  int FindChild(int q, int c) {
    int r = next_[Hash(q, c)];
    parent_[0] = static_cast<uint16_t>(q);  // stops the walk at the chain's end
    while (parent_[r] != q) r = next_[r];
    return r;
  }

  void AddChild(int q, int c, int r) {
    const int h = Hash(q, c);
    const int t = next_[h];
    next_[h] = static_cast<uint16_t>(r);
    next_[r] = static_cast<uint16_t>(t);
    prev_[t] = static_cast<uint16_t>(r);
    prev_[r] = static_cast<uint16_t>(h);
    parent_[r] = static_cast<uint16_t>(q);
    children_[q]++;
  }

  void SplitNode(int old) {
    const int n = freeNode_;
    freeNode_ = next_[n];
    children_[n] = 0;
    int t = prev_[old];
    prev_[n] = static_cast<uint16_t>(t);
    next_[t] = static_cast<uint16_t>(n);
    t = next_[old];
    next_[n] = static_cast<uint16_t>(t);
    prev_[t] = static_cast<uint16_t>(n);
    parent_[n] = parent_[old];
    level_[n] = static_cast<uint8_t>(matchLen_);
    position_[n] = static_cast<uint16_t>(currentPos_);
    AddChild(n, text_[matchPos_ + matchLen_], old);
    AddChild(n, text_[currentPos_ + matchLen_], currentPos_);
  }

  // Inserts currentPos_ and leaves the longest, newest match in matchLen_ and matchPos_.
  void InsertNode() {
    int q, r;
    if (matchLen_ >= 4) {
      --matchLen_;
      r = (matchPos_ + 1) | kWindowSize;
      while ((q = parent_[r]) == 0) r = next_[r];  // a retired leaf points at its replacement
      while (level_[q] >= matchLen_) {
        r = q;
        q = parent_[q];
      }
      int t = q;
      while (position_[t] & kPercolate) {
        position_[t] = static_cast<uint16_t>(currentPos_);
        t = parent_[t];
      }
      if (t < kWindowSize) position_[t] = static_cast<uint16_t>(currentPos_ | kPercolate);
    } else {
      q = kRootBase + text_[currentPos_];
      const int c = text_[currentPos_ + 1];
      r = FindChild(q, c);
      if (r == 0) {
        AddChild(q, c, currentPos_);
        matchLen_ = 1;
        return;
      }
      matchLen_ = 2;
    }
    for (;;) {
      int edgeEnd;
      if (r >= kWindowSize) {
        edgeEnd = kMaxMatch;
        matchPos_ = r;
      } else {
        edgeEnd = level_[r];
        matchPos_ = position_[r] & ~kPercolate;
      }
      if (matchPos_ >= currentPos_) matchPos_ -= kWindowSize;
      const uint8_t* here = text_ + currentPos_;
      const uint8_t* there = text_ + matchPos_;
      while (matchLen_ < edgeEnd) {
        if (here[matchLen_] != there[matchLen_]) {
          SplitNode(r);
          return;
        }
        ++matchLen_;
      }
      if (matchLen_ >= kMaxMatch) break;
      position_[r] = static_cast<uint16_t>(currentPos_);
      q = r;
      const int c = text_[currentPos_ + matchLen_];
      r = FindChild(q, c);
      if (r == 0) {
        AddChild(q, c, currentPos_);
        return;
      }
      ++matchLen_;
    }
    // A full 256-byte match: the new position replaces leaf r in the trie.
    int t = prev_[r];
    prev_[currentPos_] = static_cast<uint16_t>(t);
    next_[t] = static_cast<uint16_t>(currentPos_);
    t = next_[r];
    next_[currentPos_] = static_cast<uint16_t>(t);
    prev_[t] = static_cast<uint16_t>(currentPos_);
    parent_[currentPos_] = static_cast<uint16_t>(q);
    parent_[r] = 0;
    next_[r] = static_cast<uint16_t>(currentPos_);
  }

  // Removes the leaf currentPos_, whose text has just left the window.
  void DeleteNode() {
    if (parent_[currentPos_] == 0) return;
    int r = prev_[currentPos_];
    int s = next_[currentPos_];
    next_[r] = static_cast<uint16_t>(s);
    prev_[s] = static_cast<uint16_t>(r);
    r = parent_[currentPos_];
    parent_[currentPos_] = 0;
    if (r >= kWindowSize || --children_[r] > 1) return;

    // r has one child left and goes; its position percolates upward first.
    int t = position_[r] & ~kPercolate;
    if (t >= currentPos_) t -= kWindowSize;
    s = t;
    int q = parent_[r];
    int u;
    while ((u = position_[q]) & kPercolate) {
      u &= ~kPercolate;
      if (u >= currentPos_) u -= kWindowSize;
      if (u > s) s = u;
      position_[q] = static_cast<uint16_t>(s | kWindowSize);
      q = parent_[q];
    }
    if (q < kWindowSize) {
      if (u >= currentPos_) u -= kWindowSize;
      if (u > s) s = u;
      position_[q] = static_cast<uint16_t>(s | kWindowSize | kPercolate);
    }
    s = FindChild(r, text_[t + level_[r]]);
    t = prev_[s];
    u = next_[s];
    next_[t] = static_cast<uint16_t>(u);
    prev_[u] = static_cast<uint16_t>(t);
    t = prev_[r];
    next_[t] = static_cast<uint16_t>(s);
    prev_[s] = static_cast<uint16_t>(t);
    t = next_[r];
    prev_[t] = static_cast<uint16_t>(s);
    next_[s] = static_cast<uint16_t>(t);
    parent_[s] = parent_[r];
    parent_[r] = 0;
    next_[r] = static_cast<uint16_t>(freeNode_);
    freeNode_ = r;
  }

  void AdvanceWindow() {
    --bytesLeft_;
    if (++currentPos_ == 2 * kWindowSize) {
      std::memmove(text_, text_ + kWindowSize, kWindowSize + kMaxMatch);
      int n = 0;
      for (int i = kFirstPos; i < kTextSize; ++i) {
        text_[i] = ReadInputByte(state_);  // a 0 stands where the end was met
        if (state_.EndOfInput) break;
        ++n;
      }
      bytesLeft_ += n;
      currentPos_ = kWindowSize;
    }
    DeleteNode();
    InsertNode();
  }

  TPackerState& state_;
  Lh5BlockWriter& writer_;

  int currentPos_ = 0;
  int bytesLeft_ = 0;
  int matchPos_ = 0;
  int matchLen_ = 0;
  int freeNode_ = 0;

  uint8_t text_[kTextSize] = {};
  uint8_t level_[kNodeEntries] = {};
  uint8_t children_[kNodeEntries] = {};
  uint16_t position_[kNodeEntries] = {};
  uint16_t parent_[kLinkEntries] = {};
  uint16_t prev_[kLinkEntries] = {};
  uint16_t next_[kNextEntries] = {};
};

}  // namespace

void EncodeLH5(TPackerState& state) {
  // Taken once per pass and released on every way out, EUnableToCompress included.
  const auto writer = std::make_unique<Lh5BlockWriter>(state);
  const auto finder = std::make_unique<MatchFinder>(state, *writer);
  finder->Encode();
}

}  // namespace vx
