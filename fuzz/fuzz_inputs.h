// SPDX-License-Identifier: MIT
// fuzz_inputs.h - what the fuzz targets and the corpus replay test share:
// how one input is fed to the packer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "compress/lh5_format.h"
#include "compress/packer_format.h"
#include "compress/stream_packer.h"

namespace vx::fuzz {

// The key of the keyed runs; any non-zero value serves.
inline constexpr int32_t kFuzzKey = 0x5EED1234;
// Output past this many bytes is cut off: a few honest bytes may expand to
// gigabytes (blocks of symbols that read no bits), which would only measure
// the machine's memory.
inline constexpr int64_t kMaxOutput = int64_t{1} << 22;

// A destination that keeps nothing and stops the pass past kMaxOutput bytes.
class CappedSink : public TCountingStream {
 public:
  struct Full {};
  int64_t Write(const void* buffer, int64_t count) override {
    TCountingStream::Write(buffer, count);
    if (Size() > kMaxOutput) throw Full{};
    return count;
  }
};

// Whether a header at the start of data declares more than kMaxOutput bytes,
// which a caller expanding into memory skips.
inline bool DeclaresTooMuch(const uint8_t* data, size_t size) {
  if (size < static_cast<size_t>(kHeaderSize)) return false;
  THeaderBytes bytes;
  std::copy_n(data, kHeaderSize, bytes.begin());
  return DecodeHeader(bytes).OriginalSize > kMaxOutput;
}

// Expands data with the given key, with the component's own checks or the
// strict ones of the tool and the dictionary loader. Errors of the packer
// are expected results; anything else escapes and is a finding. Returns
// false when the expansion gave more bytes than its body can justify.
inline bool ExpandOnce(const uint8_t* data, size_t size, int32_t key, bool strict = false) {
  TBytesStream source({data, size});
  CappedSink dest;
  TStreamPacker packer;
  packer.Key = key;
  packer.StrictChecks = strict;
  try {
    packer.ExpandStream(dest, source);
  } catch (const Exception&) {
  } catch (const CappedSink::Full&) {
    return true;
  }
  if (size <= static_cast<size_t>(kHeaderSize)) return dest.Size() <= static_cast<int64_t>(size);
  THeaderBytes bytes;
  std::copy_n(data, kHeaderSize, bytes.begin());
  if (!HasMagic(bytes.data())) return dest.Size() == static_cast<int64_t>(size);
  const int64_t body = static_cast<int64_t>(size) - kHeaderSize;
  const std::string method = DecodeHeader(bytes).Identifier();
  if (method == "NON") return dest.Size() <= body;
  if (method == "LH5") return dest.Size() <= lh5::MostOutputOf(body);
  return true;
}

// Packs data (the first byte chooses method, key, whether a stored copy
// takes a header and, bit 3, the best parse) and expands it again with the strict checks, which every
// stream the packer writes must pass; returns false when the bytes do not
// come back.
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
  packer.HeaderOnStoredCopy = (control & 4) != 0;
  packer.BestParse = (control & 8) != 0;
  packer.CompressStream(packed, source, method);
  packed.SetPosition(0);
  packer.StrictChecks = true;
  TMemoryStream expanded;
  packer.ExpandStream(expanded, packed);
  return expanded.AsString() == original;
}

}  // namespace vx::fuzz
