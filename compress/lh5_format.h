// lh5_format.h - constants of the LH5 bit stream, shared by its decoder,
// match finder and block writer.
#pragma once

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

}  // namespace vx::lh5
