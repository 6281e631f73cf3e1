// SPDX-License-Identifier: MIT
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
// Each internal node carries a position that passed through it, and walking
// down from the root finds the longest match with the position carried by
// the node where the walk ends as its source. Insertion keeps those
// positions current on the way down; deletion of the leaf that leaves the
// window, and insertion that starts part way down, hand positions upward
// lazily: a position with the top bit set still has to reach the parent, and
// the next insertion or deletion that passes carries it on. So the source is
// usually, but not always, the nearest of the equally long ones, and the
// output depends on exactly which: a finder that always names the nearest
// writes other bits. These updates must stay as they are; the layout of the
// tables, the chains and the comparisons may change freely.
//
// After a match of four or more the next insertion starts from the leaf of
// the position after the previous match's source, climbing only as far as
// the shortened match allows, instead of from the root.
//
// The search has no depth or chain limit: every insertion finds the longest
// match (up to 256). The main loop applies a one-step lazy rule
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
// Twice as many chains as children can be in the trie: the walks are short.
constexpr int kHashBits = 15;
constexpr int kNextEntries = kHashBase + (1 << kHashBits);
static_assert(kNextEntries <= 65536, "chain links and heads are 16-bit indices");
constexpr uint16_t kPercolate = 0x8000;                         // position still owed to the parent

// Child chains are picked by a multiplicative hash of the parent with the
// byte xored into its low bits. The bytes of one parent thus land in 256
// different chains, so a chain holds at most one child of a parent and a
// walk need only compare parents. A parent's heads also lie in one 1 KiB
// block, where the few bytes that follow a node in text share cache lines.
static_assert(kHashBits >= 8);
constexpr uint32_t HashOf(uint32_t parent, uint32_t c) { return ((parent * 0x9E3779B1u) >> (32 - kHashBits)) ^ c; }

class MatchFinder {
 public:
  MatchFinder(TPackerState& state, Lh5BlockWriter& writer, std::vector<Lh5Match>* trace)
      : state_(state), writer_(writer), trace_(trace) {}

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
    if (trace_ != nullptr) Trace();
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
  // The chain where parent's child under byte c is, if it has one.
  static int Hash(int parent, int c) {
    return kHashBase + static_cast<int>(HashOf(static_cast<uint32_t>(parent), static_cast<uint32_t>(c)));
  }

  void InitTrie() {
    for (int b = 0; b < 256; ++b) {
      level_[kRootBase + b] = 1;
      newest_[kRootBase + b] = 0;
    }
    for (int leaf = kWindowSize; leaf < 2 * kWindowSize; ++leaf) links_[leaf].parent = 0;
    freeNode_ = 1;
    for (int i = 1; i < kWindowSize - 1; ++i) links_[i].next = static_cast<uint16_t>(i + 1);
    links_[kWindowSize - 1].next = 0;
    for (int head = kHashBase; head < kNextEntries; ++head) links_[head].next = 0;
  }

  int FindChild(int parent, int c) {
    int child = links_[Hash(parent, c)].next;
    links_[0].parent = static_cast<uint16_t>(parent);  // stops the walk at the chain's end
    while (links_[child].parent != parent) child = links_[child].next;
    return child;
  }

  void AddChild(int parent, int c, int child) {
    const int head = Hash(parent, c);
    const int first = links_[head].next;
    links_[head].next = static_cast<uint16_t>(child);
    links_[child].next = static_cast<uint16_t>(first);
    prev_[first] = static_cast<uint16_t>(child);
    prev_[child] = static_cast<uint16_t>(head);
    links_[child].parent = static_cast<uint16_t>(parent);
    children_[parent]++;
  }

  // Takes node out of its chain; its neighbours close the gap.
  void UnlinkFromChain(int node) {
    const int before = prev_[node];
    const int after = links_[node].next;
    links_[before].next = static_cast<uint16_t>(after);
    prev_[after] = static_cast<uint16_t>(before);
  }

  // Puts replacement where old stands: in old's chain, under old's parent.
  void ReplaceInChain(int old, int replacement) {
    const int before = prev_[old];
    prev_[replacement] = static_cast<uint16_t>(before);
    links_[before].next = static_cast<uint16_t>(replacement);
    const int after = links_[old].next;
    links_[replacement].next = static_cast<uint16_t>(after);
    prev_[after] = static_cast<uint16_t>(replacement);
    links_[replacement].parent = links_[old].parent;
  }

  // The edge to old is cut at matchLen_: a new node stands for the common
  // prefix, with old and the current position as its two children.
  void SplitNode(int old) {
    const int node = freeNode_;
    freeNode_ = links_[node].next;
    children_[node] = 0;
    ReplaceInChain(old, node);
    level_[node] = static_cast<uint8_t>(matchLen_);
    newest_[node] = static_cast<uint16_t>(currentPos_);
    AddChild(node, text_[matchPos_ + matchLen_], old);
    AddChild(node, text_[currentPos_ + matchLen_], currentPos_);
  }

