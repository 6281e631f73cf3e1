// SPDX-License-Identifier: MIT
// lh5_block_writer.h - the back half of the LH5 encoder: gathers literals
// and matches in a 16 KiB code buffer and sends them as blocks with their
// own Huffman codes.
#pragma once

#include <cstdint>

#include "compress/lh5_format.h"
#include "compress/packer_state.h"

namespace vx {

class Lh5BlockWriter {
 public:
  // Starts with an empty code buffer, zero counts and an empty bit string.
  explicit Lh5BlockWriter(TPackerState& state);

  // One item: symbol < 256 is a literal byte (position unused); 256..509 a
  // match of length symbol - 253 at position value 0..8191 (distance - 1).
  void BufferCode(unsigned symbol, unsigned position);
  // Sends the items buffered since the last block as one block.
  void SendBlock();
  // Appends the low n bits of x, most significant first.
  void PutBits(int n, unsigned x);
  // Completes the last partly filled byte with zero bits.
  void Finish() { PutBits(7, 0); }

 private:
  int MakeTree(int n, uint16_t* freq, uint8_t* lengths, uint16_t* codes);
  void HeapDown(int i, const uint16_t* freq);
  void CountDepths(int node, int n);
  void LimitLengths(int root, int n, const uint16_t* leafOrder, uint8_t* lengths);
  void AssignCodes(int n, const uint8_t* lengths, uint16_t* codes);
  void CountLengthTableFreq();
  void WriteSmallLengths(int n, int countBits, int zeroRunIndex);
  void WriteCharLengths();
  void EncodeChar(unsigned c) { PutCode(charLengths_[c], charCode_[c]); }
  void EncodePosition(unsigned p);
  void PutCode(int n, uint16_t x);  // the top n bits of x

  static constexpr int kCodeBufferSize = 16384;
  // A new flag group starts a block when the buffer holds this much: a group
  // of one flag byte and eight 3-byte matches still fits behind it.
  static constexpr int kCodeBufferLimit = kCodeBufferSize - 3 * 8;

  TPackerState& state_;

  uint8_t codeBuffer_[kCodeBufferSize];
  int codePos_ = 0;
  int flagPos_ = 0;
  unsigned flagMask_ = 0;

  uint16_t charFreq_[lh5::kTreeNodes];
  uint16_t positionFreq_[2 * lh5::kPositionSymbols - 1];
  uint16_t lengthTableFreq_[2 * lh5::kLengthTableSymbols - 1];
  uint8_t charLengths_[lh5::kCharSymbols];
  uint16_t charCode_[lh5::kCharSymbols];
  uint8_t smallLengths_[lh5::kLengthTableSymbols];  // length-table code, then the position code
  uint16_t smallCode_[lh5::kLengthTableSymbols];
  uint16_t treeLeft_[lh5::kTreeNodes];
  uint16_t treeRight_[lh5::kTreeNodes];

  uint16_t heap_[lh5::kCharSymbols + 2];  // 1-based
  int heapSize_ = 0;
  int depthCount_[lh5::kMaxCodeLength + 1];
  int treeDepth_ = 0;

  uint32_t bitAccumulator_ = 0;  // pending bits, fewer than 8 between calls
  int pendingBits_ = 0;
};

}  // namespace vx
