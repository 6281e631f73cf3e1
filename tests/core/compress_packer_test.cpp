// SPDX-License-Identifier: MIT
// Tests of the packed stream container: the header, storing and its
// fallbacks, the key cipher, the checks on expansion, progress and cancel,
// and what a forged header may and may not do to the destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compress/stream_packer.h"
#include "compress_test_util.h"

namespace vx {
namespace {

using test::ByteSum;
using test::Expand;
using test::Header;
using test::Pack;
using test::StreamOf;

TPackedHeader ReadHeader(const std::string& packed) {
  THeaderBytes bytes{};
  std::copy_n(packed.begin(), kHeaderSize, bytes.begin());
  EXPECT_TRUE(HasMagic(bytes.data()));
  return DecodeHeader(bytes);
}

template <class E>
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "<nothing raised>";
}

// Each field lands little-endian at its own offset. The 5-byte magic is followed by the 3-byte id.
// The size 0x04030201 becomes bytes 01 02 03 04 at offset 8. The archive type is the single byte
// 01. The checksum becomes 0A 0B 0C 0D. The lock flag becomes 02 00 00 00. That makes 21 bytes in
// all.
TEST(PackerHeader, EncodesFieldsLittleEndianAtTheirOffsets) {
  const std::string h = Header("LH5", 0x04030201, 0x0D0C0B0A, 2, 1);
  // The literal is split so that each hex escape ends where it should. The explicit length of 21
  // is needed because the embedded zero bytes would otherwise cut the string short.
  const std::string expected(
      "ZEXO\x1A"
      "LH5"
      "\x01\x02\x03\x04"
      "\x01"
      "\x0A\x0B\x0C\x0D"
      "\x02\x00\x00\x00",
      21);
  EXPECT_EQ(h, expected);
}

// A source of at most 20 bytes is shorter than the 21-byte header. Without a key it goes out
// unchanged with a ratio of 100. Expanding it copies it back, because it is too short to hold a
// header.
TEST(PackerStore, ShortSourcesGoOutAsTheyAreWithoutAKey) {
  for (const CompressionMethod method :
       {CompressionMethod::NON, CompressionMethod::RLE, CompressionMethod::CUS, CompressionMethod::LH5}) {
    for (const size_t size : {0u, 1u, 20u}) {
      const std::string data = test::RandomBytes(size, 7);
      int32_t ratio = 0;
      EXPECT_EQ(Pack(data, method, 0, &ratio), data) << "size " << size;
      EXPECT_EQ(ratio, 100);
      EXPECT_EQ(Expand(data), data);
    }
  }
}

// With a key, even a short source gets a 21-byte "NON" header with lock flag 2 and an enciphered
// body. For example, 20 bytes pack to 41.
TEST(PackerStore, ShortSourceWithAKeyGetsALockedNonHeader) {
  const int32_t key = 0x11223344;
  for (const size_t size : {1u, 20u}) {
    const std::string data = test::RandomBytes(size, 3);
    int32_t ratio = 0;
    const std::string packed = Pack(data, CompressionMethod::LH5, key, &ratio);
    ASSERT_EQ(packed.size(), size + 21);
    const TPackedHeader h = ReadHeader(packed);
    EXPECT_EQ(h.Identifier(), "NON");
    EXPECT_EQ(h.OriginalSize, static_cast<int32_t>(size));
    EXPECT_EQ(h.ArchiveType, 0);
    EXPECT_EQ(h.LockFlag, 2);
    // The checksum is the unsigned byte sum plus the key as unsigned, so the addition wraps modulo
    // 2^32.
    EXPECT_EQ(h.Checksum, ByteSum(data) + static_cast<uint32_t>(key));
    EXPECT_NE(packed.substr(21), data);
    // The ratio compares the packed size (the source plus the header) against the source size.
    EXPECT_EQ(ratio, PercentOf(static_cast<int64_t>(size) + 21, static_cast<int64_t>(size)));
    EXPECT_EQ(Expand(packed, key), data);
  }
}

// An empty source under key 99 is a bare header whose checksum is 0 + 99. Expanding it with key 0
// fails, so the lock is enforced even with no body.
TEST(PackerStore, EmptySourceWithAKeyIsAHeaderThatExpandsToNothing) {
  int32_t ratio = 0;
  const std::string packed = Pack("", CompressionMethod::LH5, 99, &ratio);
  ASSERT_EQ(packed.size(), 21u);
  EXPECT_EQ(ratio, 100);
  EXPECT_EQ(ReadHeader(packed).Checksum, 99u);
  EXPECT_EQ(Expand(packed, 99), "");
  EXPECT_THROW(Expand(packed, 0), EInvalidKey);
}

// Twenty-one bytes equal the header size, so a header cannot pay for itself. Without a key they
// are stored raw. With a key the result is a 42-byte "NON" stream: 21 bytes of header plus 21
// bytes of body.
TEST(PackerStore, TwentyOneBytesWithLh5FallBackToStoring) {
  const std::string data(21, 'a');
  int32_t ratio = 0;
  EXPECT_EQ(Pack(data, CompressionMethod::LH5, 0, &ratio), data);
  EXPECT_EQ(ratio, 100);
  const std::string keyed = Pack(data, CompressionMethod::LH5, 5);
  ASSERT_EQ(keyed.size(), 42u);
  EXPECT_EQ(ReadHeader(keyed).Identifier(), "NON");
  EXPECT_EQ(Expand(keyed, 5), data);
}

// Random bytes do not shrink under LH5, so the attempt falls back to storing. With the key -7 it
// becomes 5000 + 21 = 5021 bytes under a locked "NON" header.
TEST(PackerStore, DataThatDoesNotShrinkIsStored) {
  const std::string data = test::RandomBytes(5000, 11);
  int32_t ratio = 0;
  EXPECT_EQ(Pack(data, CompressionMethod::LH5, 0, &ratio), data);
  EXPECT_EQ(ratio, 100);

  const std::string keyed = Pack(data, CompressionMethod::LH5, -7, &ratio);
  ASSERT_EQ(keyed.size(), data.size() + 21);
  EXPECT_EQ(ReadHeader(keyed).Identifier(), "NON");
  EXPECT_EQ(ReadHeader(keyed).LockFlag, 2);
  EXPECT_EQ(ratio, PercentOf(5021, 5000));
  EXPECT_EQ(Expand(keyed, -7), data);
}

TEST(PackerStore, SourcesThatBeginWithTheMagicComeBackUnchanged) {
  // Stored without a header, such a source would read back as a header.
  const std::string magic("ZEXO\x1A", 5);
  const std::vector<std::string> sources = {
      magic + std::string(16, 'x'),                          // exactly 21 bytes
      magic + test::RandomBytes(3000, 5),                    // stored after the LH5 attempt
      Pack(std::string(1000, ' '), CompressionMethod::LH5),  // an already packed stream
  };
  for (const std::string& data : sources) {
    for (const CompressionMethod method : {CompressionMethod::NON, CompressionMethod::LH5}) {
      const std::string packed = Pack(data, method);
      // With NON the id must be "NON". With LH5 the test only demands a well-formed header,
      // whatever id it holds, because the LH5 attempt may have fallen back to storing.
      EXPECT_EQ(ReadHeader(packed).Identifier(),
                method == CompressionMethod::NON ? "NON" : packed.substr(5, 3));
      EXPECT_EQ(Expand(packed), data);
    }
  }
}

// A thousand spaces sum to 1000 × 32 = 32000. Fewer than 40 packed bytes leaves under 19 bytes of
// body after the header.
TEST(PackerLh5, ThousandSpacesMakeTheDocumentedHeader) {
  const std::string data(1000, ' ');
  int32_t ratio = 0;
  const std::string packed = Pack(data, CompressionMethod::LH5, 0, &ratio);
  const TPackedHeader h = ReadHeader(packed);
  EXPECT_EQ(h.Identifier(), "LH5");
  EXPECT_EQ(h.OriginalSize, 1000);
  EXPECT_EQ(h.ArchiveType, 0);
  EXPECT_EQ(h.Checksum, 32000u);
  EXPECT_EQ(h.LockFlag, 0);
  EXPECT_EQ(ratio, PercentOf(static_cast<int64_t>(packed.size()), 1000));
  EXPECT_LT(packed.size(), 40u);
  EXPECT_EQ(Expand(packed), data);
}

// The key 0x44332211 in little-endian order is the byte sequence 11 22 33 44. A body of zeros
// therefore shows the key bytes themselves, repeating every four bytes. The 51 packed bytes are a
// 21-byte header plus the 30-byte body, and the header, magic and id included, is not enciphered.
TEST(PackerCipher, BodyBytesTakeTheKeyBytesInTurnAndTheHeaderStaysPlain) {
  const int32_t key = 0x44332211;
  const std::string data(30, '\0');
  const std::string packed = Pack(data, CompressionMethod::NON, key);
  ASSERT_EQ(packed.size(), 51u);
  EXPECT_EQ(packed.substr(0, 8), std::string("ZEXO\x1A"
                                             "NON",
                                             8));
  const std::string body = packed.substr(21);
  EXPECT_EQ(body[0], '\x11');
  EXPECT_EQ(body[4], '\x11');
  EXPECT_EQ(body[3], '\x44');
  EXPECT_EQ(body[7], '\x44');
  EXPECT_EQ(body.substr(0, 8), std::string("\x11\x22\x33\x44\x11\x22\x33\x44", 8));
}

// The destination holds "keep" and is positioned at its end. Expanding without the key must fail
// before anything is appended, for both the stored and the LH5 form.
TEST(PackerExpand, LockedDataNeedsTheRightKeyAndWritesNothingWithoutOne) {
  const std::string data = std::string(3000, 'q') + "tail";
  for (const CompressionMethod method : {CompressionMethod::NON, CompressionMethod::LH5}) {
    const std::string packed = Pack(data, method, 1234);
    TMemoryStream source = StreamOf(packed);
    TMemoryStream dest = StreamOf("keep");
    dest.SetPosition(4);
    TStreamPacker packer;
    EXPECT_THROW(packer.ExpandStream(dest, source), EInvalidKey);
    EXPECT_EQ(dest.AsString(), "keep");

    EXPECT_THROW(Expand(packed, 4321), EInvalidKey);
    EXPECT_EQ(Expand(packed, 1234), data);
  }
}

// The archive type is checked before the method id. Ids are compared case-sensitively, so "lh5" is
// unrecognized. RLE and LZH are recognized, yet still refused. In every case the destination is
// left as it was.
TEST(PackerExpand, HeaderErrorsComeFirstWithTheirMessages) {
  struct Case {
    std::string header;
    std::string message;
  };
  const std::vector<Case> cases = {
      {Header("XYZ", 10, 0, 0, 1), "Expand can't handle caMulti archive type in compressed header"},
      {Header("XYZ", 10, 0), "Unrecognized compression method: \"XYZ\" in header"},
      {Header("lh5", 10, 0), "Unrecognized compression method: \"lh5\" in header"},
      {Header("RLE", 10, 0), "RLE expansion disabled in this build"},
      {Header("LZH", 10, 0), "LZH1 expansion disabled in this build"},
  };
  for (const Case& c : cases) {
    TMemoryStream source = StreamOf(c.header + "body");
    TMemoryStream dest = StreamOf("keep");
    TStreamPacker packer;
    std::string message;
    try {
      packer.ExpandStream(dest, source);
    } catch (const Exception& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(dest.AsString(), "keep");
  }
}

// A stored stream with checksum 0 skips the check. Any other checksum must equal the body's byte
// sum exactly, so being one off fails.
TEST(PackerExpand, ChecksumRules) {
  const std::string body = "some stored body bytes";
  EXPECT_EQ(Expand(Header("NON", 22, 0) + body), body);  // 0 with "NON" passes whatever the body
  EXPECT_EQ(Expand(Header("NON", 22, ByteSum(body)) + body), body);
  EXPECT_THROW(Expand(Header("NON", 22, ByteSum(body) + 1) + body), EBadChecksum);
  EXPECT_EQ(MessageOf<EBadChecksum>([&] { Expand(Header("NON", 22, 1) + body); }),
            "Bad checksum during expansion -- data may be invalid");
}

// This does the same as Expand, except that StrictChecks is set before the pass.
std::string ExpandStrict(const std::string& packed, int32_t key = 0) {
  TMemoryStream source = StreamOf(packed);
  TMemoryStream dest;
  TStreamPacker packer;
  packer.Key = key;
  packer.StrictChecks = true;
  packer.ExpandStream(dest, source);
  return dest.AsString();
}

// Damage that the historic rules let through, and what the strict ones say.
TEST(PackerExpand, StrictChecksRefuseDamageTheHistoricRulesPass) {
  // Under key -1 the stored checksum is S − 1, where S is the plain byte sum. Offset 25 is body
  // byte 4. After the bit flip the body sums to S − 1, which equals the checksum with no key
  // added.
  std::string shiftedByTheKey = Pack("Pay 100 dollars to Bob, thanks!\n", CompressionMethod::NON, -1);
  shiftedByTheKey[25] ^= 1;  // "100" becomes "000": the sum drops by exactly -1, the key
  const std::string zeros(40, '\0');
  // Checksum 0 on a stored stream lets the historic rules accept any body. Body byte 9 is then
  // spoiled.
  std::string damagedZeros = Header("NON", 40, 0) + zeros;
  damagedZeros[30] = 'x';
  struct Case {
    const char* what;
    std::string packed;
    int32_t key;
    std::string message;
  };
  const Case cases[] = {
      {"locked, sum shifted by the key", shiftedByTheKey, -1, "File locked -- valid key required"},
      {"stored, checksum 0, body damaged", damagedZeros, 0,
       "Bad checksum during expansion -- data may be invalid"},
      {"custom method without a handler", Header("CUS", 10, 0) + "abc", 0,
       "No handler for compression method \"CUS\" in header"},
      {"custom method, locked", Header("CUS", 10, 5, 2) + "abc", 5,
       "No handler for compression method \"CUS\" in header"},
  };
  for (const Case& c : cases) {
    // Each case must pass the default rules before the strict message is compared. This proves the
    // two rule sets disagree on it.
    EXPECT_NO_THROW(Expand(c.packed, c.key)) << c.what;  // the component's own rules take it
    std::string message = "<nothing raised>";
    try {
      ExpandStrict(c.packed, c.key);
    } catch (const Exception& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message) << c.what;
  }
  // Checksum 0 still passes an all-zero body, and a bare short stream has none.
  EXPECT_EQ(ExpandStrict(Header("NON", 40, 0) + zeros), zeros);
  // These 21 bytes lack the magic, so they are copied, not refused.
  EXPECT_EQ(ExpandStrict("bare, 21 bytes long.."), "bare, 21 bytes long..");
}

// Whatever this program writes passes the strict checks.
TEST(PackerExpand, StrictChecksPassEveryStreamThePackerWrites) {
  // The loops run 6 sizes × 4 keys × 2 methods × 2 header settings, which is 96 round trips. The
  // 4000-byte source mixes 3000 compressible bytes with random ones, so LH5 has something to win.
  for (const size_t size : {0, 1, 20, 21, 22, 4000})
    for (const int32_t key : {0, 7, -1, INT32_MIN})
      for (const auto method : {CompressionMethod::NON, CompressionMethod::LH5})
        for (const bool header : {false, true}) {
          const std::string data = size == 4000 ? std::string(3000, 'a') + test::RandomBytes(1000, 9)
                                                : test::RandomBytes(size, static_cast<uint32_t>(size));
          TMemoryStream source = StreamOf(data);
          TMemoryStream packed;
          TStreamPacker packer;
          packer.Key = key;
          packer.HeaderOnStoredCopy = header;
          packer.CompressStream(packed, source, method);
          EXPECT_EQ(ExpandStrict(packed.AsString(), key), data) << size << " " << key;
        }
}

// A stated size above the bound is refused before anything is written.
TEST(PackerExpand, ExpandedSizeBoundRefusesBeforeWriting) {
  // The header claims 2^30 bytes while the bound is 2^20. The refusal must come before the
  // destination grows at all.
  TMemoryStream source = StreamOf(Header("LH5", 1 << 30, 0) + std::string(12, '\0'));
  TMemoryStream dest;
  TStreamPacker packer;
  packer.MaxExpandedSize = 1 << 20;
  EXPECT_THROW(packer.ExpandStream(dest, source), EPackerSizeLimit);
  EXPECT_EQ(dest.Size(), 0);
  // At the bound it is taken.
  source = StreamOf(Pack(std::string(1 << 20, 'b'), CompressionMethod::LH5));
  packer.ExpandStream(dest, source);
  EXPECT_EQ(dest.Size(), 1 << 20);
}

TEST(PackerExpand, DataWithoutTheMagicOrTooShortIsCopied) {
  // The reports vector gathers reports across both calls. Checking that it is empty after the
  // first call proves the magic-less path reported nothing.
  std::vector<int> reports;
  TStreamPacker packer;
  packer.OnShowProgress = [&](int32_t& p) { reports.push_back(p); };

  const std::string plain = "plain text that is longer than a header";
  TMemoryStream source = StreamOf(plain);
  TMemoryStream dest;
  packer.ExpandStream(dest, source);
  EXPECT_EQ(dest.AsString(), plain);
  EXPECT_TRUE(reports.empty());

  const std::string shortText(21, 'z');
  TMemoryStream shortSource = StreamOf(shortText);
  TMemoryStream shortDest;
  packer.ExpandStream(shortDest, shortSource);
  EXPECT_EQ(shortDest.AsString(), shortText);
  // Only the 21-byte short source reports: 0 first, then 100 twice.
  EXPECT_EQ(reports, (std::vector<int>{0, 100, 100}));
}

// Reading starts at the source position, which skips "junk". Output is written from the
// destination position, so the existing "PRE" is kept.
TEST(PackerExpand, StartsAtTheSourcePositionAndAppendsAtTheDestPosition) {
  const std::string data(500, 'k');
  TMemoryStream source = StreamOf("junk" + Pack(data, CompressionMethod::LH5));
  source.SetPosition(4);
  TMemoryStream dest = StreamOf("PRE");
  dest.SetPosition(3);
  TStreamPacker packer;
  packer.ExpandStream(dest, source);
  EXPECT_EQ(dest.AsString(), "PRE" + data);
}

// The handlers accept any id. OnExpand must find the memory destination already sized to 4
// existing bytes plus 10 stated bytes, which is 14, with its position still at 4. The handler's
// checksum of 7 matches the header's 7.
TEST(PackerExpand, MemoryDestinationIsGrownForTheOutputBeforeThePass) {
  TStreamPacker packer;
  packer.OnRecognize = [](const AnsiString&, bool& recognized) { recognized = true; };
  int64_t sizeSeen = -1, positionSeen = -1;
  packer.OnExpand = [&](TStream& dest, TStream&, int32_t, int32_t, const AnsiString&, int32_t& checksum) {
    sizeSeen = dest.Size();
    positionSeen = dest.Position();
    dest.WriteBuffer("0123456789", 10);
    checksum = 7;
  };
  TMemoryStream source = StreamOf(Header("ABC", 10, 7) + "xx");
  TMemoryStream dest = StreamOf("abcd");
  dest.SetPosition(4);
  packer.ExpandStream(dest, source);
  EXPECT_EQ(sizeSeen, 14);
  EXPECT_EQ(positionSeen, 4);
  EXPECT_EQ(dest.AsString(), "abcd0123456789");
}

// The LH5 stream expands to 2000 + 6000 = 8000 bytes. Raising its stated size leaves the data
// short and is reported as truncation. Lowering it leaves data over and is reported as excess.
TEST(PackerExpand, ForgedSizesAreRejectedAndDoNotDamageTheDestination) {
  const std::string body = "0123456789abcdefghijklm";
  const std::string packed =
      Pack(test::RandomBytes(2000, 1) + std::string(6000, 'r'), CompressionMethod::LH5);
  ASSERT_EQ(ReadHeader(packed).Identifier(), "LH5");
  auto withSize = [](std::string stream, int32_t size) {
    // This writes the size little-endian into bytes 8 to 11. For example, 8007 = 0x1F47 becomes 47
    // 1F 00 00.
    for (int i = 0; i < 4; ++i) stream[8 + i] = static_cast<char>(static_cast<uint32_t>(size) >> (8 * i));
    return stream;
  };
  struct Case {
    const char* name;
    std::string stream;
    bool truncated;  // else excess
  };
  const std::vector<Case> cases = {
      {"stored body longer than its size", Header("NON", 22, 0) + body, false},
      {"stored body shorter than its size", Header("NON", 1000, 0) + body, true},
      {"stored, negative size", Header("NON", -5, 0) + body, false},
      {"stored, most negative size", Header("NON", INT32_MIN, 0) + body, false},
      {"LH5 size raised by 7", withSize(packed, 8007), true},
      {"LH5 size raised to the largest", withSize(packed, INT32_MAX), true},
      {"LH5 size lowered by 1", withSize(packed, 7999), false},
      {"LH5 size 0 with a body", withSize(packed, 0), false},
      {"LH5 cut in half", packed.substr(0, packed.size() / 2), true},
      {"LH5 header alone", Header("LH5", 1000, 0), true},
      {"LH5 header and one byte, 300 MiB", Header("LH5", 300 << 20, 0) + "A", true},
  };
  for (const Case& c : cases) {
    TMemoryStream source = StreamOf(c.stream);
    TMemoryStream dest = StreamOf("existing content");
    // The existing 16 bytes must survive at the front. No case may grow the destination past them
    // plus the 8000 real bytes.
    dest.SetPosition(dest.Size());
    TStreamPacker packer;
    if (c.truncated)
      EXPECT_THROW(packer.ExpandStream(dest, source), ETruncatedData) << c.name;
    else
      EXPECT_THROW(packer.ExpandStream(dest, source), EExcessData) << c.name;
    // The destination was never grown by the claimed size.
    EXPECT_LE(dest.Size(), int64_t{16} + 8000) << c.name;
    EXPECT_EQ(dest.AsString().substr(0, 16), "existing content") << c.name;
  }
  // A failing pass leaves no zeros from the growth behind.
  TMemoryStream source = StreamOf(Header("LH5", 5000, 1, 0) + "\xFF\xFF\xFF\xFF");
  TMemoryStream dest = StreamOf("existing");
  dest.SetPosition(8);
  TStreamPacker packer;
  EXPECT_THROW(packer.ExpandStream(dest, source), ETruncatedData);
  EXPECT_EQ(dest.AsString(), "existing");
}

// When the data is locked, cutting it or appending to it is reported as a bad key, not as
// truncation or excess.
TEST(PackerExpand, DamageToLockedDataIsABadKey) {
  const std::string packed =
      Pack(std::string(3000, 'q') + test::RandomBytes(500, 3), CompressionMethod::LH5, 77);
  EXPECT_THROW(Expand(packed.substr(0, packed.size() - 10), 77), EInvalidKey);
  EXPECT_THROW(Expand(packed + "extra", 77), EInvalidKey);
}

// The same noise is a decode-table error when unlocked but a bad key under lock flag 2.
TEST(PackerExpand, BadTablesAreABadKeyWhenLocked) {
  const std::string noise(40, '\xFF');
  EXPECT_THROW(Expand(Header("LH5", 100, 5) + noise), ELZHBadDecodeTable);
  EXPECT_THROW(Expand(Header("LH5", 100, 5, 2) + noise, 9), EInvalidKey);
}

// Methods can also be given by number. 2 is the disabled LZH1, 5 and -1 are unknown, and 4 packs
// the same as LH5.
TEST(PackerMethods, DisabledAndUnknownMethodsOnCompression) {
  const std::string data(100, 'x');
  TMemoryStream source = StreamOf(data);
  TMemoryStream dest;
  TStreamPacker packer;
  EXPECT_EQ(MessageOf<EUnrecognizedCompressionMethod>(
                [&] { packer.CompressStream(dest, source, CompressionMethod::RLE); }),
            "RLE compression disabled in this build");
  // This rewinds the source so the next call starts at its beginning, whatever the refused call
  // read.
  source.SetPosition(0);
  EXPECT_EQ(MessageOf<EUnrecognizedCompressionMethod>([&] { packer.CompressStream(dest, source, 2); }),
            "LZH1 compression disabled in this build");
  EXPECT_THROW(packer.CompressStream(dest, source, 5), EUnrecognizedCompressionMethod);
  EXPECT_THROW(packer.CompressStream(dest, source, -1), EUnrecognizedCompressionMethod);

  TMemoryStream byNumberSource = StreamOf(data);
  TMemoryStream byNumber;
  packer.CompressStream(byNumber, byNumberSource, 4);
  EXPECT_EQ(byNumber.AsString(), Pack(data, CompressionMethod::LH5));
}

// Forty bytes are over the header size, yet without an OnCompress handler "CUS" stores them raw.
TEST(PackerMethods, CustomMethodRunsThroughTheHandlers) {
  const std::string data(40, 'c');
  // Without a handler "CUS" stores.
  EXPECT_EQ(Pack(data, CompressionMethod::CUS), data);

  TStreamPacker packer;
  packer.Key = 3;
  // The handler writes 2 bytes, names the id, and returns the source size, 40, as its checksum.
  packer.OnCompress = [](TStream& dest, TStream& source, AnsiString& id, int32_t& size, int32_t& checksum) {
    dest.WriteBuffer("ZZ", 2);
    size = 2;
    checksum = static_cast<int32_t>(source.Size());
    id = "MYX";
  };
  TMemoryStream source = StreamOf(data);
  TMemoryStream packed;
  packer.CompressStream(packed, source, CompressionMethod::CUS);
  const TPackedHeader h = ReadHeader(packed.AsString());
  EXPECT_EQ(h.Identifier(), "MYX");
  // The checksum is 40 + key 3, which gives 43. The lock flag is 2 because a key is set. The ratio
  // compares 21 + 2 = 23 packed bytes against the 40-byte source.
  EXPECT_EQ(h.Checksum, 43u);
  EXPECT_EQ(h.LockFlag, 2);
  EXPECT_EQ(packer.RatioPercent(), PercentOf(23, 40));

  std::string idSeen;
  int32_t sourceSize = 0, destSize = 0;
  packer.OnRecognize = [](const AnsiString& id, bool& recognized) { recognized = id == "MYX"; };
  // The handler receives the 2 body bytes as the source size and the header's 40 as the
  // destination size. It returns the unkeyed sum of 40, which matches the stored 43 once the key
  // is taken into account.
  packer.OnExpand = [&](TStream&, TStream&, int32_t s, int32_t d, const AnsiString& id, int32_t& checksum) {
    idSeen = id;
    sourceSize = s;
    destSize = d;
    checksum = 40;
  };
  packed.SetPosition(0);
  TMemoryStream out;
  packer.ExpandStream(out, packed);
  EXPECT_EQ(idSeen, "MYX");
  EXPECT_EQ(sourceSize, 2);
  EXPECT_EQ(destSize, 40);
}

// Storing 20000 bytes reports 0, then a value for each chunk copied, then 100 twice.
TEST(PackerProgress, ReportsZeroThenEachChunkThenHundred) {
  TStreamPacker packer;
  std::vector<int> reports;
  packer.OnShowProgress = [&](int32_t& p) { reports.push_back(p); };
  TMemoryStream source = StreamOf(std::string(20000, 'p'));
  TMemoryStream dest;
  packer.CompressStream(dest, source, CompressionMethod::NON);
  EXPECT_EQ(reports, (std::vector<int>{0, 40, 81, 100, 100}));
}

// Setting the progress value to -1 cancels the call. This is done on the first report or on a
// later one, in both directions. The same packer, with its progress handler cleared, must then
// pack a stream that expands back to the data.
TEST(PackerProgress, CancelEndsTheCallWithAnErrorAndThePackerStaysUsable) {
  const std::string data = test::RandomBytes(3000, 2) + std::string(30000, 'n');
  for (const int cancelAt : {1, 2}) {  // the first report, or a later one
    for (const bool expand : {false, true}) {
      TStreamPacker packer;
      int calls = 0;
      packer.OnShowProgress = [&](int32_t& p) {
        if (++calls == cancelAt) p = -1;
      };
      TMemoryStream source = StreamOf(expand ? Pack(data, CompressionMethod::LH5) : data);
      TMemoryStream dest;
      if (expand)
        EXPECT_THROW(packer.ExpandStream(dest, source), EPackerCancelled);
      else
        EXPECT_THROW(packer.CompressStream(dest, source, CompressionMethod::LH5), EPackerCancelled);

      packer.OnShowProgress = nullptr;
      TMemoryStream again = StreamOf(data);
      TMemoryStream packed;
      packer.CompressStream(packed, again, CompressionMethod::LH5);
      EXPECT_EQ(Expand(packed.AsString()), data);
    }
  }
}

}  // namespace
}  // namespace vx
