// SPDX-License-Identifier: MIT
// lh5_decoder.cpp - table-driven reader of the LH5 bit stream.
//
// Bits are taken most significant first into a 64-bit reservoir that is
// topped up before each item to hold at least 44 bits, enough for the
// longest character code (16 bits) plus the longest position (16-bit code
// and 12 extra bits), so decoding an item never tests for bits on its way.
//
// Two loops share the item decoding. The fast loop runs while the input
// buffer holds eight more bytes, the output has room for the longest match
// and the size for one more, and the block goes on: it keeps its state in
// locals, refills the reservoir a whole word at a time (deciphering eight
// bytes with one XOR) and needs no other test per item. The careful loop
// takes one item at a time at the edges (block starts, buffer ends, the end
// of the body) with every check of the bit reader.
//
// Output goes into a linear buffer whose first 8 KiB are the window: a match
// copies from behind the write position without wrapping, eight bytes at a
// time when it lies at least eight bytes back, and whole chunks leave at
// once. The window starts as spaces, so a match that reaches back before the
// first byte copies spaces.
//
// End of the body: past its last byte the reservoir fills with zero bits so
// that the look-ahead can always peek, but those bits are counted, and using
// one of them raises ETruncatedData. Zero bits would otherwise decode into
// plausible output whose byte sum the checksum cannot tell from nothing. Once
// the last byte is produced, at most the 7 zero bits that complete the
// body's last byte may be left over; anything more raises EExcessData.
//
// Decode tables: a code of at most b bits (12 for the character code, 8 for
// the two small codes) is found with one lookup of the top b bits; every
// entry it covers holds the symbol. Longer codes share table slots at the
// end of the table; such a slot holds the root of a small binary tree
// (TreeLeft for a 0 bit, TreeRight for a 1 bit) that the following bits walk
// down. Node numbers start at the code's symbol count, so "entry >= symbol
// count" means "tree node". These tables check each block's codes and read
// the character lengths. The items themselves are read through fast tables
// built from the same lengths: one 32-bit entry holds the symbol with its
// code length, and a slot of longer codes points to a second-level table
// indexed by the bits that follow, so every item costs one or two lookups.
//
// Safety: a table is only built from lengths whose Kraft sum is exactly one
// (a complete code). That alone keeps every table range and tree walk inside
// its arrays; the remaining checks reject counts and single symbols that lie
// outside the code, and lengths above 16. All raise ELZHBadDecodeTable.
#include "compress/lh5_decoder.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "compress/lh5_format.h"
#include "compress/packer_errors.h"

