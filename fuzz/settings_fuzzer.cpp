// SPDX-License-Identifier: MIT
// settings_fuzzer.cpp - arbitrary bytes as the window program's settings
// file (see settings_inputs.h for what must hold).
#include <cstdlib>

#include "fuzz/settings_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vx::fuzz::ReadSettingsOnce(data, size)) std::abort();
  return 0;
}
