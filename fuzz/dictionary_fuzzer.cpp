// SPDX-License-Identifier: MIT
// dictionary_fuzzer.cpp - arbitrary bytes as a word list and as a packed
// dictionary (see dictionary_inputs.h for what must hold).
#include <cstdint>
#include <cstdlib>

#include "fuzz/dictionary_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::LoadDictionaryOnce(data, size)) std::abort();
  return 0;
}
