// SPDX-License-Identifier: MIT
// Tests of the LH5 encoder and block writer: exact bits for small inputs,
// the lazy rule and the limits of the items it emits, long codes, and round
// trips through the decoder for many sizes and kinds of data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "compress/lh5_block_writer.h"
#include "compress/lh5_decoder.h"
#include "compress/lh5_encoder.h"
#include "compress_test_util.h"

namespace vx {
namespace {

using test::BitWriter;
using test::Item;
using test::Words;

// The encoder's body for data, without the container's budget.
std::string EncodeBody(const std::string& data, Lh5Parse parse = Lh5Parse::Lazy) {
  test::PassFixture pass(data);
  EncodeLH5(pass.state, parse);
  return pass.Output();
}

std::string PackWith(const std::string& data, Lh5Parse parse, int32_t key) {
  TMemoryStream source = test::StreamOf(data);
  TMemoryStream dest;
  TStreamPacker packer;
  packer.Key = key;
  packer.BestParse = parse == Lh5Parse::Best;
  packer.CompressStream(dest, source, CompressionMethod::LH5);
  return dest.AsString();
}

std::vector<Item> ItemsOf(const std::string& body, int32_t size, std::string* output = nullptr) {
  std::vector<Item> items;
  test::PassFixture pass(body);
  DecodeLH5Traced(pass.state, size, [&items](unsigned c, unsigned p) { items.push_back({c, p}); });
  if (output != nullptr) *output = pass.Output();
  return items;
}

TEST(Lh5Encoder, EmptyInputWritesNoBits) {
  EXPECT_EQ(EncodeBody(""), "");
  EXPECT_EQ(EncodeBody("", Lh5Parse::Best), "");
}

TEST(Lh5Encoder, RunOfOneByteIsALiteralAndOneMatchInExactBits) {
  // Character code: 'a' and the symbol of a 24-byte match, one bit each,
  // carried by length-table symbols 2 (long zero runs) and 3 (length 1).
  BitWriter expected;
  expected.Put(16, 2);
  expected.Put(5, 4).Code("000 000 001 00 001");
  expected.Put(9, 278).Code("0").Put(9, 'a' - 20).Code("1").Code("0").Put(9, 276 - 'a' - 20).Code("1");
  expected.Put(4, 0).Put(4, 0);
  expected.Code("0 1");
  EXPECT_EQ(EncodeBody(std::string(25, 'a')), expected.Bytes());
  EXPECT_EQ(ItemsOf(expected.Bytes(), 25), (std::vector<Item>{{'a', 0}, {256 + 21, 0}}));
}

TEST(Lh5Encoder, LazyRuleLetsALongerMatchAtTheNextByteWin) {
  // At the second "a" the best match is "abc"; at the "b" after it, "bcdef".
  const std::string data = "abc_bcdef_abcdef";
  std::vector<Item> expected;
  for (char c : std::string("abc_bcdef_a")) expected.push_back({static_cast<unsigned char>(c), 0});
  expected.push_back({256 + 5 - 3, 11 - 4 - 1});
  std::string output;
  EXPECT_EQ(ItemsOf(EncodeBody(data), 16, &output), expected);
  EXPECT_EQ(output, data);
}

TEST(Lh5Encoder, ItemsStayWithinTheFormatsLimits) {
  const std::string data =
      Words(30000, 4) + std::string(700, 'x') + test::RandomBytes(3000, 9) + Words(30000, 4);
  for (Lh5Parse parse : {Lh5Parse::Lazy, Lh5Parse::Best}) {
    SCOPED_TRACE(parse == Lh5Parse::Best ? "best" : "lazy");
    const std::vector<Item> items = ItemsOf(EncodeBody(data, parse), static_cast<int32_t>(data.size()));
    ASSERT_FALSE(items.empty());
    EXPECT_LT(items.front().symbol, 256u);
    size_t produced = 0, matches = 0, longest = 0;
    for (const Item& item : items) {
      if (item.symbol < 256) {
        ++produced;
        continue;
      }
      const unsigned length = item.symbol - 253;
      ASSERT_GE(length, 3u);
      ASSERT_LE(length, 256u);
      ASSERT_LE(item.position, 8191u);
      produced += length;
      ++matches;
      longest = std::max<size_t>(longest, length);
    }
    EXPECT_EQ(produced, data.size());  // no match runs past the end
    EXPECT_EQ(longest, 256u);
    EXPECT_GT(matches, 1000u);
  }
}

TEST(Lh5Encoder, SameInputGivesTheSameBytesAndTheKeyOnlyEnciphersThem) {
  const std::string data = Words(50000, 8);
  const std::string plain = test::Pack(data, CompressionMethod::LH5);
  EXPECT_EQ(test::Pack(data, CompressionMethod::LH5), plain);
  const int32_t key = 0x0A0B0C0D;
  const std::string keyed = test::Pack(data, CompressionMethod::LH5, key);
  ASSERT_EQ(keyed.size(), plain.size());
  for (size_t i = 21; i < plain.size(); ++i) {
    const auto keyByte = static_cast<unsigned char>(static_cast<uint32_t>(key) >> (8 * ((i - 21) % 4)));
    ASSERT_EQ(static_cast<unsigned char>(keyed[i]) ^ keyByte, static_cast<unsigned char>(plain[i])) << i;
  }
}

// --- block writer --------------------------------------------------------------

std::string WriteBlock(const std::vector<unsigned>& literals) {
  test::PassFixture pass("");
  auto writer = std::make_unique<Lh5BlockWriter>(pass.state);
  for (unsigned c : literals) writer->BufferCode(c, 0);
  writer->SendBlock();
  writer->Finish();
  return pass.Output();
}

TEST(Lh5BlockWriter, OneSymbolBlockUsesTheSingleSymbolForms) {
  BitWriter expected;
  expected.Put(16, 5).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'x').Put(4, 0).Put(4, 0);
  EXPECT_EQ(WriteBlock(std::vector<unsigned>(5, 'x')), expected.Bytes());
}

TEST(Lh5BlockWriter, SkewedCountsAreLimitedTo16BitCodes) {
  // Fibonacci counts would give a 19-bit code without the limit; the decoder
  // rejects lengths above 16 and incomplete codes.
  std::vector<unsigned> literals;
  unsigned a = 1, b = 1;
  for (unsigned symbol = 0; symbol < 20; ++symbol) {
    for (unsigned k = 0; k < a; ++k) literals.push_back(symbol * 11);
    const unsigned next = a + b;
    a = b;
    b = next;
  }
  std::mt19937 rng(5);
  std::shuffle(literals.begin(), literals.end(), rng);
  std::string output;
  ItemsOf(WriteBlock(literals), static_cast<int32_t>(literals.size()), &output);
  ASSERT_EQ(output.size(), literals.size());
  for (size_t i = 0; i < literals.size(); ++i) ASSERT_EQ(static_cast<unsigned char>(output[i]), literals[i]);
}

TEST(Lh5BlockWriter, ZeroRunsOf19And20CharacterLengthsReadBack) {
  const std::vector<unsigned> literals = {65, 85, 106, 65, 85, 106, 106};
  std::string output;
  ItemsOf(WriteBlock(literals), 7, &output);
  EXPECT_EQ(output, "AUjAUjj");
}

// --- round trips ---------------------------------------------------------------

enum class Kind { Spaces, Random, Words, ShortPeriod, Counter, FarRepeats };

std::string Make(Kind kind, size_t n) {
  switch (kind) {
    case Kind::Spaces:
      return std::string(n, ' ');
    case Kind::Random:
      return test::RandomBytes(n, static_cast<uint32_t>(n));
    case Kind::Words:
      return Words(n, 3);
    case Kind::ShortPeriod: {
      std::string s(n, '\0');
      for (size_t i = 0; i < n; ++i) s[i] = "abcabdx"[i % 7];
      return s;
    }
    case Kind::Counter: {
      std::string s(n, '\0');
      for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i & 0xFF);
      return s;
    }
    case Kind::FarRepeats: {
      // A random block that comes back just inside and just outside the window.
      const std::string block = test::RandomBytes(1500, 77);
      std::string s;
      while (s.size() < n)
        s += block + test::RandomBytes(6690 + s.size() % 3, static_cast<uint32_t>(s.size()));
      s.resize(n);
      return s;
    }
  }
  return {};
}

