// SPDX-License-Identifier: MIT
// embedded_english_phrase_words.cpp - the packed English word rules in the
// program's read-only data.
#include <span>

#include "dictionary/embedded_file.h"
#include "phrases/embedded_english_phrases.h"

VX_EMBED_FILE(vx_packed_english_phrase_words, VORLANDIX_PACKED_ENGLISH_PHRASE_WORDS);

namespace vx {

std::span<const unsigned char> PackedEnglishPhraseWords() {
  return {vx_packed_english_phrase_words_begin, vx_packed_english_phrase_words_end};
}

}  // namespace vx
