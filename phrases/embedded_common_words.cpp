// SPDX-License-Identifier: MIT
// embedded_common_words.cpp - the packed common-word list in the program's
// read-only data, pulled in as the dictionary is.
#include "phrases/embedded_common_words.h"

#include "dictionary/dictionary_store.h"
#include "dictionary/embedded_file.h"
#include "platform/string_list.h"

VX_EMBED_FILE(vx_packed_common_words, VORLANDIX_PACKED_COMMON_WORDS);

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