const char* KindName(Kind k) {
  static const char* const names[] = {"Spaces", "Random", "Words", "ShortPeriod", "Counter", "FarRepeats"};
  return names[static_cast<int>(k)];
}

using RoundTripCase = std::tuple<size_t, Kind, int32_t, Lh5Parse>;

class Lh5RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(Lh5RoundTrip, GivesBackEveryByte) {
  const auto [size, kind, key, parse] = GetParam();
  const std::string data = Make(kind, size);
  const std::string packed = PackWith(data, parse, key);
  EXPECT_EQ(test::Expand(packed, key), data);
  if (packed.size() >= 21 && packed.compare(0, 8,
                                            std::string("ZEXO\x1A"
                                                        "LH5",
                                                        8)) == 0) {
    EXPECT_LT(packed.size(), size);
  }
}

INSTANTIATE_TEST_SUITE_P(SizesAndKinds, Lh5RoundTrip,
                         testing::Combine(testing::Values<size_t>(20, 21, 22, 300, 7935, 7936, 7937, 8192,
                                                                  8448, 16384, 16640, 40000, 100000),
                                          testing::Values(Kind::Spaces, Kind::Random, Kind::Words,
                                                          Kind::ShortPeriod, Kind::Counter, Kind::FarRepeats),
                                          testing::Values<int32_t>(0, -559038737),
                                          testing::Values(Lh5Parse::Lazy, Lh5Parse::Best)),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                           return std::string(KindName(std::get<1>(info.param))) + "_" +
                                  std::to_string(std::get<0>(info.param)) +
                                  (std::get<2>(info.param) != 0 ? "_Key" : "") +
                                  (std::get<3>(info.param) == Lh5Parse::Best ? "_Best" : "");
                         });

