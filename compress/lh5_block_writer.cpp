// SPDX-License-Identifier: MIT
// lh5_block_writer.cpp - Huffman codes and bit output of the LH5 encoder.
//
// Each block's three codes are built from that block's counts with a
// min-heap (ties keep the left child and the entry being placed on top, so
// the same counts always give the same tree), limited to 16 bits by moving
// leaves up from the deepest level, and assigned canonically as 16-bit
// left-aligned values, the order in which the decoder rebuilds them.
#include "compress/lh5_block_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vx {

using namespace lh5;

Lh5BlockWriter::Lh5BlockWriter(TPackerState& state) : state_(state) {
  std::memset(charFreq_, 0, sizeof charFreq_);
  std::memset(positionFreq_, 0, sizeof positionFreq_);
  codeBuffer_[0] = 0;
}

void Lh5BlockWriter::BufferCode(unsigned symbol, unsigned position) {
  flagMask_ >>= 1;
  if (flagMask_ == 0) {
    flagMask_ = 0x80;
    if (codePos_ >= kCodeBufferLimit) {
      SendBlock();
      codePos_ = 0;
    }
    flagPos_ = codePos_;
    codeBuffer_[codePos_++] = 0;
  }
  codeBuffer_[codePos_++] = static_cast<uint8_t>(symbol);
  charFreq_[symbol]++;
  if (symbol >= 256) {
    codeBuffer_[flagPos_] |= static_cast<uint8_t>(flagMask_);
    codeBuffer_[codePos_++] = static_cast<uint8_t>(position >> 8);
    codeBuffer_[codePos_++] = static_cast<uint8_t>(position);
    positionFreq_[std::bit_width(position)]++;
  }
}

void Lh5BlockWriter::SendBlock() {
  const int root = MakeTree(kCharSymbols, charFreq_, charLengths_, charCode_);
  const unsigned count = charFreq_[root];
  PutBits(16, count);
  if (root >= kCharSymbols) {
    CountLengthTableFreq();
    const int root2 = MakeTree(kLengthTableSymbols, lengthTableFreq_, smallLengths_, smallCode_);
    if (root2 >= kLengthTableSymbols) {
      WriteSmallLengths(kLengthTableSymbols, kLengthTableCountBits, kLengthTableZeroRunIndex);
    } else {
      PutBits(kLengthTableCountBits, 0);
      PutBits(kLengthTableCountBits, static_cast<unsigned>(root2));
    }
    WriteCharLengths();
  } else {
    PutBits(kLengthTableCountBits, 0);
    PutBits(kLengthTableCountBits, 0);
    PutBits(kCharCountBits, 0);
    PutBits(kCharCountBits, static_cast<unsigned>(root));
  }
  const int root3 = MakeTree(kPositionSymbols, positionFreq_, smallLengths_, smallCode_);
  if (root3 >= kPositionSymbols) {
    WriteSmallLengths(kPositionSymbols, kPositionCountBits, -1);
  } else {
    PutBits(kPositionCountBits, 0);
    PutBits(kPositionCountBits, static_cast<unsigned>(root3));
  }

  int pos = 0;
  unsigned flags = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (i % 8 == 0)
      flags = codeBuffer_[pos++];
    else
      flags <<= 1;
    if (flags & 0x80) {
      EncodeChar(codeBuffer_[pos++] + 256u);
      const unsigned position = (unsigned{codeBuffer_[pos]} << 8) | codeBuffer_[pos + 1];
      pos += 2;
      EncodePosition(position);
    } else {
      EncodeChar(codeBuffer_[pos++]);
    }
  }
  std::memset(charFreq_, 0, kCharSymbols * sizeof charFreq_[0]);
  std::memset(positionFreq_, 0, kPositionSymbols * sizeof positionFreq_[0]);
}

