// fuzz_inputs.h - what the fuzz targets and the corpus replay test share:
// how one input is fed to the packer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "compress/stream_packer.h"

namespace vx::fuzz {

// The key of the keyed runs; any non-zero value serves.
inline constexpr int32_t kFuzzKey = 0x5EED1234;
// Larger declared sizes are skipped: the format lets a few bytes claim
// gigabytes, which would only measure the machine's memory.
inline constexpr int32_t kMaxDeclaredSize = 1 << 22;

// Whether a header at the start of data declares more than kMaxDeclaredSize.
inline bool DeclaresTooMuch(const uint8_t* data, size_t size) {
  if (size < 21) return false;
  const auto declared = static_cast<int32_t>(uint32_t{data[8]} | uint32_t{data[9]} << 8 |
                                             uint32_t{data[10]} << 16 | uint32_t{data[11]} << 24);
  return declared > kMaxDeclaredSize;
}

// Expands data with the given key. Errors of the packer are expected
// results; anything else escapes and is a finding.
inline void ExpandOnce(const uint8_t* data, size_t size, int32_t key) {
  if (DeclaresTooMuch(data, size)) return;
  TBytesStream source({data, size});
  TMemoryStream dest;
  TStreamPacker packer;
  packer.Key = key;
  try {
    packer.ExpandStream(dest, source);
  } catch (const Exception&) {
  }
}

// Packs data (the first byte chooses method and key) and expands it again;
// returns false when the bytes do not come back.
inline bool RoundTripOnce(const uint8_t* data, size_t size) {
  if (size == 0) return true;
  const uint8_t control = data[0];
  const std::string original(reinterpret_cast<const char*>(data) + 1, size - 1);
  const CompressionMethod method = (control & 1) != 0 ? CompressionMethod::NON : CompressionMethod::LH5;
  const int32_t key = (control & 2) != 0 ? kFuzzKey : 0;

  TMemoryStream source;
  source.Write(original.data(), static_cast<int64_t>(original.size()));
  source.SetPosition(0);
  TMemoryStream packed;
  TStreamPacker packer;
  packer.Key = key;
  packer.CompressStream(packed, source, method);
  packed.SetPosition(0);
  TMemoryStream expanded;
  packer.ExpandStream(expanded, packed);
  return expanded.AsString() == original;
}

}  // namespace vx::fuzz