// Every size up to 300 bytes, both parses, with and without a key: the sizes
// where the container stores instead, where the body first pays, and where
// the first matches end at the data's end.
TEST(Lh5RoundTripSmall, EverySizeUpTo300GivesBackEveryByte) {
  for (Kind kind : {Kind::Words, Kind::Random, Kind::Spaces, Kind::ShortPeriod}) {
    const std::string all = Make(kind, 300);
    for (size_t size = 0; size <= 300; ++size) {
      const std::string data = all.substr(0, size);
      for (Lh5Parse parse : {Lh5Parse::Lazy, Lh5Parse::Best}) {
        for (int32_t key : {0, 0x5EED1234}) {
          ASSERT_EQ(test::Expand(PackWith(data, parse, key), key), data)
              << KindName(kind) << " " << size << (parse == Lh5Parse::Best ? " best" : " lazy") << " key "
              << key;
        }
      }
    }
  }
}

// --- pinned output ---------------------------------------------------------------

// The same input gives the same body from one version to the next unless
// the parse is changed on purpose: these sizes and fingerprints pin both
// parses' bits, and a change of any bit shows here. Each case also keeps the
// body size of the encoder as first written (a Patricia trie, the longest
// match at every position): the lazy parse stays within 0.5 % of it, and
// the best parse below it.
uint64_t Fingerprint(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string WordListText() {
  std::ifstream f(std::string(VORLANDIX_TEST_DATA) + "/../../dictionary/engl2.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

struct PinnedCase {
  const char* name;
  std::string (*make)();
  size_t trieSize;
  size_t lazySize;
  uint64_t lazyFingerprint;
  size_t bestSize;
  uint64_t bestFingerprint;
};

const PinnedCase kPinnedCases[] = {
    {"Spaces", [] { return Make(Kind::Spaces, 100000); }, 61, 61, 0x72afa0526d9e1ed4ull, 62,
     0x25572d90a19239d2ull},
    {"Random", [] { return Make(Kind::Random, 100000); }, 100336, 100332, 0x7ef1ea5121133ddbull, 100250,
     0x2fdfa11e6a5a4100ull},
    {"Words", [] { return Words(300000, 11); }, 65012, 64892, 0x90254bd8861f8096ull, 60754,
     0xe7f22da64181a051ull},
    {"ShortPeriod", [] { return Make(Kind::ShortPeriod, 100000); }, 166, 166, 0xa49fb438492629aaull, 168,
     0x272342596ecfadf6ull},
    {"Counter", [] { return Make(Kind::Counter, 100000); }, 725, 725, 0x941d073caeab99d6ull, 725,
     0x941d073caeab99d6ull},
    {"FarRepeats", [] { return Make(Kind::FarRepeats, 100000); }, 82530, 82530, 0x7234ac528248f120ull, 82525,
     0x9b4362a1b83f9388ull},
    {"Mixed",
     [] { return Words(30000, 4) + std::string(700, 'x') + test::RandomBytes(3000, 9) + Words(30000, 4); },
     17221, 17203, 0x21148e629bb99ffeull, 16447, 0x75e1cd0ee16ee80cull},
    {"WordList", WordListText, 135469, 132503, 0x3fec7b7d6187ce16ull, 114511, 0x3fe2c73ad5c60a20ull},
};

TEST(Lh5Encoder, OutputIsPinned) {
  for (const PinnedCase& c : kPinnedCases) {
    SCOPED_TRACE(c.name);
    const std::string data = c.make();
    ASSERT_FALSE(data.empty());
    const std::string lazy = EncodeBody(data);
    const std::string best = EncodeBody(data, Lh5Parse::Best);
    EXPECT_EQ(lazy.size(), c.lazySize);
    EXPECT_EQ(Fingerprint(lazy), c.lazyFingerprint) << std::hex << Fingerprint(lazy);
    EXPECT_EQ(best.size(), c.bestSize);
    EXPECT_EQ(Fingerprint(best), c.bestFingerprint) << std::hex << Fingerprint(best);
    EXPECT_LE(lazy.size(), c.trieSize + c.trieSize / 200 + 4);
    EXPECT_LE(best.size(), c.trieSize + 4);
  }
}

}  // namespace
}  // namespace vx
