// SPDX-License-Identifier: MIT
// written_number_fuzzer.cpp - arbitrary bytes as a written number and as a
// pattern (see written_number_inputs.h for what must hold).
#include <cstdint>
#include <cstdlib>

#include "fuzz/written_number_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::DialOnce(data, size)) std::abort();
  return 0;
}
