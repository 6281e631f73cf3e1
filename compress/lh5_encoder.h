// SPDX-License-Identifier: MIT
// lh5_encoder.h - writer of the LH5 bit stream: a parse of the input into
// literals and matches, found by the hash-chain match finder, in front of
// the block writer.
#pragma once

#include "compress/packer_state.h"

namespace vx {

// How the encoder chooses between literals and matches.
enum class Lh5Parse {
  // The longest match at each position (within a bounded search), with a
  // one-step lazy look at the next position: quick.
  Lazy,
  // Near-optimal: each stretch of input is parsed for the fewest bits under
  // the prices of the codes its own items make, several times over. Smaller
  // output, several times the time.
  Best,
};

// Encodes all input of the pass into one LH5 body. An empty input writes
// nothing. WriteOutputByte's EUnableToCompress ends it at once.
void EncodeLH5(TPackerState& state, Lh5Parse parse = Lh5Parse::Lazy);

}  // namespace vx
