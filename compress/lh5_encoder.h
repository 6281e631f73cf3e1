// SPDX-License-Identifier: MIT
// lh5_encoder.h - writer of the LH5 bit stream: a Patricia-trie match finder
// with a one-step lazy rule in front of the block writer.
#pragma once

#include "compress/packer_state.h"

namespace vx {

// Encodes all input of the pass into one LH5 body. An empty input writes
// nothing. WriteOutputByte's EUnableToCompress ends it at once.
void EncodeLH5(TPackerState& state);

}  // namespace vx
