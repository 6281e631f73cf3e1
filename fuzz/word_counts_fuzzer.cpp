// SPDX-License-Identifier: MIT
// word_counts_fuzzer.cpp - arbitrary bytes as a language's word counts file
// (see word_counts_inputs.h for what must hold).
#include <cstdint>
#include <cstdlib>

#include "fuzz/word_counts_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::ReadCountsOnce(data, size)) std::abort();
  return 0;
}
