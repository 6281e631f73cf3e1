// SPDX-License-Identifier: MIT
// expand_fuzzer.cpp - arbitrary bytes into ExpandStream, without and with a
// key, with the component's checks and the strict ones: no crash, no
// out-of-bounds access, no hang, only the packer's errors.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never more output than the body can justify.
  for (const bool strict : {false, true}) {
    if (!vx::fuzz::ExpandOnce(data, size, 0, strict) ||
        !vx::fuzz::ExpandOnce(data, size, vx::fuzz::kFuzzKey, strict))
      __builtin_trap();
  }
  return 0;
}
