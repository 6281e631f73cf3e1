// SPDX-License-Identifier: MIT
// Tests of the LH5 decoder on streams stated bit by bit: the single-symbol
// forms, small-code lengths, zero runs, block counts, the window, and
// malformed code tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compress/lh5_decoder.h"
#include "compress/packer_errors.h"
#include "compress_test_util.h"

namespace vx {
namespace {

using test::BitWriter;
using test::Item;

std::string Decode(const BitWriter& bits, int32_t size, std::vector<Item>* items = nullptr) {
  test::PassFixture pass(bits.Bytes());
  DecodeLH5Traced(pass.state, size, [items](unsigned c, unsigned p) {
    if (items != nullptr) items->push_back({c, p});
  });
  return pass.Output();
}

// A block whose length-table and character codes are single symbols, so that
// each of its `count` character symbols is `symbol` and reads no bits.
BitWriter& SingleSymbolBlock(BitWriter& w, uint32_t count, unsigned symbol, unsigned positionClass = 0) {
  return w.Put(16, count).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, symbol).Put(4, 0).Put(4, positionClass);
}

TEST(Lh5Decoder, SingleSymbolFormsReadNoBitsPerSymbol) {
  BitWriter w;
  SingleSymbolBlock(w, 3, 'x');
  SingleSymbolBlock(w, 2, 'y');
  EXPECT_EQ(Decode(w, 5), "xxxyy");
}

TEST(Lh5Decoder, MatchAtTheStartCopiesSpaces) {
  BitWriter w;
  SingleSymbolBlock(w, 1, 256 + 2);  // a match of length 5, position class 0
  EXPECT_EQ(Decode(w, 5), "     ");
}

// Character lengths: 'Q' and the symbol of a 256-byte match, one bit each,
// carried by length-table symbols 2 (a long zero run) and 3 (length 1).
BitWriter LiteralThenLongestMatch() {
  BitWriter w;
  w.Put(16, 2);
  w.Put(5, 4).Code("000 000 001").Code("00").Code("001");  // length-table lengths 0,0,1,(run 0),1
  w.Put(9, 510).Code("0").Put(9, 'Q' - 20).Code("1").Code("0").Put(9, 509 - 'Q' - 1 - 20).Code("1");
  w.Put(4, 0).Put(4, 0);  // position class 0 for every match
  w.Code("0").Code("1");  // 'Q', then the match
  return w;
}

TEST(Lh5Decoder, PositionZeroRepeatsTheByteBefore) {
  std::vector<Item> items;
  EXPECT_EQ(Decode(LiteralThenLongestMatch(), 257, &items), std::string(257, 'Q'));
  EXPECT_EQ(items, (std::vector<Item>{{'Q', 0}, {509, 0}}));
}

// No encoder writes a match past the end of its data: the size has lost bytes.
TEST(Lh5Decoder, AMatchRunningPastTheSizeIsDamage) {
  EXPECT_EQ(Decode(LiteralThenLongestMatch(), 257), std::string(257, 'Q'));
  EXPECT_THROW(Decode(LiteralThenLongestMatch(), 100), EExcessData);
}

// Two literals of one-bit codes: the decoder takes them two at a time, and a
// block of an odd count must still end after its last symbol, not one later.
TEST(Lh5Decoder, LiteralsTakenInPairsStopAtTheBlocksEnd) {
  BitWriter w;
  std::string expected;
  w.Put(16, 1004);
  w.Put(5, 4).Code("000 000 001").Code("00").Code("001");    // length-table symbols 2 and 3, one bit each
  w.Put(9, 'b' + 1).Code("0").Put(9, 'a' - 20).Code("1 1");  // 'a' and 'b' of one bit: codes 0 and 1
  w.Put(4, 0).Put(4, 0);
  for (int i = 0; i < 1004; ++i) {
    const bool b = i * 7 % 3 == 0;
    w.Code(b ? "1" : "0");
    expected += b ? 'b' : 'a';
  }
  // Output and input go on well past the block, so that its end is what
  // stops the pairs.
  SingleSymbolBlock(w, 1000, 'v');
  for (char c : std::string("wxyz")) SingleSymbolBlock(w, 2, static_cast<unsigned>(c));
  EXPECT_EQ(Decode(w, 2012), expected + std::string(1000, 'v') + "wwxxyyzz");
}

TEST(Lh5Decoder, SmallCodeLengthsAboveSixUseOneBits) {
  BitWriter w;
  w.Put(16, 4).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 256);  // every symbol: a match of length 3
  // Position code lengths 1..9 and 9: a complete code whose last four codes are 7, 8, 9 and 9 bits.
  w.Put(4, 10).Code("001 010 011 100 101 110").Code("1110").Code("11110").Code("111110").Code("111110");
  w.Code("1111110").Put(5, 21);     // class 6: 32 + 21
  w.Code("11111110").Put(6, 1);     // class 7: 64 + 1
  w.Code("111111110").Put(7, 127);  // class 8: 128 + 127
  w.Code("111111111").Put(8, 0);    // class 9: 256
  std::vector<Item> items;
  EXPECT_EQ(Decode(w, 12, &items), std::string(12, ' '));
  EXPECT_EQ(items, (std::vector<Item>{{256, 53}, {256, 65}, {256, 255}, {256, 256}}));
}

