// SPDX-License-Identifier: MIT
// lh5_decoder.h - reader of the LH5 bit stream (LZSS over an 8 KiB window,
// static Huffman codes sent anew with each block).
#pragma once

#include <cstdint>
#include <functional>

#include "compress/packer_state.h"

namespace vx {

// Decodes one LH5 body from the pass's input until size bytes have been
// produced. A body that ends before that raises ETruncatedData, one that goes
// on after it (beyond the zero bits completing its last byte) EExcessData.
// Code tables that are not a complete code, and other malformed tables,
// raise ELZHBadDecodeTable.
void DecodeLH5(TPackerState& state, int32_t size);

// The same, telling each decoded item: a literal byte (symbol < 256, position
// 0) or a match (symbol 256..509 for lengths 3..256, position value 0..8191).
using TLh5ItemTrace = std::function<void(unsigned symbol, unsigned position)>;
void DecodeLH5Traced(TPackerState& state, int32_t size, const TLh5ItemTrace& trace);

}  // namespace vx
