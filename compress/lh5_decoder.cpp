// SPDX-License-Identifier: MIT
// lh5_decoder.cpp - table-driven reader of the LH5 bit stream.
//
// Bits are taken most significant first into a 64-bit reservoir. The fast
// loop tops it up before every item to at least 56 bits, a whole machine
// word at a time and without a branch: eight bytes are loaded, as many whole
// ones as fit are kept, and the bits of a byte that only partly fits are
// ORed in again, unchanged, by the next refill. 56 bits cover the longest
// item, a match of a 16-bit character code, a 16-bit position code and 12
// extra bits, so decoding an item never tests for bits on its way.
//
// Decode tables. Each code has one table built by one builder: 2^b entries
// indexed by the next b bits of the stream (12 for the character code, 8 for
// the length-table and position codes), and behind them second-level tables
// for the codes longer than b, indexed by the bits after the first b. The
// builder only accepts lengths that form a complete code (Kraft sum exactly
// one), which also keeps every entry it writes inside its table. An entry
// tells everything needed to take one item:
//
//   bits 0-4    how many bits the entry takes from the stream
//   bits 24-28  the code length of its first symbol alone
//   bit 31      a link to a second-level table: its place in bits 8-23 and
//               its index width in bits 0-4
//   character code, bit 30 set: a literal byte in bits 8-15, and with bit 29
//     set a second literal in bits 16-23 (two short codes within b bits)
//   character code, bit 30 clear: a match of length bits 8-15 plus 3; with
//     bit 29 set the position code that follows fits the b bits as well, and
//     the entry carries its fields below; bit 5 then marks a match longer
//     than the fast loop copies at once, or from 8 or fewer bytes back
//   position code: class j in bits 20-23, its j - 1 extra bits (or none) in
//     bits 16-19, and bits 0-4 count the code and the extra bits together
//   length-table code: the symbol in bits 8-15
//
// So one lookup gives one item: a literal, two literals, or a match with its
// length and position class, whose extra bits sit right behind the codes.
//
// Two loops share these tables. The fast loop runs while the input buffer
// holds eight more bytes, the output has room for the longest match and the
// size for one more, and the block has two more symbols; it counts ahead
// how many items surely stay within those bounds and then tests nothing
// else per item. Literal or match, the usual item takes no branch: its
// bytes are one copy of 16, from 9 or more bytes back or from the entry's
// literals; only a longer or nearer match, or an entry that does not carry
// its whole item, branches off. An entry that carries its whole item takes
// at most 24 bits, so a second such item follows without a refill. The
// careful loop takes one symbol at a time at the edges (block starts, buffer
// ends, the end of the body) with every check of the bit reader, reading
// only the first symbol of an entry.
//
// Output goes into a linear buffer whose first 8 KiB are the window: a match
// copies from behind the write position without wrapping, and whole chunks
// leave at once. The window starts as spaces, so a match that reaches back
// before the first byte copies spaces.
//
// End of the body: past its last byte the reservoir fills with zero bits so
// that the look-ahead can always peek, but those bits are counted, and using
// one of them raises ETruncatedData. Zero bits would otherwise decode into
// plausible output whose byte sum the checksum cannot tell from nothing. Once
// the last byte is produced, at most the 7 zero bits that complete the
// body's last byte may be left over; anything more raises EExcessData.
//
// Malformed tables (incomplete or over-full codes, counts and single
// symbols outside the code, lengths above 16) raise ELZHBadDecodeTable.
#include "compress/lh5_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compress/lh5_format.h"
#include "compress/packer_errors.h"

