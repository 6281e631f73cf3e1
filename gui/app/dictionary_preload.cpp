// SPDX-License-Identifier: MIT
// dictionary_preload.cpp - unpacking the dictionary ahead of its first use.
#include "gui/app/dictionary_preload.h"

#include <system_error>

#include "dictionary/dictionary_store.h"
#include "keypad/number_search.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"

namespace vx {

struct DictionaryPreload::Loaded {
  TStringList entries;
  std::unique_ptr<DictionaryIndex> index;
};

DictionaryPreload::DictionaryPreload(std::span<const unsigned char> packed) : packed_(packed) {
  try {
    work_ = std::async(std::launch::async, [packed] {
      auto loaded = std::make_unique<Loaded>();
      TStringList loadBuffer;
      LoadDictionary(packed, loaded->entries, loadBuffer);
      loaded->index = std::make_unique<DictionaryIndex>(loaded->entries);
      return loaded;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the preload holds nothing, and the first showing
    // loads the dictionary itself.
  }
}

// The future waits for the thread, so a program that ends before its window
// shows still ends cleanly.
DictionaryPreload::~DictionaryPreload() = default;

bool DictionaryPreload::Holds(std::span<const unsigned char> packed) const {
  return work_.valid() && packed.data() == packed_.data() && packed.size() == packed_.size();
}

void DictionaryPreload::Load(Lexicon& dictionary) {
  // get() raises what the load raised, and the future is spent either way.
  const std::unique_ptr<Loaded> loaded = work_.get();
  dictionary.Adopt(loaded->entries, std::move(loaded->index));
}

}  // namespace vx
