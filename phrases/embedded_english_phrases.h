// SPDX-License-Identifier: MIT
// embedded_english_phrases.h - the English word rules and word-pair model
// built into the program.
//
// phrases/english-phrase-words.txt and phrases/word-pairs.txt are packed at
// build time by the dictionary's own builder and carried in the program's
// data (libraries vorlandix_english_phrase_words_data and
// vorlandix_word_pairs_data). Nothing loads them until a spelling is asked
// for: the window program's start never does.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "phrases/english_vocabulary.h"
#include "phrases/phrase_index.h"
#include "phrases/word_pair_model.h"

namespace vx {

std::span<const unsigned char> PackedEnglishPhraseWords();
std::span<const unsigned char> PackedWordPairModel();

// English's phrase data as loaded, and why any part of it could not be.
struct LoadedEnglishPhrases {
  std::unique_ptr<EnglishPhraseWords> words;  // null when it could not be read
  std::unique_ptr<WordPairModel> model;       // null when it could not be read
  std::string fault;                          // empty when both were read
  EnglishPhrases Phrases() const { return {words.get(), model.get()}; }
};

// Unpacks both; a damaged one is left out (spellings then score by
// commonness, or keep every word) and said in fault. Never raises but for
// want of memory.
LoadedEnglishPhrases LoadEnglishPhrases(std::span<const unsigned char> packedWords,
                                        std::span<const unsigned char> packedModel);

// The built-in ones, loaded on first use (thread-safe).
const LoadedEnglishPhrases& EmbeddedEnglishPhrases();

}  // namespace vx