int Lh5BlockWriter::MakeTree(int n, uint16_t* freq, uint8_t* lengths, uint16_t* codes) {
  int nextNode = n;
  heapSize_ = 0;
  heap_[1] = 0;
  for (int i = 0; i < n; ++i) {
    lengths[i] = 0;
    if (freq[i] != 0) heap_[++heapSize_] = static_cast<uint16_t>(i);
  }
  if (heapSize_ < 2) {
    codes[heap_[1]] = 0;
    return heap_[1];
  }
  for (int i = heapSize_ / 2; i >= 1; --i) HeapDown(i, freq);

  // The codes array doubles as the list of leaves in the order they leave
  // the heap, least frequent first; LimitLengths reads it before AssignCodes
  // overwrites it.
  uint16_t* leafOrder = codes;
  int leaves = 0;
  int k = 0;
  do {
    const int i = heap_[1];
    if (i < n) leafOrder[leaves++] = static_cast<uint16_t>(i);
    heap_[1] = heap_[heapSize_--];
    HeapDown(1, freq);
    const int j = heap_[1];
    if (j < n) leafOrder[leaves++] = static_cast<uint16_t>(j);
    k = nextNode++;
    freq[k] = static_cast<uint16_t>(freq[i] + freq[j]);
    heap_[1] = static_cast<uint16_t>(k);
    HeapDown(1, freq);
    treeLeft_[k] = static_cast<uint16_t>(i);
    treeRight_[k] = static_cast<uint16_t>(j);
  } while (heapSize_ > 1);

  LimitLengths(k, n, leafOrder, lengths);
  AssignCodes(n, lengths, codes);
  return k;
}

void Lh5BlockWriter::HeapDown(int i, const uint16_t* freq) {
  const int k = heap_[i];
  for (;;) {
    int j = 2 * i;
    if (j > heapSize_) break;
    if (j < heapSize_ && freq[heap_[j]] > freq[heap_[j + 1]]) ++j;
    if (freq[k] <= freq[heap_[j]]) break;
    heap_[i] = heap_[j];
    i = j;
  }
  heap_[i] = static_cast<uint16_t>(k);
}

void Lh5BlockWriter::CountDepths(int node, int n) {
  if (node < n) {
    depthCount_[std::min(treeDepth_, kMaxCodeLength)]++;
    return;
  }
  ++treeDepth_;
  CountDepths(treeLeft_[node], n);
  CountDepths(treeRight_[node], n);
  --treeDepth_;
}

void Lh5BlockWriter::LimitLengths(int root, int n, const uint16_t* leafOrder, uint8_t* lengths) {
  std::fill(std::begin(depthCount_), std::end(depthCount_), 0);
  CountDepths(root, n);
  // Leaves deeper than 16 were counted at 16; the overflow of the Kraft sum
  // says how many leaves must move up.
  uint16_t cum = 0;
  for (int len = kMaxCodeLength; len > 0; --len)
    cum = static_cast<uint16_t>(cum + (depthCount_[len] << (kMaxCodeLength - len)));
  if (cum != 0) {
    depthCount_[kMaxCodeLength] -= cum;
    for (; cum != 0; --cum) {
      for (int len = kMaxCodeLength - 1; len > 0; --len) {
        if (depthCount_[len] != 0) {
          depthCount_[len]--;
          depthCount_[len + 1] += 2;
          break;
        }
      }
    }
  }
  int next = 0;
  for (int len = kMaxCodeLength; len > 0; --len)
    for (int k = 0; k < depthCount_[len]; ++k) lengths[leafOrder[next++]] = static_cast<uint8_t>(len);
}

void Lh5BlockWriter::AssignCodes(int n, const uint8_t* lengths, uint16_t* codes) {
  uint16_t start[kMaxCodeLength + 1];
  uint16_t total = 0;
  for (int len = 1; len <= kMaxCodeLength; ++len) {
    start[len] = total;
    total = static_cast<uint16_t>(total + (depthCount_[len] << (kMaxCodeLength - len)));
  }
  for (int c = 0; c < n; ++c) {
    const int len = lengths[c];
    if (len == 0) {
      codes[c] = 0;
      continue;
    }
    codes[c] = start[len];
    start[len] = static_cast<uint16_t>(start[len] + (1u << (kMaxCodeLength - len)));
  }
}