  // Inserts currentPos_ and leaves the longest match in matchLen_ and
  // matchPos_; among equally long ones, the position its node carries.
  void InsertNode() {
    int parent, child;
    if (matchLen_ >= 4) {
      // Start from the leaf of the position after the previous match's
      // source and climb to the edge the shortened match ends on.
      --matchLen_;
      child = (matchPos_ + 1) | kWindowSize;
      while ((parent = links_[child].parent) == 0) child = links_[child].next;  // a retired leaf points at its replacement
      while (level_[parent] >= matchLen_) {
        child = parent;
        parent = links_[parent].parent;
      }
      // The ancestors that still owe their position upward get the newest one.
      int ancestor = parent;
      while (newest_[ancestor] & kPercolate) {
        newest_[ancestor] = static_cast<uint16_t>(currentPos_);
        ancestor = links_[ancestor].parent;
      }
      if (ancestor < kWindowSize) newest_[ancestor] = static_cast<uint16_t>(currentPos_ | kPercolate);
    } else {
      parent = kRootBase + text_[currentPos_];
      const int c = text_[currentPos_ + 1];
      child = FindChild(parent, c);
      if (child == 0) {
        AddChild(parent, c, currentPos_);
        matchLen_ = 1;
        return;
      }
      matchLen_ = 2;
    }
    const uint8_t* const here = text_ + currentPos_;
    for (;;) {
      int edgeEnd;
      if (child >= kWindowSize) {
        edgeEnd = kMaxMatch;
        matchPos_ = child;
      } else {
        edgeEnd = level_[child];
        matchPos_ = newest_[child] & ~kPercolate;
      }
      if (matchPos_ >= currentPos_) matchPos_ -= kWindowSize;
      const uint8_t* const there = text_ + matchPos_;
      int len = matchLen_;
      while (len < edgeEnd && here[len] == there[len]) ++len;
      matchLen_ = len;
      if (len < edgeEnd) {
        SplitNode(child);
        return;
      }
      if (len >= kMaxMatch) break;
      newest_[child] = static_cast<uint16_t>(currentPos_);
      parent = child;
      const int c = here[len];
      child = FindChild(parent, c);
      if (child == 0) {
        AddChild(parent, c, currentPos_);
        return;
      }
      ++matchLen_;
    }
    // A full 256-byte match: the new position replaces leaf child in the
    // trie, and the retired leaf points at it for walks that start there.
    ReplaceInChain(child, currentPos_);
    links_[child].parent = 0;
    links_[child].next = static_cast<uint16_t>(currentPos_);
  }

  // Removes the leaf currentPos_, whose text has just left the window.
  void DeleteNode() {
    if (links_[currentPos_].parent == 0) return;
    UnlinkFromChain(currentPos_);
    const int node = links_[currentPos_].parent;
    links_[currentPos_].parent = 0;
    if (node >= kWindowSize || --children_[node] > 1) return;

    // node has one child left and goes. Its newest position is handed to the
    // ancestors that still owe theirs, and to the first that does not as a
    // debt of its own.
    int nodeNewest = newest_[node] & ~kPercolate;
    if (nodeNewest >= currentPos_) nodeNewest -= kWindowSize;
    int newest = nodeNewest;
    int ancestor = links_[node].parent;
    int owed;
    while ((owed = newest_[ancestor]) & kPercolate) {
      owed &= ~kPercolate;
      if (owed >= currentPos_) owed -= kWindowSize;
      if (owed > newest) newest = owed;
      newest_[ancestor] = static_cast<uint16_t>(newest | kWindowSize);
      ancestor = links_[ancestor].parent;
    }
    if (ancestor < kWindowSize) {
      if (owed >= currentPos_) owed -= kWindowSize;
      if (owed > newest) newest = owed;
      newest_[ancestor] = static_cast<uint16_t>(newest | kWindowSize | kPercolate);
    }
    // The remaining child takes node's place under node's parent.
    const int child = FindChild(node, text_[nodeNewest + level_[node]]);
    UnlinkFromChain(child);
    ReplaceInChain(node, child);
    links_[node].parent = 0;
    links_[node].next = static_cast<uint16_t>(freeNode_);
    freeNode_ = node;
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
    if (trace_ != nullptr) Trace();
  }

  void Trace() {
    if (matchLen_ < 2) {
      trace_->push_back({1, 0});
    } else {
      trace_->push_back({static_cast<uint16_t>(matchLen_), static_cast<uint16_t>(currentPos_ - matchPos_)});
    }
  }

  TPackerState& state_;
  Lh5BlockWriter& writer_;
  std::vector<Lh5Match>* trace_;

  int currentPos_ = 0;
  int bytesLeft_ = 0;
  int matchPos_ = 0;
  int matchLen_ = 0;
  int freeNode_ = 0;

  uint8_t text_[kTextSize] = {};
  uint8_t level_[kNodeEntries] = {};
  uint8_t children_[kNodeEntries] = {};
  uint16_t newest_[kNodeEntries] = {};  // newest position through the node
  uint16_t prev_[kLinkEntries] = {};
  // parent: of internal nodes and leaves, 0 when not in the trie. next:
  // entries 1..8191 the free list or the next entry in a chain; leaves the
  // next entry in a chain, or for a retired leaf its replacement; from
  // kHashBase on the chain heads. Side by side, so that a chain walk reads
  // one place per step.
  struct Link {
    uint16_t parent;
    uint16_t next;
  };
  Link links_[kNextEntries] = {};
};

}  // namespace

void EncodeLH5(TPackerState& state) { EncodeLH5(state, nullptr); }

void EncodeLH5(TPackerState& state, std::vector<Lh5Match>* trace) {
  // Taken once per pass and released on every way out, EUnableToCompress included.
  const auto writer = std::make_unique<Lh5BlockWriter>(state);
  const auto finder = std::make_unique<MatchFinder>(state, *writer, trace);
  finder->Encode();
}

}  // namespace vx
