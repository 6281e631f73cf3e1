// SPDX-License-Identifier: MIT
// dictionary_preload.cpp - unpacking a dictionary ahead of its use.
#include "gui/app/dictionary_preload.h"

#include <chrono>
#include <system_error>

#include "dictionary/dictionary_store.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_english_phrases.h"
#include "phrases/embedded_word_frequencies.h"

namespace vx {

namespace {

FrequentWords FrequentWordsOf(const std::string& code) {
  return code == BuiltInLanguage().code ? FrequentWords::kAdd : FrequentWords::kLeaveOut;
}

}  // namespace

std::unique_ptr<LoadedDictionary> LoadDictionaryWithIndex(const LanguageDictionary& language,
                                                          bool withPhrases) {
  auto loaded = std::make_unique<LoadedDictionary>();
  try {
    loaded->dictionary = PrepareLanguageDictionary(language);
    loaded->code = language.code;
  } catch (const DictionaryFileError& e) {
    loaded->failure = e.what();
    loaded->code = BuiltInLanguage().code;
    loaded->dictionary = PrepareDictionary(EmbeddedDictionary());
  }
  if (withPhrases) {
    // English's rules and model load here too, off the windows' thread; a
    // damaged part is said by the window when it spells.
    const FrequentWords frequentWords = FrequentWordsOf(loaded->code);
    PreparePhrases(
        loaded->dictionary, EmbeddedWordFrequencies(), frequentWords,
        frequentWords == FrequentWords::kAdd ? EmbeddedEnglishPhrases().Phrases() : EnglishPhrases{});
  }
  return loaded;
}

void AdoptDictionary(Lexicon& dictionary, LoadedDictionary& loaded) {
  dictionary.SetFrequentWords(FrequentWordsOf(loaded.code));
  dictionary.Adopt(std::move(loaded.dictionary));
}

DictionaryPreload::DictionaryPreload(std::span<const unsigned char> packed,
                                     std::function<LanguageDictionary()> chooseLanguage)
    : packed_(packed) {
  try {
    std::promise<std::unique_ptr<LoadedDictionary>> result;
    work_ = result.get_future();
    thread_ = std::async(std::launch::async,
                         [packed, chooseLanguage = std::move(chooseLanguage), result = std::move(result),
                          handedOver = handedOver_.get_future()]() mutable {
                           try {
                             LanguageDictionary language;
                             try {
                               if (chooseLanguage) language = chooseLanguage();
                             } catch (...) {
                               // No choice to be read: the English start.
                             }
                             std::unique_ptr<LoadedDictionary> loaded;
                             if (language.fileName.empty()) {
                               // The English start, as it has always been.
                               loaded = std::make_unique<LoadedDictionary>();
                               loaded->dictionary = PrepareDictionary(packed);
                             } else {
                               loaded = LoadDictionaryWithIndex(language);
                             }
                             result.set_value(std::move(loaded));
                           } catch (...) {
                             result.set_exception(std::current_exception());
                             return;
                           }
                           // Then, once the first showing has taken the dictionary (so nothing
                           // before it waits or competes), the phrase speller's word counts; a
                           // failure here is the Phrases window's to report, when it loads them
                           // itself.
                           if (!handedOver.get()) return;
                           try {
                             EmbeddedWordFrequencies();
                           } catch (...) {
                           }
                         });
  } catch (const std::system_error&) {
    work_ = {};
    // No thread to be had: the preload holds nothing, and the first showing
    // loads the dictionary itself.
  }
}

// The thread's future waits for it, so a program that ends before its window
// shows still ends cleanly: the thread is told not to go on to the counts.
DictionaryPreload::~DictionaryPreload() {
  try {
    handedOver_.set_value(false);
  } catch (const std::future_error&) {
    // Load told it already.
  }
}

bool DictionaryPreload::Holds(std::span<const unsigned char> packed) const {
  return work_.valid() && packed.data() == packed_.data() && packed.size() == packed_.size();
}

bool DictionaryPreload::Ready() const {
  return work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void DictionaryPreload::Load(Lexicon& dictionary) {
  // get() raises what the load raised, and the future is spent either way.
  const std::unique_ptr<LoadedDictionary> loaded = work_.get();
  AdoptDictionary(dictionary, *loaded);
  handedOver_.set_value(true);
  if (Loaded) Loaded(*loaded);
}

}  // namespace vx
