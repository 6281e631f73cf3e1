// SPDX-License-Identifier: MIT
// embedded_word_frequencies.cpp - the packed word counts in the program's
// read-only data, pulled in as the dictionary is.
#include "phrases/embedded_word_frequencies.h"

#include "dictionary/dictionary_store.h"
#include "dictionary/embedded_file.h"
#include "platform/string_list.h"

VX_EMBED_FILE(vx_packed_word_frequencies, VORLANDIX_PACKED_WORD_FREQUENCIES);

namespace vx {

std::span<const unsigned char> PackedWordFrequencies() {
  return {vx_packed_word_frequencies_begin, vx_packed_word_frequencies_end};
}

const WordFrequencies& EmbeddedWordFrequencies() {
  static const WordFrequencies counts = [] {
    // Read line by line, never searched as entries: no sorting needed.
    TStringList lines;
    UnpackWordList(PackedWordFrequencies(), lines);
    return WordFrequencies(lines);
  }();
  return counts;
}

}  // namespace vx
