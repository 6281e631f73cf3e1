// SPDX-License-Identifier: MIT
// embedded_common_words.cpp - the packed common-word list in the program's
// read-only data, pulled in as the dictionary is.
#include "phrases/embedded_common_words.h"

#include "dictionary/dictionary_store.h"
#include "platform/string_list.h"

__asm__(
    ".pushsection .rodata.vorlandix_common_words, \"a\", @progbits\n"
    ".balign 16\n"
    "vx_packed_common_words_begin:\n"
    ".incbin \"" VORLANDIX_PACKED_COMMON_WORDS "\"\n"
    "vx_packed_common_words_end:\n"
    ".popsection\n");

extern "C" const unsigned char vx_packed_common_words_begin[];
extern "C" const unsigned char vx_packed_common_words_end[];

namespace vx {

std::span<const unsigned char> PackedCommonWords() {
  return {vx_packed_common_words_begin, vx_packed_common_words_end};
}

const CommonWords& EmbeddedCommonWords() {
  static const CommonWords words = [] {
    TStringList entries;
    TStringList loadBuffer;
    LoadDictionary(PackedCommonWords(), entries, loadBuffer);
    return CommonWordsFromEntries(entries);
  }();
  return words;
}

}  // namespace vx
