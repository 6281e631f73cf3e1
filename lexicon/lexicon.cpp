// SPDX-License-Identifier: MIT
// lexicon.cpp - the dictionary object and its indexes, made on demand.
#include "lexicon/lexicon.h"

#include "dictionary/dictionary_store.h"
#include "keypad/number_search.h"
#include "platform/string_list.h"

namespace vx {

Lexicon::Lexicon() : filtered_(std::make_unique<TStringList>()), entries_(std::make_unique<TStringList>()) {}

Lexicon::~Lexicon() = default;

void Lexicon::Load(std::span<const unsigned char> packed) {
  TStringList loadBuffer;
  LoadDictionary(packed, *entries_, loadBuffer);
  SearchIndex();
}

void Lexicon::Adopt(TStringList& entries, std::unique_ptr<DictionaryIndex> searchIndex) {
  entries_->SetSorted(false);
  entries_->Clear();
  entries_->AddStrings(entries.TakeItems());
  searchIndex_ = std::move(searchIndex);
  searchIndexChanges_ = entries_->Changes();
}

void Lexicon::AdoptPhrases(std::unique_ptr<PhraseIndex> phraseIndex, const WordFrequencies& frequencies) {
  phraseIndex_ = std::move(phraseIndex);
  phraseIndexChanges_ = entries_->Changes();
  phraseIndexFrequencies_ = &frequencies;
  phraseIndexFrequentWords_ = frequentWords_;
}

const DictionaryIndex& Lexicon::SearchIndex() {
  if (!searchIndex_ || searchIndexChanges_ != entries_->Changes()) {
    searchIndex_ = std::make_unique<DictionaryIndex>(*entries_);
    searchIndexChanges_ = entries_->Changes();
  }
  return *searchIndex_;
}

const PhraseIndex& Lexicon::Phrases(const WordFrequencies& frequencies) {
  if (!phraseIndex_ || phraseIndexChanges_ != entries_->Changes() || phraseIndexFrequencies_ != &frequencies ||
      phraseIndexFrequentWords_ != frequentWords_) {
    phraseIndex_ = std::make_unique<PhraseIndex>(PhraseVocabulary(*entries_, frequencies, frequentWords_));
    phraseIndexChanges_ = entries_->Changes();
    phraseIndexFrequencies_ = &frequencies;
    phraseIndexFrequentWords_ = frequentWords_;
  }
  return *phraseIndex_;
}

}  // namespace vx