namespace vx {

namespace {

using namespace lh5;

inline void CheckTable(bool wellFormed) {
  if (!wellFormed) throw ELZHBadDecodeTable();
}

// --- table entries -----------------------------------------------------------
constexpr uint32_t kSubTable = 1u << 31;
constexpr uint32_t kLiteral = 1u << 30;
constexpr uint32_t kSecond = 1u << 29;  // a second literal, or a match's position code
constexpr uint32_t kTakeMask = 31;
constexpr uint32_t kCarefulCopy = 1u << 5;
constexpr int kFirstLengthShift = 24;
// The length of a symbol's code enters an entry both as bits taken and as
// the first symbol's length; the position code's length only as bits taken.
constexpr uint32_t kCharLengthUnit = 1u | (1u << kFirstLengthShift);
constexpr uint32_t kSmallLengthUnit = 1u;

inline int Take(uint32_t entry) { return static_cast<int>(entry & kTakeMask); }
inline int FirstLength(uint32_t entry) { return static_cast<int>((entry >> kFirstLengthShift) & kTakeMask); }
inline unsigned FirstSymbol(uint32_t entry) {
  return (entry & kLiteral) ? (entry >> 8) & 0xFF : 256 + ((entry >> 8) & 0xFF);
}
// True when a character entry carries its whole item within the first
// table's bits: one or two literals, or a match with its position class.
// Such an entry takes at most 24 bits (12 of codes, 12 extra).
// The longest match the fast loop copies without a branch.
constexpr int kFastCopy = 16;

// Completes a match entry with a position entry (whose code length and
// extra bits it takes as well).
inline uint32_t WithPosition(uint32_t match, uint32_t position) {
  const uint32_t length = ((match >> 8) & 0xFF) + kMinMatch;
  const uint32_t positionClass = (position >> 20) & 15;
  // Class 3 and below: positions 0 to 7, eight or fewer bytes back.
  const uint32_t careful = (length > kFastCopy || positionClass <= 3) ? kCarefulCopy : 0;
  return match + static_cast<uint32_t>(Take(position)) + (position & 0x00FF0000u) + kSecond + careful;
}

inline bool CarriesItem(uint32_t entry) {
  return (entry & kSubTable) == 0 && (entry & (kLiteral | kSecond)) != 0;
}
inline int ExtraBits(uint32_t entry) { return static_cast<int>((entry >> 16) & 15); }
// Of each position class: the value of its first position and the mask of
// its extra bits.
constexpr uint32_t kPositionBase[16] = {0,   1,   2,   4,    8,    16,   32,   64,
                                        128, 256, 512, 1024, 2048, 4096, 8192, 16384};
constexpr uint32_t kExtraMask[16] = {0, 0, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383};
// The position value of a position entry (or a match entry that carries
// one), given the bits the entry takes, its extra bits last.
inline unsigned PositionOf(uint32_t entry, unsigned taken) {
  const unsigned positionClass = (entry >> 20) & 15;
  return ((1u << positionClass) >> 1) | (taken & ((1u << ExtraBits(entry)) - 1));
}

// The entries of each code's symbols, before their code lengths are added.
struct SymbolEntries {
  std::array<uint32_t, kCharSymbols> Char{};
  std::array<uint32_t, kPositionSymbols> Position{};
  std::array<uint32_t, kLengthTableSymbols> LengthTable{};
  constexpr SymbolEntries() {
    for (uint32_t s = 0; s < 256; ++s) Char[s] = kLiteral | (s << 8);
    for (uint32_t s = 256; s < kCharSymbols; ++s) Char[s] = (s - 256) << 8;
    for (uint32_t j = 0; j < kPositionSymbols; ++j) {
      const uint32_t extra = j > 1 ? j - 1 : 0;
      Position[j] = (j << 20) | (extra << 16) | extra;
    }
    for (uint32_t s = 0; s < kLengthTableSymbols; ++s) LengthTable[s] = s << 8;
  }
};
constexpr SymbolEntries kSymbolEntries;

constexpr int kCharTableSize = (1 << kCharTableBits) + 2048;
constexpr int kSmallTableSize = (1 << kSmallTableBits) + 1024;

// Sets n entries (a power of 2) from first on to entry.
inline void FillEntries(uint32_t* first, uint32_t n, uint32_t entry) {
#if defined(__SSE2__)
  if (n >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(entry));
    for (uint32_t i = 0; i < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
    return;
  }
#endif
  for (uint32_t i = 0; i < n; ++i) first[i] = entry;
}

// Builds the table of `symbols` symbols with code lengths `lengths` (0: the
// symbol does not occur): 2^tableBits entries, then the second-level tables,
// within capacity entries. The entry of symbol s is entries[s] plus its code
// length times lengthUnit. Raises ELZHBadDecodeTable unless the lengths form
// a complete code.
void BuildDecodeTable(int symbols, const uint8_t* lengths, const uint32_t* entries, uint32_t lengthUnit,
                      int tableBits, uint32_t* table, int capacity) {
  uint32_t count[kMaxCodeLength + 1] = {};
  for (int s = 0; s < symbols; ++s) count[lengths[s]]++;
  // next[L]: the next code of length L, as a 16-bit left-aligned value.
  uint32_t next[kMaxCodeLength + 2];
  next[1] = 0;
  for (int len = 1; len <= kMaxCodeLength; ++len)
    next[len + 1] = next[len] + (count[len] << (kMaxCodeLength - len));
  // Exactly 2^16: an empty or over-full length list is not a code.
  CheckTable(next[kMaxCodeLength + 1] == (1u << kMaxCodeLength));

  const int b = tableBits;
  const int toSlot = kMaxCodeLength - b;
  const uint32_t firstLongSlot = next[b + 1] >> toSlot;
  const uint32_t slots = 1u << b;
  uint32_t code[kMaxCodeLength + 1];
  std::copy(next, next + kMaxCodeLength + 1, code);

  if (firstLongSlot < slots) {
    // The width of each second-level table is the longest code under its
    // slot less b; the code lengths grow with the codes, so it is the
    // length of the last code in the slot.
    for (uint32_t slot = firstLongSlot; slot < slots; ++slot) table[slot] = 0;
    for (int len = b + 1; len <= kMaxCodeLength; ++len) {
      if (count[len] == 0) continue;
      const uint32_t last = next[len] + ((count[len] - 1) << (kMaxCodeLength - len));
      for (uint32_t slot = next[len] >> toSlot; slot <= last >> toSlot; ++slot)
        table[slot] = static_cast<uint32_t>(len - b);
    }
    uint32_t used = slots;
    for (uint32_t slot = firstLongSlot; slot < slots; ++slot) {
      const uint32_t width = table[slot];
      table[slot] = kSubTable | (used << 8) | width;
      used += 1u << width;
    }
    CheckTable(used <= static_cast<uint32_t>(capacity));
  }

  for (int s = 0; s < symbols; ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    const uint32_t c = code[len];
    code[len] += 1u << (kMaxCodeLength - len);
    const uint32_t entry = entries[s] + static_cast<uint32_t>(len) * lengthUnit;
    uint32_t* first;
    uint32_t n;
    if (len <= b) {
      first = table + (c >> toSlot);
      n = 1u << (b - len);
    } else {
      const uint32_t link = table[c >> toSlot];
      const int width = Take(link);
      first = table + (link >> 8 & 0xFFFF) + ((c >> (toSlot - width)) & ((1u << width) - 1));
      n = 1u << (width - (len - b));
    }
    FillEntries(first, n, entry);
  }
}

// A code sent as a single symbol: every lookup yields it and takes no bits.
void FillSingleSymbol(uint32_t entry, int tableBits, uint32_t* table) {
  FillEntries(table, 1u << tableBits, entry);
}

// Lets one character-table entry carry more: a literal whose code leaves
// room in the table's bits for the next literal's code takes that literal
// too, and a match whose code leaves room for the position code takes the
// position class. Only first-level entries of a code of two or more symbols
// (every code at least one bit long) change.
void JoinCharEntries(uint32_t* charTable, const uint32_t* positionTable) {
  constexpr uint32_t kSlots = 1u << kCharTableBits;
  // A symbol of code length len fills a run of 2^room slots (room = b -
  // len), in which slot i has the bits i << len behind the code. A code of
  // length n <= room that follows it is behind 2^(room - n) slots in a row.
  for (uint32_t slot = 0; slot < kSlots;) {
    const uint32_t entry = charTable[slot];
    if (entry & kSubTable) {
      ++slot;
      continue;
    }
    const int len = Take(entry);
    const int room = kCharTableBits - len;
    const uint32_t n = 1u << room;
    uint32_t* const run = charTable + slot;
    uint32_t i = 0;
    if (entry & kLiteral) {
      while (i < n) {
        // The next entry may already carry two; its first literal is what counts.
        const uint32_t next = charTable[i << len];
        const int nextLength = FirstLength(next);
        if ((next & kSubTable) || nextLength > room) {
          ++i;
          continue;
        }
        const uint32_t span = 1u << (room - nextLength);
        if (next & kLiteral)
          FillEntries(run + i, span,
                      entry + static_cast<uint32_t>(nextLength) + ((next >> 8 & 0xFF) << 16) + kSecond);
        i += span;
      }
    } else {
      while (i < n) {
        const uint32_t position = positionTable[(i << len) >> (kCharTableBits - kSmallTableBits)];
        const int positionLength = Take(position) - ExtraBits(position);
        if ((position & kSubTable) || positionLength > room) {
          ++i;
          continue;
        }
        const uint32_t span = 1u << (room - positionLength);
        FillEntries(run + i, span, WithPosition(entry, position));
        i += span;
      }
    }
    slot += n;
  }
}

// --- output ----------------------------------------------------------------

// The output buffer: the window, then room for a chunk of output and the
// few bytes a copy of 8 or 16 at a time may write past a match's end.
constexpr int kChunkSize = 32768;
constexpr int kCopySlack = 16;

struct DecoderTables {
  uint8_t Output[kWindowSize + kChunkSize + kCopySlack];
  uint32_t CharTable[kCharTableSize];
  uint32_t PositionTable[kSmallTableSize];
  uint32_t LengthTable[kSmallTableSize];
  uint8_t CharLengths[kCharSymbols];
  uint8_t SmallLengths[kLengthTableSymbols];  // length-table code, later the position code
};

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

uint32_t SumOfBytes(const uint8_t* p, size_t n) {
  uint32_t sum = 0;
#if defined(__SSE2__)
  __m128i total = _mm_setzero_si128();
  for (; n >= 16; n -= 16, p += 16)
    total = _mm_add_epi64(
        total, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128()));
  sum = static_cast<uint32_t>(_mm_cvtsi128_si32(total)) +
        static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(total, 8)));
