// SPDX-License-Identifier: MIT
// embedded_dictionary.cpp - the packed dictionary, built from engl2.txt at
// build time and carried in the program's read-only data.
#include <span>

#include "dictionary/dictionary_store.h"
#include "dictionary/embedded_file.h"

VX_EMBED_FILE(vx_packed_dictionary, VORLANDIX_PACKED_DICTIONARY);

namespace vx {

std::span<const unsigned char> EmbeddedDictionary() {
  return {vx_packed_dictionary_begin, vx_packed_dictionary_end};
}

}  // namespace vx