namespace vx {

namespace {

using namespace lh5;

[[noreturn]] void RaiseBadTable() { throw ELZHBadDecodeTable(); }

inline void CheckTable(bool wellFormed) {
  if (!wellFormed) RaiseBadTable();
}

// A fast-table entry: the symbol (bits 0-15) and its code length (bits
// 16-23); or, with kSubTable set, the place of a second-level table (bits
// 0-15) and its index width (bits 16-23).
constexpr uint32_t kSubTable = 0x80000000u;
constexpr int kCharFastSize = (1 << kCharTableBits) + 2048;
constexpr int kPositionFastSize = (1 << kSmallTableBits) + 512;

// The output buffer: the window, then room for a chunk of output and the
// few bytes a copy of eight at a time may write past a match's end.
constexpr int kChunkSize = 32768;
constexpr int kCopySlack = 16;

struct DecoderTables {
  uint8_t Output[kWindowSize + kChunkSize + kCopySlack];
  uint32_t CharFast[kCharFastSize];
  uint32_t PositionFast[kPositionFastSize];
  uint8_t CharLengths[kCharSymbols];
  uint16_t CharTable[1 << kCharTableBits];
  uint8_t SmallLengths[kLengthTableSymbols];  // length-table code, later the position code
  uint16_t SmallTable[1 << kSmallTableBits];
  uint16_t TreeLeft[kTreeNodes];
  uint16_t TreeRight[kTreeNodes];
};

// Builds the lookup table of b index bits and the trees behind it for a
// canonical code given by its lengths.
void MakeDecodeTable(int symbols, const uint8_t* lengths, int b, uint16_t* table, uint16_t* treeLeft,
                     uint16_t* treeRight) {
  uint32_t count[kMaxCodeLength + 1] = {};
  for (int s = 0; s < symbols; ++s) count[lengths[s]]++;

  uint32_t start[kMaxCodeLength + 2];
  uint32_t weight[kMaxCodeLength + 1];
  start[1] = 0;
  for (int len = 1; len <= kMaxCodeLength; ++len) {
    weight[len] = 1u << (kMaxCodeLength - len);
    start[len + 1] = start[len] + count[len] * weight[len];
  }
  // Exactly 2^16: an empty or over-full length list is not a code.
  CheckTable(start[kMaxCodeLength + 1] == (1u << kMaxCodeLength));

  const int shift = kMaxCodeLength - b;
  for (int len = 1; len <= b; ++len) {
    start[len] >>= shift;
    weight[len] >>= shift;
  }
  const uint32_t tableSize = 1u << b;
  const uint32_t firstLongSlot = start[b + 1] >> shift;
  if (firstLongSlot != 0) std::fill(table + firstLongSlot, table + tableSize, uint16_t{0});

  int nextNode = symbols;
  const int lastNode = 2 * symbols - 1;
  for (int s = 0; s < symbols; ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    const uint32_t next = start[len] + weight[len];
    if (len <= b) {
      std::fill(table + start[len], table + next, static_cast<uint16_t>(s));
    } else {
      uint16_t* slot = &table[start[len] >> shift];
      uint32_t path = start[len] << b;
      for (int depth = len - b; depth > 0; --depth) {
        if (*slot == 0) {
          CheckTable(nextNode < lastNode);
          treeLeft[nextNode] = treeRight[nextNode] = 0;
          *slot = static_cast<uint16_t>(nextNode++);
        }
        CheckTable(*slot >= symbols);
        slot = (path & 0x8000u) ? &treeRight[*slot] : &treeLeft[*slot];
        path <<= 1;
      }
      *slot = static_cast<uint16_t>(s);
    }
    start[len] = next;
  }
}

// Builds the fast table of b first-level bits for a code whose lengths
// MakeDecodeTable has accepted (so they form a complete code).
void MakeFastTable(int symbols, const uint8_t* lengths, int b, uint32_t* table, int capacity) {
  uint32_t count[kMaxCodeLength + 1] = {};
  for (int s = 0; s < symbols; ++s) count[lengths[s]]++;
  uint32_t start[kMaxCodeLength + 2];
  start[1] = 0;
  for (int len = 1; len <= kMaxCodeLength; ++len) start[len + 1] = start[len] + (count[len] << (kMaxCodeLength - len));

  // The width of each second-level table is the longest code under its slot.
  uint8_t subBits[1 << kCharTableBits] = {};
  uint32_t next[kMaxCodeLength + 1];
  std::copy(start, start + kMaxCodeLength + 1, next);
  for (int s = 0; s < symbols; ++s) {
    const int len = lengths[s];
    if (len <= b) continue;
    const uint32_t slot = next[len] >> (kMaxCodeLength - b);
    subBits[slot] = static_cast<uint8_t>(std::max<int>(subBits[slot], len - b));
    next[len] += 1u << (kMaxCodeLength - len);
  }
  int used = 1 << b;
  for (int slot = 0; slot < (1 << b); ++slot) {
    if (subBits[slot] == 0) continue;
    table[slot] = kSubTable | (uint32_t{subBits[slot]} << 16) | static_cast<uint32_t>(used);
    used += 1 << subBits[slot];
    CheckTable(used <= capacity);
  }

  std::copy(start, start + kMaxCodeLength + 1, next);
  for (int s = 0; s < symbols; ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    const uint32_t code = next[len];
    next[len] += 1u << (kMaxCodeLength - len);
    const uint32_t entry = static_cast<uint32_t>(s) | (static_cast<uint32_t>(len) << 16);
    if (len <= b) {
      const uint32_t first = code >> (kMaxCodeLength - b);
      std::fill(table + first, table + first + (1u << (b - len)), entry);
    } else {
      const uint32_t link = table[code >> (kMaxCodeLength - b)];
      const int width = static_cast<int>((link >> 16) & 0xFF);
      const uint32_t index = (code >> (kMaxCodeLength - b - width)) & ((1u << width) - 1);
      uint32_t* const first = table + (link & 0xFFFF) + index;
      std::fill(first, first + (1u << (width - (len - b))), entry);
    }
  }
}

// Copies a match of length bytes from dist bytes back, 16 or 8 bytes at a
// time where the source lies that far back. The source may overlap the
// bytes being written; up to kCopySlack - 1 bytes past the end may be
// written too.
inline void CopyMatch(uint8_t* to, size_t dist, size_t length) {
  const uint8_t* from = to - dist;
  uint8_t* const end = to + length;
  if (dist >= 16) {
    do {
      std::memcpy(to, from, 16);
      to += 16;
      from += 16;
    } while (to < end);
  } else if (dist >= 8) {
    do {
      std::memcpy(to, from, 8);
      to += 8;
      from += 8;
    } while (to < end);
  } else if (dist == 1) {
    std::memset(to, *from, length);
  } else {
    do *to++ = *from++;
    while (to < end);
  }
}

inline uint64_t LoadBigEndian64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return __builtin_bswap64(v);
}

// The sum of the top n bytes of w, n from 1 to 8.
inline uint32_t SumOfTopBytes(uint64_t w, int n) {
  w >>= 8 * (8 - n) - 1;
  w >>= 1;
  w = (w & 0x00FF00FF00FF00FFull) + ((w >> 8) & 0x00FF00FF00FF00FFull);
  return static_cast<uint32_t>((w * 0x0001000100010001ull) >> 48);
}

class Decoder {
 public:
  Decoder(TPackerState& state, DecoderTables& t) : state_(state), t_(t) {
    for (int first = 0; first < 4; ++first) {
      for (int i = 0; i < 8; ++i)
        cipherWords_[first] = (cipherWords_[first] << 8) | state.KeyBytes[(first + i) & 3];
    }
  }

