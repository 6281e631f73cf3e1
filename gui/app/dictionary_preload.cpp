// SPDX-License-Identifier: MIT
// dictionary_preload.cpp - unpacking the dictionary ahead of its first use.
#include "gui/app/dictionary_preload.h"

#include <chrono>
#include <system_error>

#include "lexicon/lexicon.h"
#include "phrases/embedded_word_frequencies.h"
#include "platform/string_list.h"

namespace vx {

struct DictionaryPreload::Loaded {
  PreparedDictionary dictionary;
};

DictionaryPreload::DictionaryPreload(std::span<const unsigned char> packed) : packed_(packed) {
  try {
    std::promise<std::unique_ptr<Loaded>> result;
    work_ = result.get_future();
    thread_ = std::async(std::launch::async, [packed, result = std::move(result),
                                              handedOver = handedOver_.get_future()]() mutable {
      try {
        auto loaded = std::make_unique<Loaded>();
        loaded->dictionary = PrepareDictionary(packed);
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
  const std::unique_ptr<Loaded> loaded = work_.get();
  dictionary.Adopt(std::move(loaded->dictionary));
  handedOver_.set_value(true);
}

}  // namespace vx