namespace {

// Number of character lengths up to the last non-zero one.
int UsedLengths(const uint8_t* lengths, int n) {
  while (n > 0 && lengths[n - 1] == 0) --n;
  return n;
}

// Walks the first n character lengths as the length-table symbols that send
// them: a length k as symbol k + 2, a run of r zeros as symbol 0 r times
// (r <= 2), symbol 1 with 4 bits r - 3 (r <= 18), symbols 0 and 1 with 4 bits
// 15 (r = 19), or symbol 2 with 9 bits r - 20. emit(symbol, extraBits, extra)
// gets each symbol with the bits that follow it (none when extraBits is 0).
// Counting the symbols and writing them walk the same way.
template <typename Emit>
void ForEachLengthTableSymbol(const uint8_t* lengths, int n, Emit emit) {
  for (int i = 0; i < n;) {
    const int k = lengths[i++];
    if (k != 0) {
      emit(k + 2, 0, 0u);
      continue;
    }
    int run = 1;
    while (i < n && lengths[i] == 0) {
      ++i;
      ++run;
    }
    if (run <= 2) {
      for (int z = 0; z < run; ++z) emit(0, 0, 0u);
    } else if (run <= 18) {
      emit(1, 4, static_cast<unsigned>(run - 3));
    } else if (run == 19) {
      emit(0, 0, 0u);
      emit(1, 4, 15u);
    } else {
      emit(2, kCharCountBits, static_cast<unsigned>(run - 20));
    }
  }
}

}  // namespace

void Lh5BlockWriter::CountLengthTableFreq() {
  std::fill(lengthTableFreq_, lengthTableFreq_ + kLengthTableSymbols, uint16_t{0});
  ForEachLengthTableSymbol(charLengths_, UsedLengths(charLengths_, kCharSymbols),
                           [this](int t, int, unsigned) { lengthTableFreq_[t]++; });
}

void Lh5BlockWriter::WriteCharLengths() {
  const int n = UsedLengths(charLengths_, kCharSymbols);
  PutBits(kCharCountBits, static_cast<unsigned>(n));
  ForEachLengthTableSymbol(charLengths_, n, [this](int t, int extraBits, unsigned extra) {
    PutCode(smallLengths_[t], smallCode_[t]);
    if (extraBits > 0) PutBits(extraBits, extra);
  });
}

void Lh5BlockWriter::WriteSmallLengths(int symbols, int countBits, int zeroRunIndex) {
  const int n = UsedLengths(smallLengths_, symbols);
  PutBits(countBits, static_cast<unsigned>(n));
  for (int i = 0; i < n;) {
    const int k = smallLengths_[i++];
    if (k <= 6)
      PutBits(3, static_cast<unsigned>(k));
    else
      PutBits(k - 3, 0xFFFEu);  // k - 4 one bits and a zero bit
    if (i == zeroRunIndex) {
      while (i < 6 && smallLengths_[i] == 0) ++i;
      PutBits(2, static_cast<unsigned>(i - 3));
    }
  }
}

void Lh5BlockWriter::EncodePosition(unsigned p) {
  const int k = std::bit_width(p);
  PutCode(smallLengths_[k], smallCode_[k]);
  if (k > 1) PutBits(k - 1, p);
}

void Lh5BlockWriter::PutCode(int n, uint16_t x) {
  if (n > 0) PutBits(n, static_cast<unsigned>(x) >> (kMaxCodeLength - n));
}

void Lh5BlockWriter::PutBits(int n, unsigned x) {
  if (n == 0) return;
  bitAccumulator_ = (bitAccumulator_ << n) | (x & ((1u << n) - 1));
  pendingBits_ += n;
  // A byte goes out the moment it is full, so the output budget trips at the same byte.
  while (pendingBits_ >= 8) {
    pendingBits_ -= 8;
    WriteOutputByte(state_, static_cast<uint8_t>(bitAccumulator_ >> pendingBits_));
  }
  bitAccumulator_ &= (1u << pendingBits_) - 1;
}

}  // namespace vx
