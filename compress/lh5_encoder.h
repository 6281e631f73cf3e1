// SPDX-License-Identifier: MIT
// lh5_encoder.h - writer of the LH5 bit stream: a Patricia-trie match finder
// with a one-step lazy rule in front of the block writer.
#pragma once

#include <cstdint>
#include <vector>

#include "compress/packer_state.h"

namespace vx {

// The match the finder found when it inserted one position: Length 1 when
// not even two bytes match (Distance 0 then), else the length (up to 256,
// not yet cut to the data's end) and the distance back to its source.
struct Lh5Match {
  uint16_t Length;
  uint16_t Distance;
  bool operator==(const Lh5Match&) const = default;
};

// Encodes all input of the pass into one LH5 body. An empty input writes
// nothing. WriteOutputByte's EUnableToCompress ends it at once.
void EncodeLH5(TPackerState& state);
// The same, appending to trace the match found at each position, for tests
// that hold the finder to a reference.
void EncodeLH5(TPackerState& state, std::vector<Lh5Match>* trace);

}  // namespace vx
