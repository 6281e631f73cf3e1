// SPDX-License-Identifier: MIT
// embedded_dictionary.cpp - the packed dictionary, built from engl2.txt at
// build time and carried in the program's read-only data.
#include "dictionary/dictionary_store.h"

// The assembler pulls the file in as it is: no conversion to a C array, and
// the object is rebuilt whenever the packed file changes.
__asm__(
    ".pushsection .rodata.vorlandix_dictionary, \"a\", @progbits\n"
    ".balign 16\n"
    "vx_packed_dictionary_begin:\n"
    ".incbin \"" VORLANDIX_PACKED_DICTIONARY "\"\n"
    "vx_packed_dictionary_end:\n"
    ".popsection\n");

extern "C" const unsigned char vx_packed_dictionary_begin[];
extern "C" const unsigned char vx_packed_dictionary_end[];

namespace vx {

std::span<const unsigned char> EmbeddedDictionary() {
  return {vx_packed_dictionary_begin, vx_packed_dictionary_end};
}

}  // namespace vx
