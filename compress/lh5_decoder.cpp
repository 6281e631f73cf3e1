// lh5_decoder.cpp - table-driven reader of the LH5 bit stream.
//
// Bits are taken most significant first into a 64-bit reservoir that holds
// at least 48 bits before each item, enough for the longest character code
// (16 bits) plus the longest position (16-bit code and 12 extra bits), so
// the per-item path has no refill test of its own.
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
// count" means "tree node".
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

struct DecoderTables {
  uint8_t Window[kWindowSize];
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

class Decoder {
 public:
  Decoder(TPackerState& state, DecoderTables& t) : state_(state), t_(t) {}

  template <class Trace>
  void Run(int32_t size, Trace&& trace) {
    Refill();
    std::memset(t_.Window, ' ', sizeof t_.Window);
    // Without a cipher and with a budget that cannot run out (always so when
    // expanding), produced bytes go straight into the output buffer through
    // locals; otherwise through WriteOutputByte.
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
    void Put(uint8_t byte) { WriteOutputByte(state, byte); }
  };

  class DirectOutput {
   public:
    explicit DirectOutput(TPackerState& state)
        : state_(state), buffer_(state.OutputBuffer.get()), pos_(state.OutputPos) {}
    void Put(uint8_t byte) {
      if (pos_ == kIoBufferSize) Flush();
      buffer_[pos_++] = byte;
      sum_ += byte;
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
      FlushOutputBuffer(state_);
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
    uint8_t* const window = t_.Window;
    uint32_t r = 0;
    int64_t produced = 0;
    while (produced < size) {
      if (blockRemaining_ == 0) StartBlock();
      --blockRemaining_;
      if (count_ < 48) Refill();
      const unsigned c = DecodeChar();
      if (c < 256) {
        trace(c, 0u);
        window[r] = static_cast<uint8_t>(c);
        out.Put(static_cast<uint8_t>(c));
        r = (r + 1) & kWindowMask;
        ++produced;
      } else {
        const unsigned position = DecodePosition();
        trace(c, position);
        // No encoder writes a match that runs past the size the header
        // states: such a stream has lost bytes from its size.
        const int64_t length = c - (256 - kMinMatch);
        if (length > size - produced) throw EExcessData();
        produced += length;
        uint32_t from = (r - position - 1) & kWindowMask;
        for (int64_t k = 0; k < length; ++k) {
          const uint8_t byte = window[from];
          window[r] = byte;
          out.Put(byte);
          from = (from + 1) & kWindowMask;
          r = (r + 1) & kWindowMask;
        }
      }
    }
    CheckEndOfBody();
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
  }

  void ReadCharLengths() {
    const int n = static_cast<int>(GetBits(kCharCountBits));
    if (n == 0) {
      const unsigned only = GetBits(kCharCountBits);
      CheckTable(only < static_cast<unsigned>(kCharSymbols));
      std::memset(t_.CharLengths, 0, sizeof t_.CharLengths);
      std::fill(std::begin(t_.CharTable), std::end(t_.CharTable), static_cast<uint16_t>(only));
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
  }

  // --- items ----------------------------------------------------------------
  unsigned DecodeChar() {
    unsigned c = t_.CharTable[Peek(kCharTableBits)];
    if (c >= static_cast<unsigned>(kCharSymbols)) c = WalkTree(c, kCharSymbols, kCharTableBits);
    Consume(t_.CharLengths[c]);
    return c;
  }

  unsigned DecodePosition() {
    unsigned j = t_.SmallTable[Peek(kSmallTableBits)];
    if (j >= static_cast<unsigned>(kPositionSymbols)) j = WalkTree(j, kPositionSymbols, kSmallTableBits);
    Consume(t_.SmallLengths[j]);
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
