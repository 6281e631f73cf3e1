// SPDX-License-Identifier: MIT
// phrases_fuzzer.cpp - arbitrary bytes as required words and a number to
// spell (see phrases_inputs.h for what must hold).
#include <cstdint>
#include <cstdlib>

#include "fuzz/phrases_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::SpellOnce(data, size)) std::abort();
  return 0;
}
