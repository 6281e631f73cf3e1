// SPDX-License-Identifier: MIT
// english_phrases_box.cpp - loading English's phrase data for a window.
#include "gui/phrases/english_phrases_box.h"

#include <QCoreApplication>

#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_english_phrases.h"

namespace vx {

// Returns empty phrases unless the dictionary adds frequent words; otherwise it hands back the
// embedded phrases even when their loading reported a fault.
EnglishPhrases WindowEnglishPhrases(QWidget* owner, const Lexicon& dictionary) {
  if (dictionary.PhraseFrequentWords() != FrequentWords::kAdd) return {};
  const LoadedEnglishPhrases& loaded = EmbeddedEnglishPhrases();
  // A function-level static, shared by every window: the fault box appears at most once a run,
  // over whichever window spells first.
  static bool told = false;
  if (!loaded.fault.empty() && !told) {
    told = true;
    WindowMessageBox(owner,
                     QCoreApplication::translate("vx::EnglishPhrases",
                                                 "%1\n\nSpellings are scored by the words' commonness alone.")
                         .arg(ToQString(loaded.fault)),
                     QStringLiteral("Vorlandix"));
  }
  return loaded.Phrases();
}

}  // namespace vx
