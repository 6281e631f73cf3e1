// SPDX-License-Identifier: MIT
// stream_packer.cpp - the packed stream container: header, passes, checks
// and fallbacks. The byte routines of a pass are packer_state's; the LH5
// codec sits beneath, as a block codec sits under its frame layer.
#include "compress/stream_packer.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

#include "compress/lh5_decoder.h"
#include "compress/lh5_encoder.h"

namespace vx {

namespace {

// Runs a cleanup on every way out of a scope.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

TPackedHeader FillHeader(const AnsiString& identifier, int32_t uncompressedSize, uint8_t archiveType,
                         bool keyInForce) {
  TPackedHeader h;
  for (size_t i = 0; i < 3; ++i) h.MethodId[i] = i < identifier.size() ? identifier[i] : '\0';
  h.OriginalSize = uncompressedSize;
  h.ArchiveType = archiveType;
  h.Checksum = 0;
  h.LockFlag = keyInForce ? kLockEnciphered : 0;
  return h;
}

void WriteHeader(TStream& dest, const TPackedHeader& header) {
  const THeaderBytes bytes = EncodeHeader(header);
  dest.WriteBuffer(bytes.data(), kHeaderSize);
}

// The most that an expansion grows a memory destination before the output
// is there to fill it.
constexpr int64_t kMaxGrowthAhead = int64_t{1} << 20;

bool ValidMethod(CompressionMethod m) {
  const auto n = static_cast<int32_t>(m);
  return n >= 0 && n < kMethodCount;
}

}  // namespace

bool BeginsWithMagic(TStream& source) {
  const int64_t at = source.Position();
  unsigned char head[5];
  const int64_t n = source.Read(head, sizeof head);
  source.SetPosition(at);
  return n == 5 && HasMagic(head);
}

// --- TStreamPacker -----------------------------------------------------------

void TStreamPacker::CompressStream(TStream& Dest, TStream& Source, int Method) {
  if (Method < 0 || Method >= kMethodCount)
    throw EUnrecognizedCompressionMethod("Unrecognized compression method number " + IntToStr(Method));
  CompressStream(Dest, Source, static_cast<CompressionMethod>(Method));
}

void TStreamPacker::CompressStream(TStream& Dest, TStream& Source, CompressionMethod Method) {
  if (!ValidMethod(Method))
    throw EUnrecognizedCompressionMethod("Unrecognized compression method number " +
                                         IntToStr(static_cast<int32_t>(Method)));
  ratioPercent_ = 100;
  if (Method == CompressionMethod::CUS && !OnCompress) Method = CompressionMethod::NON;
  const int64_t headerPos = Dest.Position();
  const int64_t sourceSize = Source.Size();
  if (sourceSize > INT32_MAX) throw EPackerSizeLimit();
  if (sourceSize < kHeaderSize) Method = CompressionMethod::NON;

  // A keyless stored copy goes out without a header. One that begins with the
  // magic would read back as a header, so it is stored behind a "NON" header.
  const bool storedNeedsHeader =
      KeyInForce() || (sourceSize >= kHeaderSize && (HeaderOnStoredCopy || BeginsWithMagic(Source)));

  AnsiString identifier = MethodIds[static_cast<int>(Method)];
  TPackedHeader header =
      FillHeader(identifier, static_cast<int32_t>(sourceSize), kArchiveSingle, KeyInForce());
  if (Method != CompressionMethod::NON || storedNeedsHeader) {
    WriteHeader(Dest, header);
    headerReserve_ = Method != CompressionMethod::NON ? kHeaderSize : 0;
  }

  uint32_t checksum = 0;
  int32_t bodySize = 0;
  {
    ScopeExit resetReserve([this] { headerReserve_ = 0; });
    try {
      bodySize = CompressPass(Dest, Source, Method, identifier, checksum);
    } catch (const EUnableToCompress&) {
      headerReserve_ = 0;
      Method = CompressionMethod::NON;
      Source.SetPosition(0);
      if (storedNeedsHeader) {
        Dest.SetPosition(headerPos + kHeaderSize);
        identifier = MethodIds[0];
      } else {
        Dest.SetPosition(headerPos);  // the stored bytes overwrite the header
      }
      bodySize = CompressPass(Dest, Source, Method, identifier, checksum);
    }
  }

  if (Method == CompressionMethod::NON && !storedNeedsHeader) return;

  const int64_t packedSize = int64_t{bodySize} + kHeaderSize;
  if (header.OriginalSize > 0) ratioPercent_ = PercentOf(packedSize, header.OriginalSize);

  const int64_t endPos = Dest.Position();
  Dest.SetPosition(headerPos);
  for (size_t i = 0; i < 3; ++i) header.MethodId[i] = i < identifier.size() ? identifier[i] : '\0';
  header.Checksum = checksum;
  WriteHeader(Dest, header);
  Dest.SetPosition(endPos);
}

int32_t TStreamPacker::CompressPass(TStream& Dest, TStream& Source, CompressionMethod method,
                                    AnsiString& identifier, uint32_t& checksum) {
  int32_t bodySize = 0;
  if (method == CompressionMethod::CUS) {
    checksum = 0;
    if (OnCompress) {
      int32_t handlerChecksum = 0;
      OnCompress(Dest, Source, identifier, bodySize, handlerChecksum);
      checksum = static_cast<uint32_t>(handlerChecksum);
    }
  } else {
    bodySize = RunCodec(Direction::Compress, Dest, Source, static_cast<int32_t>(Source.Size()), 0, method,
                        checksum, false);
  }
  checksum += static_cast<uint32_t>(Key);
  return bodySize;
}

void TStreamPacker::ExpandStream(TStream& Dest, TStream& Source) {
  const int64_t start = Source.Position();
  const int64_t remaining = std::max<int64_t>(0, Source.Size() - start);
  if (remaining > INT32_MAX) throw EPackerSizeLimit();

  THeaderBytes bytes{};
  // 21 bytes that begin with the magic are a header with an empty body (an
  // empty source packed with a key); anything shorter is plain data.
  bool headerOnly = false;
  if (remaining == kHeaderSize) {
    Source.ReadBuffer(bytes.data(), kHeaderSize);
    headerOnly = HasMagic(bytes.data());
    if (!headerOnly) Source.SetPosition(start);
  }
  if (remaining <= kHeaderSize && !headerOnly) {
    ExpandPass(Dest, Source, static_cast<int32_t>(remaining), 0, 0, CompressionMethod::NON, AnsiString(), 0,
               false);
    return;
  }

  if (!headerOnly) Source.ReadBuffer(bytes.data(), kHeaderSize);
  if (!HasMagic(bytes.data())) {
    Source.SetPosition(start);
    Dest.CopyFrom(Source, remaining);
    return;
  }
  const TPackedHeader header = DecodeHeader(bytes);
  if (header.ArchiveType != kArchiveSingle) throw EInvalidHeaderArchiveType();
  const AnsiString identifier = header.Identifier();
  const CompressionMethod method = FindMethod(identifier);
  if (StrictChecks && method == CompressionMethod::CUS && !OnExpand)
    throw EUnrecognizedCompressionMethod::WithoutHandler(identifier);
  if (MaxExpandedSize > 0 && header.OriginalSize > MaxExpandedSize)
    throw EPackerSizeLimit::Expanded(header.OriginalSize, MaxExpandedSize);
  const auto compressedSize = static_cast<int32_t>(remaining - kHeaderSize);

  // Our own codecs know exactly how long a body is for its size: a stored
  // body is the data itself, and an LH5 body of a size of 0 or less is empty.
  // Anything else is damage, found here before a byte is written.
  if (method == CompressionMethod::NON && compressedSize != header.OriginalSize) {
    if (compressedSize < header.OriginalSize) throw ETruncatedData();
    throw EExcessData();
  }
  if (method == CompressionMethod::LH5 && header.OriginalSize <= 0 && compressedSize > 0) throw EExcessData();

  // A memory destination is grown ahead to hold the output. The size in the
  // header is not trusted for memory: the growth ahead is at most one step,
  // and the stream grows on as the output comes. The growth is undone on the
  // way out where the pass did not fill it, so a forged size never leaves
  // stray zeros behind nor shrinks what the stream held.
  auto* memory = dynamic_cast<TMemoryStream*>(&Dest);
  int64_t sizeBefore = 0;
  bool grown = false;
  if (memory != nullptr && header.OriginalSize > 0) {
    int64_t growth = header.OriginalSize;
    if (method != CompressionMethod::CUS) growth = std::min<int64_t>(growth, kMaxGrowthAhead);
    sizeBefore = memory->Size();
    const int64_t position = memory->Position();
    memory->SetSize(sizeBefore + growth);
    memory->SetPosition(position);
    grown = true;
  }
  ScopeExit trimGrowth([&] {
    if (!grown) return;
    const int64_t keep = std::max(sizeBefore, memory->Position());
    if (memory->Size() > keep) memory->SetSize(keep);
  });
  ExpandPass(Dest, Source, compressedSize, header.OriginalSize, header.Checksum, method, identifier,
             header.LockFlag, true);
}

CompressionMethod TStreamPacker::FindMethod(const AnsiString& identifier) {
  for (int i = 0; i < kMethodCount; ++i)
    if (identifier == MethodIds[i]) return static_cast<CompressionMethod>(i);
  if (OnRecognize) {
    bool recognized = false;
    OnRecognize(identifier, recognized);
    if (recognized) return CompressionMethod::CUS;
  }
  throw EUnrecognizedCompressionMethod::ForIdentifier(identifier);
}

void TStreamPacker::ExpandPass(TStream& Dest, TStream& Source, int32_t compressedSize,
                               int32_t uncompressedSize, uint32_t storedChecksum, CompressionMethod method,
                               const AnsiString& identifier, int32_t lock, bool headered) {
  if (lock > 0 && !KeyInForce()) throw EInvalidKey();
  uint32_t computed = 0;
  if (method == CompressionMethod::CUS) {
    if (OnExpand) {
      int32_t handlerChecksum = 0;
      OnExpand(Dest, Source, compressedSize, uncompressedSize, identifier, handlerChecksum);
      computed = static_cast<uint32_t>(handlerChecksum);
    }
  } else {
    try {
      RunCodec(Direction::Expand, Dest, Source, compressedSize, uncompressedSize, method, computed,
               lock == kLockEnciphered);
    } catch (const EDamagedData&) {
      // A wrong key turns the code tables into noise, and noise ends
      // anywhere: too early, too late, or in a table no encoder writes.
      if (lock > 0) throw EInvalidKey();
      throw;
    }
  }

  if (StrictChecks) {
    // Every stream this program writes carries byte sum + Key, and locked
    // data is only ever written with a key in force.
    if (!headered) return;
    if (lock > 0) {
      if (storedChecksum == computed + static_cast<uint32_t>(Key)) return;
      throw EInvalidKey();
    }
    if (computed == storedChecksum) return;
    throw EBadChecksum();
  }
  if (computed == storedChecksum) return;
  if (storedChecksum == 0 && method == CompressionMethod::NON) return;
  if (lock > 0) {
    if (storedChecksum == computed + static_cast<uint32_t>(Key)) return;
    throw EInvalidKey();
  }
  throw EBadChecksum();
}

int32_t TStreamPacker::RunCodec(Direction direction, TStream& Dest, TStream& Source, int32_t inputSize,
                                int32_t uncompressedSize, CompressionMethod method, uint32_t& checksum,
                                bool locked) {
  state_.OnShowProgress = OnShowProgress;
  if (state_.OnShowProgress) {
    int32_t percent = 0;
    state_.OnShowProgress(percent);
    if (percent == -1) throw EPackerCancelled();
  }
  const bool compress = direction == Direction::Compress;
  state_.BeginPass(Source, Dest, inputSize, compress ? inputSize - headerReserve_ : INT32_MAX);
  ScopeExit release([this] { state_.EndPass(); });
  state_.SetKey(Key);
  state_.CipherOutput = compress && KeyInForce();
  state_.CipherInput = !compress && KeyInForce() && locked;

  switch (method) {
    case CompressionMethod::NON:
      CopyStored();
      break;
    case CompressionMethod::RLE:
      throw EUnrecognizedCompressionMethod(compress ? "RLE compression disabled in this build"
                                                    : "RLE expansion disabled in this build");
    case CompressionMethod::LZH:
      throw EUnrecognizedCompressionMethod(compress ? "LZH1 compression disabled in this build"
                                                    : "LZH1 expansion disabled in this build");
    case CompressionMethod::CUS:
      break;
    case CompressionMethod::LH5:
      if (compress)
        EncodeLH5(state_, BestParse ? Lh5Parse::Best : Lh5Parse::Lazy);
      else
        DecodeLH5(state_, uncompressedSize);
      break;
  }
  checksum = compress ? state_.InputSum : state_.OutputSum;
  state_.FlushOutput();
  const int32_t count = state_.OutputCount;
  state_.EndPass();
  if (state_.OnShowProgress) {
    int32_t percent = 100;
    state_.OnShowProgress(percent);
  }
  return count;
}

void TStreamPacker::CopyStored() {
  for (;;) {
    const uint8_t byte = ReadInputByte(state_);
    if (state_.EndOfInput) break;
    WriteOutputByte(state_, byte);
  }
}

}  // namespace vx