  template <class Trace>
  void Run(int32_t size, Trace&& trace) {
    Refill();
    // Without a cipher and with a budget that cannot run out (always so when
    // expanding), produced bytes go straight into the output buffer;
    // otherwise one at a time through WriteOutputByte.
    if (!state_.CipherOutput && state_.OutputBudget - size >= kMaxMatch) {
      DirectOutput out(state_);
      Loop(size, trace, out);
      out.Finish();
    } else {
      ByteOutput out{state_};
      Loop(size, trace, out);
    }
  }

 private:
  struct ByteOutput {
    TPackerState& state;
    void Put(const uint8_t* bytes, size_t n) {
      for (size_t i = 0; i < n; ++i) WriteOutputByte(state, bytes[i]);
    }
  };

  class DirectOutput {
   public:
    explicit DirectOutput(TPackerState& state)
        : state_(state), buffer_(state.OutputBuffer.get()), pos_(state.OutputPos) {}
    void Put(const uint8_t* bytes, size_t n) {
      while (n > 0) {
        if (pos_ == kIoBufferSize) Flush();
        const size_t part = std::min(n, static_cast<size_t>(kIoBufferSize - pos_));
        std::memcpy(buffer_ + pos_, bytes, part);
        uint32_t sum = 0;
        for (size_t i = 0; i < part; ++i) sum += bytes[i];
        sum_ += sum;
        pos_ += static_cast<int32_t>(part);
        bytes += part;
        n -= part;
      }
    }
    // Hands the counts back to the pass's state.
    void Finish() {
      const int32_t written = written_ + pos_ - state_.OutputPos;
      state_.OutputPos = pos_;
      state_.OutputSum += sum_;
      state_.OutputCount += written;
      state_.OutputBudget -= written;
    }

   private:
    void Flush() {
      written_ += pos_ - state_.OutputPos;
      state_.OutputPos = pos_;
      state_.FlushOutput();
      pos_ = 0;
    }
    TPackerState& state_;
    unsigned char* buffer_;
    int32_t pos_;
    int32_t written_ = 0;
    uint32_t sum_ = 0;
  };

