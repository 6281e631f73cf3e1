// SPDX-License-Identifier: MIT
// lh5_format.h - constants of the LH5 bit stream, shared by its decoder,
// match finder and block writer.
#pragma once

#include <cstdint>

namespace vx::lh5 {

inline constexpr int kWindowSize = 8192;  // positions are 13-bit
inline constexpr int kWindowMask = kWindowSize - 1;
inline constexpr int kMaxMatch = 256;
inline constexpr int kMinMatch = 3;
inline constexpr int kCharSymbols = 510;        // 0..255 bytes, 256..509 match lengths 3..256
inline constexpr int kPositionSymbols = 14;     // position classes 0..13
inline constexpr int kLengthTableSymbols = 19;  // carries the character code's lengths
inline constexpr int kCharCountBits = 9;
inline constexpr int kPositionCountBits = 4;
inline constexpr int kLengthTableCountBits = 5;
inline constexpr int kLengthTableZeroRunIndex = 3;
inline constexpr int kCharTableBits = 12;
inline constexpr int kSmallTableBits = 8;
inline constexpr int kMaxCodeLength = 16;
inline constexpr int kTreeNodes = 2 * kCharSymbols - 1;  // leaves and internal nodes of the largest code

// Symbol of the character code for a match of length len.
inline constexpr int MatchSymbol(int len) { return len + 256 - kMinMatch; }

// The most bytes that a body of bodyBytes bytes can expand to. The shortest
// block header is 52 bits (16-bit count, both small codes and the character
// code in their single-symbol forms), after which each of at most 65536
// symbols may read no bits at all and copy a 256-byte match.
inline constexpr int64_t kShortestBlockHeaderBits =
    16 + 2 * kLengthTableCountBits + 2 * kCharCountBits + 2 * kPositionCountBits;
inline constexpr int64_t MostOutputOf(int64_t bodyBytes) {
  return bodyBytes * 8 / kShortestBlockHeaderBits * 65536 * kMaxMatch;
}

}  // namespace vx::lh5