#endif
  for (size_t i = 0; i < n; ++i) sum += p[i];
  return sum;
}

// The trace of an untraced decoding: nothing.
struct NoTrace {
  void operator()(unsigned, unsigned) const {}
};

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
      sum_ += SumOfBytes(bytes, n);
      while (n > 0) {
        if (pos_ == kIoBufferSize) Flush();
        const size_t part = std::min(n, static_cast<size_t>(kIoBufferSize - pos_));
        std::memcpy(buffer_ + pos_, bytes, part);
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
      if (blockRemaining_ >= 2 && remaining >= kMaxMatch) {
        const int64_t room = std::min<int64_t>(remaining, chunkEnd - to) - kMaxMatch;
        uint8_t* const from = to;
        to = state_.CipherInput ? FastItems<true>(to, to + room, trace)
                                : FastItems<false>(to, to + room, trace);
        remaining -= to - from;
        if (remaining == 0) break;
        if (to > chunkEnd - kMaxMatch) continue;
      }
      // One symbol with every check.
      if (blockRemaining_ == 0) StartBlock();
      --blockRemaining_;
      if (count_ < 44) Refill();
      const uint32_t entry = Lookup(t_.CharTable, kCharTableBits);
      Consume(FirstLength(entry));
      const unsigned c = FirstSymbol(entry);
      if (c < 256) {
        trace(c, 0u);
        *to++ = static_cast<uint8_t>(c);
        --remaining;
      } else {
        const uint32_t positionEntry = Lookup(t_.PositionTable, kSmallTableBits);
        const unsigned position = PositionOf(positionEntry, Peek(Take(positionEntry)));
        Consume(Take(positionEntry));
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
  // more bytes, the block has two more symbols and the write position stays
  // at or below last, so that a match of any length fits both the buffer
  // and the size. Returns the new write position.
  //
  // The usual item takes no branch whether it is a literal or a match: one
  // table entry gives the bits to take, the bytes to produce and where from.
  // A match up to 16 bytes long from 9 or more bytes back is two copies of
  // 8 bytes, the second after the first; one or two literals are copied the
  // same way from a word that holds them. Only a match whose position code
  // did not fit in its entry, or a longer or nearer one, branches off.
  template <bool kCipher, class Trace>
  uint8_t* FastItems(uint8_t* to, uint8_t* const last, Trace& trace) {
    const uint8_t* const input = state_.InputBuffer.get();
    const uint8_t* in = input + state_.InputPos;
    const uint8_t* const inLast = input + state_.InputEnd - 8;
    const uint8_t* const inFirst = in;
    uint64_t bits = bits_;
    int count = count_;
    uint32_t blockRemaining = blockRemaining_;
    unsigned keyIndex = state_.KeyIndex;
    const uint32_t* const charTable = t_.CharTable;
    const uint32_t* const positionTable = t_.PositionTable;
    // The literal bytes of an item, as the source of its copy.
    uint64_t literalBytes[kFastCopy / 8] = {};

    // Tops the reservoir up to 56 bits or more.
    const auto refill = [&] {
      uint64_t word = LoadBigEndian64(in);
      if constexpr (kCipher) word ^= cipherWords_[keyIndex];
      bits |= word >> count;
      const int taken = (63 - count) >> 3;
      in += taken;
      if constexpr (kCipher) keyIndex = (keyIndex + static_cast<unsigned>(taken)) & 3;
      count |= 56;
    };
    // The entry of the next item made to carry it whole: a long code's
    // entry from its second-level table; for a match whose position code
    // follows outside the entry's bits, the character code taken and the
    // position carried. Takes at most 44 bits.
    const auto completeEntry = [&](uint32_t entry) {
      if (entry & kSubTable)
        entry = charTable[(entry >> 8 & 0xFFFF) + ((bits << kCharTableBits) >> (64 - Take(entry)))];
      if (!(entry & (kLiteral | kSecond))) {
        bits <<= Take(entry);
        count -= Take(entry);
        uint32_t position = positionTable[bits >> (64 - kSmallTableBits)];
        if (position & kSubTable)
          position =
              positionTable[(position >> 8 & 0xFFFF) + ((bits << kSmallTableBits) >> (64 - Take(position)))];
        entry = WithPosition(entry & 0xFF00u, position);
      }
      return entry;
    };

    // Takes the item of an entry that carries its whole item: one or two
    // literals, or a match with its position class. The choices between the
    // two kinds are masks, not branches; a literal entry's position is
    // meaningless and goes unused.
    const auto takeItem = [&](uint32_t entry) {
      const int take = Take(entry);
      // The bits taken, now the lowest: the position's extra bits last.
      const uint32_t field = static_cast<uint32_t>(std::rotl(bits, take));
      bits <<= take;
      count -= take;
      const uint32_t literal = (entry >> 30) & 1;
      const uintptr_t literalMask = 0 - static_cast<uintptr_t>(literal);
      const uint32_t positionClass = (entry >> 20) & 15;
      const uint32_t position = kPositionBase[positionClass] | (field & kExtraMask[positionClass]);
      const uint32_t matchLength = ((entry >> 8) & 0xFF) + kMinMatch;
      const uint32_t literals = 1 + ((entry >> 29) & literal);  // 1 for a match
      const uint32_t produced = matchLength ^ ((matchLength ^ literals) & static_cast<uint32_t>(literalMask));
      blockRemaining -= literals;
      if constexpr (!std::is_same_v<std::remove_cvref_t<Trace>, NoTrace>) {
        if (literal) {
          trace(entry >> 8 & 0xFF, 0u);
          if (literals == 2) trace(entry >> 16 & 0xFF, 0u);
        } else {
          trace(matchLength + 256 - kMinMatch, position);
        }
      }
      if (entry & kCarefulCopy) [[unlikely]] {
        CopyMatch(to, position + 1, matchLength);
      } else {
        // Eight bytes at a time, each copy after the one before, is right
        // for a source eight or more bytes back.
        const uint64_t literalPair = entry >> 8 & 0xFFFF;  // the first literal in the low byte
        literalBytes[0] =
            std::endian::native == std::endian::little ? literalPair : __builtin_bswap64(literalPair);
        const uintptr_t source = (reinterpret_cast<uintptr_t>(to - position - 1) & ~literalMask) |
                                 (reinterpret_cast<uintptr_t>(literalBytes) & literalMask);
#pragma GCC unroll 4
        for (int i = 0; i < kFastCopy; i += 8) {
          uint64_t eight;
          std::memcpy(&eight, reinterpret_cast<const uint8_t*>(source) + i, 8);
          std::memcpy(to + i, &eight, 8);
        }
      }
      to += produced;
    };

    // Each round refills once and takes one item, and a second one when its
    // entry carries its whole item: the first then took at most 24 bits
    // (or 44 for any other), the second takes at most 24 of the 56.
    for (;;) {
      // Rounds that surely keep within the input, the block and the output.
      if (to + kMaxMatch > last || in > inLast || blockRemaining < 4) break;
      size_t rounds =
          std::min({static_cast<size_t>(inLast - in) / 7, static_cast<size_t>(blockRemaining - 4) / 4,
                    static_cast<size_t>(last - kMaxMatch - to) / (2 * kMaxMatch)}) +
          1;
      do {
        refill();
        uint32_t entry = charTable[bits >> (64 - kCharTableBits)];
        if (!CarriesItem(entry)) [[unlikely]] {
          takeItem(completeEntry(entry));
          continue;
        }
        takeItem(entry);
        entry = charTable[bits >> (64 - kCharTableBits)];
        if (CarriesItem(entry)) takeItem(entry);
      } while (--rounds != 0);
    }
    // One item at a time up to the last room.
    while (to <= last && in <= inLast && blockRemaining >= 2) {
      refill();
      takeItem(completeEntry(charTable[bits >> (64 - kCharTableBits)]));
    }

    bits_ = bits;
    count_ = count;
    blockRemaining_ = static_cast<uint16_t>(blockRemaining);
    state_.InputPos = static_cast<int32_t>(in - input);
    // The byte sum of the input plays no part in expansion; kept for the
    // careful reader's sake.
    state_.InputSum += SumOfBytes(inFirst, static_cast<size_t>(in - inFirst));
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
  // Tops the reservoir up to 56 bits or more (never 64: the fast loop's
  // refill shifts by the count).
  void Refill() {
    while (count_ < 56) {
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

  // The entry for the next code in a table of tableBits first-level bits;
  // the reservoir must hold the longest code.
  uint32_t Lookup(const uint32_t* table, int tableBits) const {
    const uint32_t entry = table[Peek(tableBits)];
    if (!(entry & kSubTable)) return entry;
    return table[(entry >> 8 & 0xFFFF) + static_cast<uint32_t>((bits_ << tableBits) >> (64 - Take(entry)))];
  }

  // --- block header ---------------------------------------------------------
  void StartBlock() {
    blockRemaining_ = static_cast<uint16_t>(GetBits(16));
    const bool singleChar = ReadCharCode();
    ReadSmallLengths(kPositionSymbols, kPositionCountBits, -1, kSymbolEntries.Position.data(),
                     t_.PositionTable);
    if (!singleChar) JoinCharEntries(t_.CharTable, t_.PositionTable);
  }

  void ReadSmallLengths(int symbols, int countBits, int zeroRunIndex, const uint32_t* entries,
                        uint32_t* table) {
    const int n = static_cast<int>(GetBits(countBits));
    if (n == 0) {
      const unsigned only = GetBits(countBits);
      CheckTable(only < static_cast<unsigned>(symbols));
      FillSingleSymbol(entries[only], kSmallTableBits, table);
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
    BuildDecodeTable(symbols, t_.SmallLengths, entries, kSmallLengthUnit, kSmallTableBits, table,
                     kSmallTableSize);
  }

  // Reads the length-table code and through it the character code's
  // lengths, and builds the character table. True when the character code
  // is a single symbol.
  bool ReadCharCode() {
    ReadSmallLengths(kLengthTableSymbols, kLengthTableCountBits, kLengthTableZeroRunIndex,
                     kSymbolEntries.LengthTable.data(), t_.LengthTable);
    const int n = static_cast<int>(GetBits(kCharCountBits));
    if (n == 0) {
      const unsigned only = GetBits(kCharCountBits);
      CheckTable(only < static_cast<unsigned>(kCharSymbols));
      FillSingleSymbol(kSymbolEntries.Char[only], kCharTableBits, t_.CharTable);
      return true;
    }
    CheckTable(n <= kCharSymbols);
    int i = 0;
    while (i < n) {
      Ensure(32);
      const uint32_t entry = Lookup(t_.LengthTable, kSmallTableBits);
      Consume(Take(entry));
      const unsigned t = entry >> 8 & 0xFF;
      if (t > 2) {
        t_.CharLengths[i++] = static_cast<uint8_t>(t - 2);
        continue;
      }
      const int run = t == 0   ? 1
                      : t == 1 ? static_cast<int>(GetBits(4)) + 3
                               : static_cast<int>(GetBits(9)) + 20;
      CheckTable(i + run <= kCharSymbols);
      std::memset(t_.CharLengths + i, 0, static_cast<size_t>(run));
      i += run;
    }
    std::memset(t_.CharLengths + i, 0, static_cast<size_t>(kCharSymbols - i));
    BuildDecodeTable(kCharSymbols, t_.CharLengths, kSymbolEntries.Char.data(), kCharLengthUnit,
                     kCharTableBits, t_.CharTable, kCharTableSize);
    return false;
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
void Decode(TPackerState& state, int32_t size, const Trace& trace) {
  if (size <= 0) return;  // reads nothing, not even the first bits
  const auto tables = std::make_unique<DecoderTables>();
  Decoder(state, *tables).Run(size, trace);
}

}  // namespace

void DecodeLH5(TPackerState& state, int32_t size) { Decode(state, size, NoTrace()); }

void DecodeLH5Traced(TPackerState& state, int32_t size, const TLh5ItemTrace& trace) {
  Decode(state, size, trace);
}

}  // namespace vx
