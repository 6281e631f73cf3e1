// SPDX-License-Identifier: MIT
// dictionary_preload.cpp - unpacking a dictionary ahead of its use.
#include "gui/app/dictionary_preload.h"

#include <QObject>
#include <system_error>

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
  try {
    std::promise<std::string> chosen;
    language_ = chosen.get_future().share();
    std::promise<std::unique_ptr<LoadedDictionary>> result;
    work_ = result.get_future();
    thread_ = std::async(
        std::launch::async, [packed, chooseLanguage = std::move(chooseLanguage), chosen = std::move(chosen),
                             result = std::move(result), done = done_, asked = asked_.get_future(),
                             handedOver = handedOver_.get_future()]() mutable {
          bool english = false;
          try {
            LanguageDictionary language;
            try {
              if (chooseLanguage) language = chooseLanguage();
            } catch (...) {
              // No choice to be read: the English start.
            }
            chosen.set_value(language.fileName.empty() ? std::string(BuiltInLanguage().code) : language.code);
            // The work waits for the first showing, so that it takes no core
            // from Qt's start and the making of the windows; a preload never
            // asked for does none.
            if (!asked.get()) return;
            std::unique_ptr<LoadedDictionary> loaded;
            if (language.fileName.empty()) {
              english = true;
              // The English start, as it has always been.
              loaded = std::make_unique<LoadedDictionary>();
              loaded->dictionary = PrepareDictionary(packed);
            } else {
              loaded = LoadDictionaryWithIndex(language);
              english = loaded->code == BuiltInLanguage().code;
            }
            result.set_value(std::move(loaded));
          } catch (...) {
            result.set_exception(std::current_exception());
          }
          {
            // Told while the lock is held, so that whom to tell cannot go
            // meanwhile.
            const std::lock_guard lock(done->mutex);
            done->done = true;
            if (done->tell) done->tell();
          }
          // Then, once the first showing has taken the dictionary (so nothing
          // before it waits or competes), the English phrase speller's word
          // counts (another language has its own, read with its phrase
          // index); a failure here is the Phrases window's to report, when
          // it loads them itself.
          if (!handedOver.get() || !english) return;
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
    asked_.set_value(false);
  } catch (const std::future_error&) {
    // Asked for already.
  }
  try {
    handedOver_.set_value(false);
  } catch (const std::future_error&) {
    // Load told it already.
  }
}

void DictionaryPreload::Ask() {
  try {
    asked_.set_value(true);
  } catch (const std::future_error&) {
    // Asked for already.
  }
}

bool DictionaryPreload::Holds(std::span<const unsigned char> packed) const {
  return work_.valid() && packed.data() == packed_.data() && packed.size() == packed_.size();
}

std::string DictionaryPreload::Language() const {
  // A thread that failed before choosing (it cannot: the choice's own
  // failure is English) would leave English.
  try {
    return language_.valid() ? language_.get() : std::string(BuiltInLanguage().code);
  } catch (const std::future_error&) {
    return std::string(BuiltInLanguage().code);
  }
}

void DictionaryPreload::Load(Lexicon& dictionary) {
  Ask();
  std::unique_ptr<LoadedDictionary> loaded;
  try {
    // get() raises what the load raised, and the future is spent either way.
    loaded = work_.get();
  } catch (...) {
    dictionary.EndLoading();
    handedOver_.set_value(false);
    if (Loaded) Loaded(nullptr);
    throw;
  }
  AdoptDictionary(dictionary, *loaded);
  handedOver_.set_value(true);
  if (Loaded) Loaded(loaded.get());
}

void DictionaryPreload::LoadWhenReady(Lexicon& dictionary, QObject& context) {
  Ask();
  dictionary.BeginLoading(KeypadOfLanguage(Language()));
  const auto handOver = [this, &dictionary] { RunReportingExceptions([&] { Load(dictionary); }); };
  {
    const std::lock_guard lock(done_->mutex);
    if (!done_->done) {
      done_->tell = [&context, handOver] {
        QMetaObject::invokeMethod(&context, handOver, Qt::QueuedConnection);
      };
      // Before the context's memory goes, and under the same lock as the
      // telling: a call queued before is dropped with the context.
      QObject::connect(&context, &QObject::destroyed, [done = done_] {
        const std::lock_guard lock(done->mutex);
        done->tell = nullptr;
      });
      return;
    }
  }
  // Done meanwhile: handed over as the first showing always did.
  Load(dictionary);
}

}  // namespace vx