  template <class Trace, class Output>
  void Loop(int32_t size, Trace& trace, Output& out) {
    uint8_t* const window = t_.Output;
    uint8_t* const chunkStart = window + kWindowSize;
    uint8_t* const chunkEnd = chunkStart + kChunkSize;
    std::memset(window, ' ', kWindowSize);
    uint8_t* to = chunkStart;
    int64_t remaining = size;
    while (remaining > 0) {
      if (to > chunkEnd - kMaxMatch) {
        // The chunk is full: out it goes, and its last 8 KiB become the window.
        out.Put(chunkStart, static_cast<size_t>(to - chunkStart));
        std::memmove(window, to - kWindowSize, kWindowSize);
        to = chunkStart;
      }
      if (blockRemaining_ != 0 && remaining >= kMaxMatch) {
        const int64_t room = std::min<int64_t>(remaining, chunkEnd - to) - kMaxMatch;
        uint8_t* const from = to;
        to = FastItems(to, to + room, trace);
        remaining -= to - from;
        if (remaining == 0) break;
        if (to > chunkEnd - kMaxMatch) continue;
      }
      // One item with every check.
      if (blockRemaining_ == 0) StartBlock();
      --blockRemaining_;
      if (count_ < 44) Refill();
      const unsigned c = DecodeItem(t_.CharFast, kCharTableBits);
      if (c < 256) {
        trace(c, 0u);
        *to++ = static_cast<uint8_t>(c);
        --remaining;
      } else {
        const unsigned position = DecodePosition();
        trace(c, position);
        // No encoder writes a match that runs past the size the header
        // states: such a stream has lost bytes from its size.
        const int64_t length = c - (256 - kMinMatch);
        if (length > remaining) throw EExcessData();
        CopyMatch(to, position + 1, static_cast<size_t>(length));
        to += length;
        remaining -= length;
      }
    }
    out.Put(chunkStart, static_cast<size_t>(to - chunkStart));
    CheckEndOfBody();
  }

  // Decodes items of the current block while the input buffer holds eight
  // more bytes, the block goes on and the write position stays at or below
  // last, so that a match of any length fits both the buffer and the size.
  // Returns the new write position.
  template <class Trace>
  uint8_t* FastItems(uint8_t* to, uint8_t* const last, Trace& trace) {
    const uint8_t* const input = state_.InputBuffer.get();
    const uint8_t* in = input + state_.InputPos;
    const uint8_t* const inLast = input + state_.InputEnd - 8;
    uint64_t bits = bits_;
    int count = count_;
    uint32_t blockRemaining = blockRemaining_;
    uint32_t inputSum = 0;
    unsigned keyIndex = state_.KeyIndex;
    const bool cipher = state_.CipherInput;
    const uint32_t* const charFast = t_.CharFast;
    const uint32_t* const positionFast = t_.PositionFast;

    while (to <= last && in <= inLast && blockRemaining != 0) {
      if (count < 44) {
        // Whole bytes that fit; the bits of a byte that only partly fits
        // are ORed in again, unchanged, by the next refill.
        const uint64_t raw = LoadBigEndian64(in);
        const int taken = (63 - count) >> 3;
        inputSum += SumOfTopBytes(raw, taken);
        const uint64_t word = cipher ? raw ^ cipherWords_[keyIndex] : raw;
        keyIndex = (keyIndex + static_cast<unsigned>(taken)) & 3;
        bits |= word >> count;
        in += taken;
        count += 8 * taken;
      }
      --blockRemaining;
      uint32_t entry = charFast[bits >> (64 - kCharTableBits)];
      if (entry & kSubTable) {
        const int width = static_cast<int>((entry >> 16) & 0xFF);
        entry = charFast[(entry & 0xFFFF) + ((bits << kCharTableBits) >> (64 - width))];
      }
      int len = static_cast<int>(entry >> 16);
      bits <<= len;
      count -= len;
      const unsigned c = entry & 0xFFFF;
      if (c < 256) {
        trace(c, 0u);
        *to++ = static_cast<uint8_t>(c);
        continue;
      }
      entry = positionFast[bits >> (64 - kSmallTableBits)];
      if (entry & kSubTable) {
        const int width = static_cast<int>((entry >> 16) & 0xFF);
        entry = positionFast[(entry & 0xFFFF) + ((bits << kSmallTableBits) >> (64 - width))];
      }
      len = static_cast<int>(entry >> 16);
      bits <<= len;
      count -= len;
      unsigned position = entry & 0xFFFF;
      if (position > 1) {
        const int extraBits = static_cast<int>(position) - 1;
        position = (1u << extraBits) + static_cast<unsigned>(bits >> (64 - extraBits));
        bits <<= extraBits;
        count -= extraBits;
      }
      trace(c, position);
      const size_t length = c - (256 - kMinMatch);
      CopyMatch(to, position + 1, length);
      to += length;
    }

    bits_ = bits;
    count_ = count;
    blockRemaining_ = static_cast<uint16_t>(blockRemaining);
    state_.InputPos = static_cast<int32_t>(in - input);
    state_.InputSum += inputSum;
    state_.KeyIndex = static_cast<uint16_t>(keyIndex);
    return to;
  }

