// SPDX-License-Identifier: MIT
// lh5_trie_encoder.h - the LH5 encoder as it was first written, with its
// Patricia trie match finder (the longest match at every position, no
// search limit) and a one-step lazy rule. The product no longer uses it; it
// stays as the yardstick of output size: the benchmark packs the same bytes
// with it in the same run, and the tests hold the packer's output to no more
// than its size.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "compress/lh5_block_writer.h"
#include "compress/lh5_match_finder.h"
#include "compress/lh5_format.h"
#include "compress/packer_state.h"

namespace vx::test {

namespace trie_detail {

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
inline constexpr uint32_t HashOf(uint32_t parent, uint32_t c) { return ((parent * 0x9E3779B1u) >> (32 - kHashBits)) ^ c; }

class TrieMatchFinder {
 public:
  TrieMatchFinder(TPackerState& state, Lh5BlockWriter& writer, std::vector<Lh5Match>* trace)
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
    Trace();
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

  // Inserts currentPos_ and leaves the longest, newest match in matchLen_ and matchPos_.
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
    Trace();
  }

  void Trace() {
    if (trace_ == nullptr) return;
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

}  // namespace trie_detail


// Encodes all input of the pass as the trie encoder does; when trace is
// given, appends the match found at each position.
inline void EncodeLH5WithTrie(TPackerState& state, std::vector<Lh5Match>* trace = nullptr) {
  const auto writer = std::make_unique<Lh5BlockWriter>(state);
  const auto finder = std::make_unique<trie_detail::TrieMatchFinder>(state, *writer, trace);
  finder->Encode();
}

}  // namespace vx::test
