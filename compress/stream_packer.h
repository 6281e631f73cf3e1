// SPDX-License-Identifier: MIT
// stream_packer.h - TStreamPacker packs a byte stream behind the 21-byte
// header and expands it again.
//
// Methods: "NON" stores, "LH5" packs with the LH5 codec, "CUS" hands the body
// to event handlers, "RLE" and "LZH" are disabled. A non-zero Key enciphers
// the body and enters the stored checksum. Failures are raised as the
// exceptions of packer_errors.h.
//
//   TStreamPacker packer;
//   packer.Key = key;
//   packer.CompressStream(dest, source, CompressionMethod::LH5);
//   packer.ExpandStream(output, dest);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "compress/packer_errors.h"
#include "compress/packer_format.h"
#include "compress/packer_state.h"
#include "platform/ansi_string.h"
#include "platform/streams.h"

namespace vx {

using TCompressEvent = std::function<void(TStream& dest, TStream& source, AnsiString& CompressID,
                                          int32_t& Outputsize, int32_t& checksum)>;
using TExpandEvent = std::function<void(TStream& dest, TStream& source, int32_t Sourcesize, int32_t Destsize,
                                        const AnsiString& CompressID, int32_t& checksum)>;
using TRecognizeEvent = std::function<void(const AnsiString& CompressID, bool& recognized)>;

// Whether source, from its position, begins with the packed stream magic;
// source does not move.
bool BeginsWithMagic(TStream& source);

class TStreamPacker {
 public:
  TStreamPacker() = default;
  TStreamPacker(const TStreamPacker&) = delete;
  TStreamPacker& operator=(const TStreamPacker&) = delete;

  // A key is in force when it is not 0.
  int32_t Key = 0;

  TCompressEvent OnCompress;
  TExpandEvent OnExpand;
  TRecognizeEvent OnRecognize;
  TShowProgressEvent OnShowProgress;  // set -1 to cancel: the call raises EPackerCancelled

  // A stored copy of a source of 21 bytes or more without a key normally
  // goes out bare, the source bytes alone. Set, it goes behind a "NON"
  // header, so that every packed stream of that size begins with the magic
  // and a reader can tell packed data from anything else.
  bool HeaderOnStoredCopy = false;

  // Off, expansion follows the component's historic rules: a "NON" stream
  // with checksum 0 passes unchecked, locked data passes when its checksum
  // fits with or without the key, and "CUS" without an OnExpand handler
  // expands to nothing. On, for readers of streams that only this program
  // writes: locked data passes only with checksum = byte sum + Key, a
  // headered "NON" stream only when its checksum is the byte sum (the bare
  // copy of 21 bytes or fewer carries none and stays unchecked), and a
  // method without a handler raises EUnrecognizedCompressionMethod naming it
  // before anything is written.
  bool StrictChecks = false;

  // LH5 packing with the near-optimal parse (Lh5Parse::Best): a few per cent
  // smaller, several times slower. Off, the quick lazy parse. Either stream
  // expands the same way.
  bool BestParse = false;

  // Expansion refuses (EPackerSizeLimit) a header whose OriginalSize exceeds
  // this, before anything is written; 0 sets no bound beyond the header's.
  int64_t MaxExpandedSize = 0;

  // Packs all of Source (from its start) into Dest at Dest's position.
  void CompressStream(TStream& Dest, TStream& Source, CompressionMethod Method);
  // The same with the method's number 0..4; other numbers raise EUnrecognizedCompressionMethod.
  void CompressStream(TStream& Dest, TStream& Source, int Method);
  // Expands the rest of Source from its position into Dest at Dest's position.
  void ExpandStream(TStream& Dest, TStream& Source);

  // Packed size (header included) as a percentage of the source size, after CompressStream.
  int32_t RatioPercent() const { return ratioPercent_; }

 private:
  enum class Direction { Compress, Expand };

  int32_t CompressPass(TStream& Dest, TStream& Source, CompressionMethod method, AnsiString& identifier,
                       uint32_t& checksum);
  CompressionMethod FindMethod(const AnsiString& identifier);
  void ExpandPass(TStream& Dest, TStream& Source, int32_t compressedSize, int32_t uncompressedSize,
                  uint32_t storedChecksum, CompressionMethod method, const AnsiString& identifier,
                  int32_t lock, bool headered);
  int32_t RunCodec(Direction direction, TStream& Dest, TStream& Source, int32_t inputSize,
                   int32_t uncompressedSize, CompressionMethod method, uint32_t& checksum, bool locked);
  void CopyStored();
  bool KeyInForce() const { return Key != 0; }

  int32_t ratioPercent_ = 0;
  int32_t headerReserve_ = 0;
  TPackerState state_;
};

}  // namespace vx