  // What is left once the last byte is produced: the zero bits that complete
  // the body's last byte, and nothing else.
  void CheckEndOfBody() {
    const int unused = count_ - padBits_;
    if (unused >= 8 || (unused > 0 && Peek(unused) != 0)) throw EExcessData();
    if (!state_.EndOfInput) {
      ReadInputByte(state_);
      if (!state_.EndOfInput) throw EExcessData();
    }
  }

  // --- bit reader -----------------------------------------------------------
  void Refill() {
    while (count_ <= 56) {
      const uint8_t byte = state_.EndOfInput ? 0 : ReadInputByte(state_);
      if (state_.EndOfInput) padBits_ += 8;
      bits_ |= static_cast<uint64_t>(byte) << (56 - count_);
      count_ += 8;
    }
  }
  void Ensure(int n) {
    if (count_ < n) Refill();
  }
  unsigned Peek(int n) const { return n == 0 ? 0u : static_cast<unsigned>(bits_ >> (64 - n)); }
  void Consume(int n) {
    bits_ <<= n;
    count_ -= n;
    // The zero bits past the body sit at the bottom of the reservoir.
    if (count_ < padBits_) throw ETruncatedData();
  }
  unsigned GetBits(int n) {
    Ensure(n);
    const unsigned v = Peek(n);
    Consume(n);
    return v;
  }

  // Walks a tree from a table entry at or above the symbol count, taking bits
  // from the one after the table's index bits onward.
  unsigned WalkTree(unsigned node, int symbols, int tableBits) const {
    uint64_t mask = uint64_t{1} << (63 - tableBits);
    while (node >= static_cast<unsigned>(symbols)) {
      node = (bits_ & mask) ? t_.TreeRight[node] : t_.TreeLeft[node];
      mask >>= 1;
    }
    return node;
  }

  // --- block header ---------------------------------------------------------
  void StartBlock() {
    blockRemaining_ = static_cast<uint16_t>(GetBits(16));
    ReadSmallLengths(kLengthTableSymbols, kLengthTableCountBits, kLengthTableZeroRunIndex);
    ReadCharLengths();
    ReadSmallLengths(kPositionSymbols, kPositionCountBits, -1);
  }

  void ReadSmallLengths(int symbols, int countBits, int zeroRunIndex) {
    const int n = static_cast<int>(GetBits(countBits));
    if (n == 0) {
      const unsigned only = GetBits(countBits);
      CheckTable(only < static_cast<unsigned>(symbols));
      std::memset(t_.SmallLengths, 0, static_cast<size_t>(symbols));
      std::fill(std::begin(t_.SmallTable), std::end(t_.SmallTable), static_cast<uint16_t>(only));
      if (symbols == kPositionSymbols) std::fill(t_.PositionFast, t_.PositionFast + (1 << kSmallTableBits), only);
      return;
    }
    int i = 0;
    while (i < n) {
      Ensure(16);
      int len = static_cast<int>(Peek(3));
      if (len == 7) {
        uint64_t mask = uint64_t{1} << (63 - 3);
        while (bits_ & mask) {
          mask >>= 1;
          CheckTable(++len <= kMaxCodeLength);
        }
      }
      Consume(len < 7 ? 3 : len - 3);
      // A count may name more lengths than the code has symbols; the extra ones take no part.
      if (i < symbols) t_.SmallLengths[i] = static_cast<uint8_t>(len);
      ++i;
      if (i == zeroRunIndex) {
        for (unsigned zeros = GetBits(2); zeros > 0; --zeros, ++i)
          if (i < symbols) t_.SmallLengths[i] = 0;
      }
    }
    for (; i < symbols; ++i) t_.SmallLengths[i] = 0;
    MakeDecodeTable(symbols, t_.SmallLengths, kSmallTableBits, t_.SmallTable, t_.TreeLeft, t_.TreeRight);
    if (symbols == kPositionSymbols)
      MakeFastTable(symbols, t_.SmallLengths, kSmallTableBits, t_.PositionFast, kPositionFastSize);
  }

