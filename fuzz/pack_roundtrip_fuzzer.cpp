// SPDX-License-Identifier: MIT
// pack_roundtrip_fuzzer.cpp - arbitrary bytes packed and expanded again must
// come back unchanged, with either method and with or without a key.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::RoundTripOnce(data, size)) std::abort();
  return 0;
}
