// SPDX-License-Identifier: MIT
// embedded_word_frequencies.h - the word counts built into the program.
//
// phrases/word-frequencies.txt (scripts/make-word-frequencies.sh) is packed
// at build time by the dictionary's own builder and carried in the
// program's data (library vorlandix_word_frequencies_data).
#pragma once

#include <cstddef>
#include <span>

#include "phrases/word_frequencies.h"

namespace vx {

// The packed counts, in the packed dictionary format.
std::span<const unsigned char> PackedWordFrequencies();

// The unpacked counts; loaded on first use (thread-safe), raises the
// loader's errors. The window's start-up loads them on the thread that
// unpacks the dictionary.
const WordFrequencies& EmbeddedWordFrequencies();

}  // namespace vx
