// SPDX-License-Identifier: MIT
// dictionary_preload.cpp - unpacking a dictionary ahead of its use.
#include "gui/app/dictionary_preload.h"

#include <QObject>
#include <utility>

#include "dictionary/dictionary_store.h"
#include "gui/platform/qt_application.h"
#include "keypad/keypad_layout.h"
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
  choice_.Start(
      [chooseLanguage = std::move(chooseLanguage)](TaskControl&) {
        try {
          if (chooseLanguage) return chooseLanguage();
        } catch (...) {
          // No choice to be read: the English start.
        }
        return LanguageDictionary();
      },
      [this](LanguageDictionary language) { language_ = std::move(language); },
      [this](std::exception_ptr) { language_ = LanguageDictionary(); });
}

// The tasks wait for their work as they go, so a program that ends before
// its window shows still ends cleanly, and one that ends while the entries
// load waits for them; nothing is handed over.
DictionaryPreload::~DictionaryPreload() = default;

const LanguageDictionary& DictionaryPreload::Chosen() const {
  if (!language_) choice_.Wait();
  return *language_;
}

void DictionaryPreload::Ask() {
  if (asked_) return;
  asked_ = true;
  const LanguageDictionary language = Chosen();
  work_.Start(
      [language, packed = packed_](TaskControl&) {
        if (!language.fileName.empty()) return LoadDictionaryWithIndex(language);
        // The English start, as it has always been.
        auto loaded = std::make_unique<LoadedDictionary>();
        loaded->dictionary = PrepareDictionary(packed);
        return loaded;
      },
      [this](std::unique_ptr<LoadedDictionary> loaded) {
        loaded_ = std::move(loaded);
        Ready();
      },
      [this](std::exception_ptr failure) {
        failure_ = failure;
        Ready();
      });
}

void DictionaryPreload::Ready() {
  // Nothing runs once the context of LoadWhenReady is gone.
  if (waiting_ == nullptr || context_ == nullptr) return;
  Lexicon& dictionary = *std::exchange(waiting_, nullptr);
  RunReportingExceptions([&] { Load(dictionary); });
}

bool DictionaryPreload::Holds(std::span<const unsigned char> packed) const {
  return holds_ && packed.data() == packed_.data() && packed.size() == packed_.size();
}

std::string DictionaryPreload::Language() const {
  const LanguageDictionary& language = Chosen();
  return language.fileName.empty() ? std::string(BuiltInLanguage().code) : language.code;
}

void DictionaryPreload::Load(Lexicon& dictionary) {
  Ask();
  waiting_ = nullptr;
  work_.Wait();
  holds_ = false;
  if (failure_) {
    dictionary.EndLoading();
    if (Loaded) Loaded(nullptr);
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  const std::unique_ptr<LoadedDictionary> loaded = std::move(loaded_);
  AdoptDictionary(dictionary, *loaded);
  if (loaded->code == BuiltInLanguage().code) {
    // Then, once the first showing has taken the dictionary (so nothing
    // before it waits or competes), the English phrase speller's word
    // counts (another language has its own, read with its phrase index); a
    // failure here is the Phrases window's to report, when it loads them
    // itself.
    counts_.Start(
        [](TaskControl&) {
          try {
            EmbeddedWordFrequencies();
          } catch (...) {
          }
          return true;
        },
        [](bool) {}, [](std::exception_ptr) {});
  }
  if (Loaded) Loaded(loaded.get());
}

void DictionaryPreload::LoadWhenReady(Lexicon& dictionary, QObject& context) {
  Ask();
  dictionary.BeginLoading(KeypadOfLanguage(Language()));
  context_ = &context;
  waiting_ = &dictionary;
  // Done meanwhile: handed over as the first showing always did.
  if (!work_.Running()) Ready();
}

}  // namespace vx
