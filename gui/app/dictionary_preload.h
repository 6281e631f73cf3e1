// SPDX-License-Identifier: MIT
// dictionary_preload.h - a dictionary unpacked and indexed off the window's
// thread: the embedded one (or the chosen language's) while the windows are
// being made at start-up, and the one chosen in Tools > Language later.
//
// Unpacking, sorting and indexing the word list is most of the work of
// start-up, and none of it needs a window. main() starts a preload as soon as
// the application object is made; a background task (background_task.h)
// reads at once which language to start with. When the main window is first
// shown it asks for the dictionary: the window comes up without it
// (LoadWhenReady), the lexicon taking the keys of the language to come,
// while a second task unpacks on a second core, and the entries are handed
// over on the window's thread as soon as they are ready. The work thus
// takes no core from Qt's start or the making of the windows, and a large
// language (a million entries, most of a second) never holds the window
// back. Load hands over at once, waiting for the work. What the load raised
// is raised by the hand-over, so a damaged dictionary is reported exactly as
// before. Once the entries are handed over, a third task loads the phrase
// speller's word counts, so nothing before the hand-over waits for them or
// shares a core with them.
//
// The choice of the language to start with is thus no work of the window's
// thread; for another language than English the preload loads that
// language's file in the embedded dictionary's place; a file that is
// missing, unreadable or damaged leaves the English dictionary in its place
// and the failure said (LoadedDictionary::failure), never half a list.
#pragma once

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "dictionary/language_dictionaries.h"
#include "gui/platform/background_task.h"
#include "lexicon/lexicon.h"

namespace vx {

// A dictionary made ready for the lexicon (lexicon.h's PreparedDictionary:
// its entries, sorted, header first, and their indexes), with its language.
struct LoadedDictionary {
  std::string code = "en";  // the language of the entries
  std::string failure;  // why the language asked for could not be loaded (naming its file); "" when it was
  PreparedDictionary dictionary;
};

// The work of a switch, for any thread: the dictionary of language and its
// search index (and with withPhrases, its phrase index, spelling as
// AdoptDictionary says); when its file fails, the embedded English one,
// with the failure in LoadedDictionary::failure. Raises only what loading
// the embedded dictionary raises.
std::unique_ptr<LoadedDictionary> LoadDictionaryWithIndex(const LanguageDictionary& language,
                                                          bool withPhrases = false);

// Hands loaded's entries and index to dictionary, whose phrase speller then
// spells as the tool does with that dictionary: English with the often-said
// words of the counts beside it, another language with its own words alone.
void AdoptDictionary(Lexicon& dictionary, LoadedDictionary& loaded);

class DictionaryPreload {
 public:
  // Starts the task that reads the choice of language; once asked (Load,
  // LoadWhenReady), another unpacks packed, which must outlive the preload;
  // or, when chooseLanguage (called off the window's thread) answers a
  // language with a file, loads that file in packed's place.
  explicit DictionaryPreload(std::span<const unsigned char> packed,
                             std::function<LanguageDictionary()> chooseLanguage = {});
  ~DictionaryPreload();
  DictionaryPreload(const DictionaryPreload&) = delete;
  DictionaryPreload& operator=(const DictionaryPreload&) = delete;

  // True when this preload unpacks exactly these bytes (or loads its
  // language in their place) and has not yet handed them over.
  bool Holds(std::span<const unsigned char> packed) const;
  // The code of the language the preload loads (English when its file
  // fails, which the hand-over tells). Waits only for the choice, which
  // is made first.
  std::string Language() const;

  // Does what dictionary.Load(packed) does, with the work done off the
  // window's thread (waiting for it): the entries, sorted, header first,
  // and their search index; the load's exception raised, the entries then
  // untouched. Once only. Then calls Loaded with what was loaded (nullptr
  // when the load raised, which is raised after).
  void Load(Lexicon& dictionary);
  // Load without waiting: the lexicon begins loading with the keys of
  // Language() at once, and Load runs on context's thread, through its
  // event loop, when the work is done (an exception leaving it is reported
  // as a handler's is). Nothing runs once context is gone.
  void LoadWhenReady(Lexicon& dictionary, QObject& context);
  std::function<void(const LoadedDictionary* loaded)> Loaded;

 private:
  // Starts the work, once: from the first showing on, so that it takes no
  // core from Qt's start and the making of the windows.
  void Ask();
  // The choice of language, waited for.
  const LanguageDictionary& Chosen() const;
  // The work is done: handed over to LoadWhenReady's lexicon, if asked.
  void Ready();

  std::span<const unsigned char> packed_;
  bool holds_ = true;  // until Load
  // The language to start with, chosen first (on the choice's task).
  mutable BackgroundTask<LanguageDictionary> choice_;
  mutable std::optional<LanguageDictionary> language_;
  // Unpacking and indexing, begun by Ask.
  BackgroundTask<std::unique_ptr<LoadedDictionary>> work_;
  bool asked_ = false;
  std::unique_ptr<LoadedDictionary> loaded_;
  std::exception_ptr failure_;
  // Whom LoadWhenReady hands the entries to, while it is there.
  QPointer<QObject> context_;
  Lexicon* waiting_ = nullptr;
  // After the entries, the English phrase speller's word counts.
  BackgroundTask<bool> counts_;
};

}  // namespace vx
