// SPDX-License-Identifier: MIT
// compress_test_util.h - helpers shared by the packer and LH5 tests: byte
// strings in and out of the packer, forged headers, and a bit writer that
// states an LH5 stream bit by bit.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compress/packer_format.h"
#include "compress/packer_state.h"
#include "compress/stream_packer.h"
#include "platform/streams.h"

namespace vx::test {

// One item of an LH5 stream: a literal byte, or a match symbol with its
// position value.
struct Item {
  unsigned symbol;
  unsigned position;
  bool operator==(const Item&) const = default;
};

inline TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream s;
  s.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  s.SetPosition(0);
  return s;
}

inline std::string Pack(const std::string& data, CompressionMethod method, int32_t key = 0,
                        int32_t* ratio = nullptr) {
  TMemoryStream source = StreamOf(data);
  TMemoryStream dest;
  TStreamPacker packer;
  packer.Key = key;
  packer.CompressStream(dest, source, method);
  if (ratio != nullptr) *ratio = packer.RatioPercent();
  return dest.AsString();
}

inline std::string Expand(const std::string& packed, int32_t key = 0) {
  TMemoryStream source = StreamOf(packed);
  TMemoryStream dest;
  TStreamPacker packer;
  packer.Key = key;
  packer.ExpandStream(dest, source);
  return dest.AsString();
}

inline uint32_t ByteSum(const std::string& data) {
  uint32_t sum = 0;
  for (unsigned char c : data) sum += c;
  return sum;
}

inline std::string Header(const std::string& id, int32_t originalSize, uint32_t checksum, int32_t lock = 0,
                          uint8_t archiveType = 0) {
  TPackedHeader h;
  for (int i = 0; i < 3; ++i) h.MethodId[i] = id[i];
  h.OriginalSize = originalSize;
  h.Checksum = checksum;
  h.LockFlag = lock;
  h.ArchiveType = archiveType;
  const THeaderBytes bytes = EncodeHeader(h);
  return std::string(bytes.begin(), bytes.end());
}

inline std::string RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

// Text made of English-like words, deterministic for a seed.
inline std::string Words(size_t n, uint32_t seed) {
  static const char* const vocabulary[] = {"the",    "of",     "and",    "to",   "in",        "is",
                                           "that",   "keypad", "number", "word", "letters",   "dictionary",
                                           "search", "window", "with",   "for",  "telephone", "digits",
                                           "a",      "it",     "on",     "was",  "as",        "be"};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n) {
    s += vocabulary[rng() % std::size(vocabulary)];
    s += rng() % 9 == 0 ? ".\n" : " ";
  }
  s.resize(n);
  return s;
}

// Writes fields most significant bit first; Bytes() pads the last byte with zeros.
class BitWriter {
 public:
  BitWriter& Put(int n, uint32_t value) {
    for (int i = n - 1; i >= 0; --i) bits_.push_back((value >> i) & 1u);
    return *this;
  }
  // A string of '0' and '1' characters; anything else is ignored, for readability.
  BitWriter& Code(const std::string& pattern) {
    for (char c : pattern)
      if (c == '0' || c == '1') bits_.push_back(c == '1');
    return *this;
  }
  std::string Bytes() const {
    std::string out((bits_.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits_.size(); ++i)
      if (bits_[i]) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
    return out;
  }
  size_t Size() const { return bits_.size(); }

 private:
  std::vector<bool> bits_;
};

// A packed stream, locked under key, whose LH5 body is `blocks` blocks of
// 65,536 zero-bit matches of 256 bytes each: 16 MiB of output per 7 bytes
// of body. Its header states what it expands to, and its checksum fits.
inline std::string Lh5Bomb(int32_t key, int blocks) {
  BitWriter w;
  for (int i = 0; i < blocks; ++i) {
    // Block count 0 (65,536 symbols); single-symbol length table, character
    // table (symbol 509, the 256-byte match) and position table (class 0).
    w.Put(16, 0).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 509).Put(4, 0).Put(4, 0);
  }
  std::string body = w.Bytes();
  for (size_t i = 0; i < body.size(); ++i)
    body[i] = static_cast<char>(body[i] ^ (static_cast<uint32_t>(key) >> (8 * (i % 4))));
  // The first match repeats the window's initial spaces, and so does every other.
  const int64_t size = int64_t{blocks} << 24;
  const auto checksum = static_cast<uint32_t>(size * ' ') + static_cast<uint32_t>(key);
  return Header("LH5", static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX)), checksum,
                key != 0 ? kLockEnciphered : 0) +
         body;
}

// One pass of the byte routines over a memory source, for driving a codec directly.
class PassFixture {
 public:
  explicit PassFixture(const std::string& input, int32_t budget = INT32_MAX) : source_(StreamOf(input)) {
    state.BeginPass(source_, dest_, static_cast<int32_t>(input.size()), budget);
  }
  ~PassFixture() { state.EndPass(); }
  std::string Output() {
    state.FlushOutput();
    return dest_.AsString();
  }
  TPackerState state;

 private:
  TMemoryStream source_;
  TMemoryStream dest_;
};

}  // namespace vx::test