TEST(Lh5Decoder, ZeroRunsOfTheLengthTableAndOfTheCharacterLengths) {
  BitWriter w;
  w.Put(16, 4);
  // Length-table symbols 0, 1, 2 and 6 of two bits; the run bits 11 after the
  // third length leave out symbols 3, 4 and 5.
  w.Put(5, 7).Code("010 010 010").Code("11").Code("010");
  // One zero (symbol 0), 18 zeros (symbol 1 + 1111), 20 zeros (symbol 2 +
  // nine 0 bits), then sixteen lengths of 4 (symbol 6) for bytes 39..54.
  w.Put(9, 55).Code("00").Code("01 1111").Code("10 000000000");
  for (int i = 0; i < 16; ++i) w.Code("11");
  w.Put(4, 0).Put(4, 0);
  w.Code("1001 1010 1011 1100");  // bytes 48..51
  EXPECT_EQ(Decode(w, 4), "0123");
}

TEST(Lh5Decoder, BlockCountZeroCarries65536Symbols) {
  BitWriter w;
  SingleSymbolBlock(w, 0, 'z');
  SingleSymbolBlock(w, 4464, 'y');
  EXPECT_EQ(Decode(w, 70000), std::string(65536, 'z') + std::string(4464, 'y'));
}

TEST(Lh5Decoder, WindowWrapsAndPosition8191ReachesTheCurrentSlot) {
  BitWriter w;
  SingleSymbolBlock(w, 1, 'a');
  SingleSymbolBlock(w, 8191, 'b');
  SingleSymbolBlock(w, 1, 256, 13).Put(12, 4095);  // length 3, position 4096 + 4095
  std::vector<Item> items;
  EXPECT_EQ(Decode(w, 8195, &items), "a" + std::string(8191, 'b') + "abb");
  EXPECT_EQ(items.back(), (Item{256, 8191}));
}

TEST(Lh5Decoder, SizeZeroReadsNothing) {
  test::PassFixture pass("\x12\x34\x56");
  DecodeLH5(pass.state, 0);
  EXPECT_EQ(pass.state.InputRemaining, 3);
  EXPECT_FALSE(pass.state.EndOfInput);
  EXPECT_EQ(pass.Output(), "");
}

// Zero bits past the end would say "single symbol 0" everywhere and decode
// to NULs that the byte-sum checksum cannot see, so the end is exact: the
// stream may be peeked beyond, never used beyond, and must not go on.
TEST(Lh5Decoder, TheBodyMustEndWhereTheLastByteIsProduced) {
  BitWriter block;
  SingleSymbolBlock(block, 3, 'x');  // 52 bits: 4 zero bits complete the last byte
  EXPECT_EQ(Decode(block, 3), "xxx");

  struct Case {
    const char* name;
    BitWriter bits;
    int32_t size;
    bool truncated;  // else excess
  };
  std::vector<Case> cases;
  cases.push_back({"a block count and nothing more", BitWriter().Put(16, 3), 3, true});
  cases.push_back(
      {"one byte short of the block header", BitWriter().Put(16, 3).Put(5, 0).Put(5, 0).Put(9, 0), 3, true});
  cases.push_back({"more asked than the block holds", block, 4, true});
  cases.push_back({"a further byte after the end", BitWriter(block).Put(8, 0), 3, false});
  BitWriter twoBlocks = block;
  SingleSymbolBlock(twoBlocks, 3, 'y');
  cases.push_back({"fewer asked than the block holds, a block follows", twoBlocks, 2, false});
  cases.push_back({"a non-zero bit in the last byte's fill", BitWriter(block).Put(4, 1), 3, false});
  for (auto& c : cases) {
    if (c.truncated)
      EXPECT_THROW(Decode(c.bits, c.size), ETruncatedData) << c.name;
    else
      EXPECT_THROW(Decode(c.bits, c.size), EExcessData) << c.name;
  }
}

TEST(Lh5Decoder, MalformedTablesAreReportedAsBadDecodeTables) {
  auto start = [] { return std::move(BitWriter().Put(16, 1)); };
  std::vector<std::pair<std::string, BitWriter>> cases;
  cases.emplace_back("incomplete length-table code", start().Put(5, 1).Code("001"));
  cases.emplace_back("over-full length-table code", start().Put(5, 4).Code("001 001 001 00 001"));
  cases.emplace_back("all lengths zero", start().Put(5, 2).Code("000 000"));
  cases.emplace_back("single length-table symbol outside the code", start().Put(5, 0).Put(5, 19));
  cases.emplace_back("length above 16", start().Put(5, 1).Code("111 1111111111 0"));
  cases.emplace_back("over-full character code", start().Put(5, 0).Put(5, 3).Put(9, 3));
  cases.emplace_back("character count above 510", start().Put(5, 0).Put(5, 3).Put(9, 511));
  cases.emplace_back("zero run past 510", start().Put(5, 0).Put(5, 2).Put(9, 500).Put(9, 511));
  cases.emplace_back("single character symbol outside the code",
                     start().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 510));
  cases.emplace_back("single position class outside the code",
                     start().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'a').Put(4, 0).Put(4, 14));
  for (auto& [name, bits] : cases) {
    bits.Put(32, 0);
    EXPECT_THROW(Decode(bits, 10), ELZHBadDecodeTable) << name;
  }
}

}  // namespace
}  // namespace vx