  void ReadCharLengths() {
    const int n = static_cast<int>(GetBits(kCharCountBits));
    if (n == 0) {
      const unsigned only = GetBits(kCharCountBits);
      CheckTable(only < static_cast<unsigned>(kCharSymbols));
      std::memset(t_.CharLengths, 0, sizeof t_.CharLengths);
      std::fill(std::begin(t_.CharTable), std::end(t_.CharTable), static_cast<uint16_t>(only));
      std::fill(t_.CharFast, t_.CharFast + (1 << kCharTableBits), only);
      return;
    }
    CheckTable(n <= kCharSymbols);
    int i = 0;
    while (i < n) {
      Ensure(32);
      unsigned t = t_.SmallTable[Peek(kSmallTableBits)];
      if (t >= static_cast<unsigned>(kLengthTableSymbols)) t = WalkTree(t, kLengthTableSymbols, kSmallTableBits);
      Consume(t_.SmallLengths[t]);
      if (t > 2) {
        t_.CharLengths[i++] = static_cast<uint8_t>(t - 2);
        continue;
      }
      const int run = t == 0 ? 1 : t == 1 ? static_cast<int>(GetBits(4)) + 3 : static_cast<int>(GetBits(9)) + 20;
      CheckTable(i + run <= kCharSymbols);
      std::memset(t_.CharLengths + i, 0, static_cast<size_t>(run));
      i += run;
    }
    std::memset(t_.CharLengths + i, 0, static_cast<size_t>(kCharSymbols - i));
    MakeDecodeTable(kCharSymbols, t_.CharLengths, kCharTableBits, t_.CharTable, t_.TreeLeft, t_.TreeRight);
    MakeFastTable(kCharSymbols, t_.CharLengths, kCharTableBits, t_.CharFast, kCharFastSize);
  }

  // --- items ----------------------------------------------------------------
  // The next symbol of the code whose fast table is given, with every check
  // of the bit reader.
  unsigned DecodeItem(const uint32_t* table, int tableBits) {
    uint32_t entry = table[Peek(tableBits)];
    if (entry & kSubTable) {
      const int width = static_cast<int>((entry >> 16) & 0xFF);
      entry = table[(entry & 0xFFFF) + static_cast<uint32_t>((bits_ << tableBits) >> (64 - width))];
    }
    Consume(static_cast<int>(entry >> 16));
    return entry & 0xFFFF;
  }

  unsigned DecodePosition() {
    const unsigned j = DecodeItem(t_.PositionFast, kSmallTableBits);
    if (j <= 1) return j;
    const unsigned extra = Peek(static_cast<int>(j) - 1);
    Consume(static_cast<int>(j) - 1);
    return (1u << (j - 1)) + extra;
  }

  TPackerState& state_;
  DecoderTables& t_;
  uint64_t bits_ = 0;  // next bits of the stream, the next one on top
  int count_ = 0;      // valid bits in bits_
  int padBits_ = 0;    // of those, zero bits from past the end of the body
  uint16_t blockRemaining_ = 0;
  // The key bytes as they meet eight input bytes that start at key index
  // 0 to 3, the first byte on top.
  uint64_t cipherWords_[4] = {};
};

template <class Trace>
void Decode(TPackerState& state, int32_t size, Trace&& trace) {
  if (size <= 0) return;  // reads nothing, not even the first bits
  const auto tables = std::make_unique<DecoderTables>();
  Decoder(state, *tables).Run(size, trace);
}

}  // namespace

void DecodeLH5(TPackerState& state, int32_t size) {
  Decode(state, size, [](unsigned, unsigned) {});
}

void DecodeLH5Traced(TPackerState& state, int32_t size, const TLh5ItemTrace& trace) {
  Decode(state, size, [&trace](unsigned c, unsigned p) { trace(c, p); });
}

}  // namespace vx
