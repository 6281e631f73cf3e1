// SPDX-License-Identifier: MIT
// embedded_english_phrases.cpp - the packed English word rules and word-pair
// model in the program's read-only data, loaded when first asked for.
#include "phrases/embedded_english_phrases.h"

#include "dictionary/dictionary_store.h"
#include "dictionary/embedded_file.h"
#include "platform/string_list.h"

VX_EMBED_FILE(vx_packed_word_pairs, VORLANDIX_PACKED_WORD_PAIRS);

namespace vx {

std::span<const unsigned char> PackedWordPairModel() {
  return {vx_packed_word_pairs_begin, vx_packed_word_pairs_end};
}

// Each part is read in its own try, so damaged word rules still leave the model loaded, and a
// damaged model still leaves the rules. Each failure's message is added to fault, and the second
// is joined after "; " only when the first also failed.
LoadedEnglishPhrases LoadEnglishPhrases(std::span<const unsigned char> packedWords,
                                        std::span<const unsigned char> packedModel) {
  LoadedEnglishPhrases loaded;
  try {
    TStringList lines;
    UnpackWordList(packedWords, lines);
    loaded.words = std::make_unique<EnglishPhraseWords>(lines);
  } catch (const Exception& e) {
    loaded.fault = "The English word rules are damaged: " + e.Message();
  }
  try {
    loaded.model = std::make_unique<WordPairModel>(WordPairModel::Unpack(packedModel));
  } catch (const Exception& e) {
    // The model's message is kept as the loader gave it, without the prefix the word rules get.
    if (!loaded.fault.empty()) loaded.fault += "; ";
    loaded.fault += e.Message();
  }
  return loaded;
}

const LoadedEnglishPhrases& EmbeddedEnglishPhrases() {
  // This function-local static is built once, on the first call; C++ makes that first build
  // thread-safe, and every later call returns the same object.
  static const LoadedEnglishPhrases loaded =
      LoadEnglishPhrases(PackedEnglishPhraseWords(), PackedWordPairModel());
  return loaded;
}

}  // namespace vx
