// SPDX-License-Identifier: MIT
// embedded_common_words.h - the common-word marks built into the program.
//
// phrases/common-words.txt (Debian's wamerican-small, filtered as the
// dictionary's word list is) is packed at build time by the dictionary's own
// builder and carried in the program's data (library
// vorlandix_common_words_data).
#pragma once

#include <cstddef>
#include <span>

#include "phrases/phrase_index.h"

namespace vx {

// The packed common-word list, in the packed dictionary format.
std::span<const unsigned char> PackedCommonWords();

// The unpacked list; loaded on first use (thread-safe), raises the loader's
// errors.
const CommonWords& EmbeddedCommonWords();

}  // namespace vx
