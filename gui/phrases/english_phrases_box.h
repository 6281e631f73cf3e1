// SPDX-License-Identifier: MIT
// english_phrases_box.h - English's word rules and word-pair model for the
// windows that spell, loaded on their first spelling.
#pragma once

#include "phrases/phrase_index.h"

class QWidget;

namespace vx {

class Lexicon;

// For the English dictionary, the built-in English word rules and model
// (loaded now, the first time); when a part is damaged, a box over owner
// says so, once a run, and spellings go on without it. Nothing for a
// dictionary of another language, which never needs them.
EnglishPhrases WindowEnglishPhrases(QWidget* owner, const Lexicon& dictionary);

}  // namespace vx
