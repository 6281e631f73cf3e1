// SPDX-License-Identifier: MIT
// packer_format.h - layout and constants of the packed stream container.
//
// A packed stream is a 21-byte header followed by the method's body. The
// header is never enciphered; its multi-byte fields are little-endian.
// doc/compressed-stream-format.md draws the same layout as a table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vx {

enum class CompressionMethod : int32_t {
  NON = 0,  // stored copy
  RLE = 1,  // disabled in this build
  LZH = 2,  // disabled in this build
  CUS = 3,  // body written and read by the OnCompress / OnExpand handlers
  LH5 = 4,  // LZSS over an 8 KiB window with static Huffman codes per block
};

inline constexpr int kMethodCount = 5;

// Identifiers in method-number order; compared byte for byte, case and all.
inline constexpr std::array<const char*, kMethodCount> MethodIds = {"NON", "RLE", "LZH", "CUS", "LH5"};

inline constexpr int kHeaderSize = 21;
inline constexpr unsigned char kMagic[5] = {'Z', 'E', 'X', 'O', 0x1A};

// ArchiveType 0 is a single stream; anything else is the multi-file kind
// that stream expansion refuses.
inline constexpr uint8_t kArchiveSingle = 0;
// LockFlag written when a key was in force; a reader treats any value above 0 as locked.
inline constexpr int32_t kLockEnciphered = 2;

// Buffered byte I/O of a pass moves blocks of this size to and from the streams.
inline constexpr int32_t kIoBufferSize = 8192;

struct TPackedHeader {
  char MethodId[3] = {0, 0, 0};
  int32_t OriginalSize = 0;
  uint8_t ArchiveType = kArchiveSingle;
  uint32_t Checksum = 0;
  int32_t LockFlag = 0;

  std::string Identifier() const { return std::string(MethodId, 3); }
};

using THeaderBytes = std::array<unsigned char, kHeaderSize>;

// True when the five bytes at p are the container's magic.
inline bool HasMagic(const unsigned char* p) {
  for (int i = 0; i < 5; ++i)
    if (p[i] != kMagic[i]) return false;
  return true;
}

inline THeaderBytes EncodeHeader(const TPackedHeader& h) {
  THeaderBytes out{};
  auto put32 = [&out](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  for (int i = 0; i < 5; ++i) out[i] = kMagic[i];
  for (int i = 0; i < 3; ++i) out[5 + i] = static_cast<unsigned char>(h.MethodId[i]);
  put32(8, static_cast<uint32_t>(h.OriginalSize));
  out[12] = h.ArchiveType;
  put32(13, h.Checksum);
  put32(17, static_cast<uint32_t>(h.LockFlag));
  return out;
}

// Reads the fields; the magic is the caller's to test with HasMagic.
inline TPackedHeader DecodeHeader(const THeaderBytes& in) {
  auto get32 = [&in](int at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
  };
  TPackedHeader h;
  for (int i = 0; i < 3; ++i) h.MethodId[i] = static_cast<char>(in[5 + i]);
  h.OriginalSize = static_cast<int32_t>(get32(8));
  h.ArchiveType = in[12];
  h.Checksum = get32(13);
  h.LockFlag = static_cast<int32_t>(get32(17));
  return h;
}

}  // namespace vx
