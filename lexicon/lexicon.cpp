// SPDX-License-Identifier: MIT
// lexicon.cpp - the dictionary object and its indexes, made on demand.
#include "lexicon/lexicon.h"

#include <cstddef>
#include <filesystem>
#include <utility>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_filter.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/language_dictionaries.h"
#include "keypad/number_search.h"
#include "phrases/language_word_counts.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/two_threads.h"

namespace vx {

PreparedDictionary::PreparedDictionary() = default;
PreparedDictionary::PreparedDictionary(PreparedDictionary&&) noexcept = default;
PreparedDictionary& PreparedDictionary::operator=(PreparedDictionary&&) noexcept = default;
PreparedDictionary::~PreparedDictionary() = default;

// kOnDemand fills only the entry list and leaves both indexes null for Lexicon's SearchIndex and
// ByLength to build on first use; otherwise two side-by-side tasks read entries through entry, one
// copying the list and building the by-length index, the other the search index, each writing its
// own fields of prepared.
PreparedDictionary PrepareDictionary(const OrderedEntries& entries, const KeypadLayout& layout,
                                     DictionaryIndexes indexes) {
  PreparedDictionary prepared;
  // Only a pointer to layout is kept, and Adopt passes it on to the Lexicon, so layout must
  // outlive both.
  prepared.layout = &layout;
  prepared.entries = std::make_unique<TStringList>();
  if (indexes == DictionaryIndexes::kOnDemand) {
    SetEntries(*prepared.entries, entries.List());
    return prepared;
  }
  std::vector<AnsiString> list;
  const auto entry = [&entries](size_t i) { return entries.Entry(i); };
  RunSideBySide(
      [&] {
        list = entries.List();
        prepared.byLength = std::make_unique<EntriesByLength>(entries.Count(), entry);
      },
      [&] { prepared.searchIndex = std::make_unique<DictionaryIndex>(entries.Count(), entry, layout); });
  SetEntries(*prepared.entries, std::move(list));
  return prepared;
}

PreparedDictionary PrepareDictionary(std::span<const unsigned char> packed, DictionaryIndexes indexes) {
  return PrepareDictionary(OrderedEntries(UnpackedText(packed).AsStringView()), EnglishKeypad(), indexes);
}

PreparedDictionary PrepareLanguageDictionary(const LanguageDictionary& dictionary) {
  PreparedDictionary prepared =
      PrepareDictionary(LoadLanguageEntries(dictionary), KeypadOfLanguage(dictionary.code));
  // Without a file name no counts code is recorded, so CountsOf falls back to the built-in counts;
  // with one, the counts are looked for in the file's folder.
  if (!dictionary.fileName.empty()) {
    prepared.countsCode = dictionary.code;
    prepared.countsFolder = std::filesystem::path(dictionary.fileName).parent_path().string();
  }
  return prepared;
}

PreparedDictionary PrepareLanguageDictionary(std::string_view code, const std::string& folder,
                                             DictionaryIndexes indexes) {
  PreparedDictionary prepared =
      PrepareDictionary(LoadLanguageEntries(code, folder), KeypadOfLanguage(code), indexes);
  prepared.countsCode = std::string(code);
  prepared.countsFolder = folder;
  return prepared;
}

namespace {

bool Same(const EnglishPhrases& a, const EnglishPhrases& b) {
  return a.words == b.words && a.model == b.model;
}

// The counts that weigh a dictionary's spellings: its language's own (read
// once, then kept), or builtIn for English.
const WordFrequencies& CountsOf(const std::string& code, const std::string& folder,
                                const WordFrequencies& builtIn) {
  // English (by name too: "en") has no counts file; its counts are built in.
  const WordFrequencies* own = code.empty() ? nullptr : LanguageCountsOf(code, folder).counts;
  // Phrases compares the address returned here, so a cached phrase index stays current only while
  // each call returns the same object.
  return own != nullptr ? *own : builtIn;
}

}  // namespace

void PreparePhrases(PreparedDictionary& prepared, const WordFrequencies& frequencies,
                    FrequentWords frequentWords, const EnglishPhrases& english) {
  // English phrases count only with kAdd, the same rule Phrases applies, so the settings recorded
  // below match what Phrases compares.
  const EnglishPhrases used = frequentWords == FrequentWords::kAdd ? english : EnglishPhrases{};
  const WordFrequencies& counts = CountsOf(prepared.countsCode, prepared.countsFolder, frequencies);
  prepared.phrases =
      std::make_unique<PhraseIndex>(*prepared.entries, counts, frequentWords, *prepared.layout, used);
  prepared.phraseFrequencies = &counts;
  prepared.phraseFrequentWords = frequentWords;
  prepared.phraseEnglish = used;
}

Lexicon::Lexicon() : entries_(std::make_unique<TStringList>()) {}

Lexicon::~Lexicon() = default;

void Lexicon::Load(std::span<const unsigned char> packed) { Adopt(PrepareDictionary(packed)); }

void Lexicon::Adopt(PreparedDictionary prepared) {
  loading_ = false;
  entries_->SetSorted(false);
  entries_->Clear();
  entries_->AddStrings(prepared.entries->TakeItems());
  layout_ = prepared.layout;
  countsCode_ = std::move(prepared.countsCode);
  countsFolder_ = std::move(prepared.countsFolder);
  searchIndex_ = std::move(prepared.searchIndex);
  // Each index is stamped only after the new entries are in, so the lazy getters take the adopted
  // indexes as current; a null index from kOnDemand is still built by them on first use.
  searchIndexChanges_ = entries_->Changes();
  byLength_ = std::move(prepared.byLength);
  byLengthChanges_ = entries_->Changes();
  // Without prepared phrases the previous phrase index and its stamp stay, and Phrases decides
  // from them whether to rebuild.
  if (prepared.phrases) {
    phraseIndex_ = std::move(prepared.phrases);
    phraseIndexChanges_ = entries_->Changes();
    phraseIndexFrequencies_ = prepared.phraseFrequencies;
    phraseIndexFrequentWords_ = prepared.phraseFrequentWords;
    phraseIndexEnglish_ = prepared.phraseEnglish;
    phraseIndexExtraWords_.clear();
  }
}

// Only the flag and the layout change here; the entries and indexes stay as they were until Adopt.
void Lexicon::BeginLoading(const KeypadLayout& layout) {
  loading_ = true;
  layout_ = &layout;
}

const DictionaryIndex& Lexicon::SearchIndex() {
  // Rebuilt when absent or when the entries changed since the stamp; reassigning the pointer
  // destroys the previous index, so a reference from an earlier call is valid only until then.
  if (!searchIndex_ || searchIndexChanges_ != entries_->Changes()) {
    searchIndex_ = std::make_unique<DictionaryIndex>(*entries_, *layout_);
    searchIndexChanges_ = entries_->Changes();
  }
  return *searchIndex_;
}

const EntriesByLength& Lexicon::ByLength() {
  if (!byLength_ || byLengthChanges_ != entries_->Changes()) {
    byLength_ = std::make_unique<EntriesByLength>(*entries_);
    byLengthChanges_ = entries_->Changes();
  }
  return *byLength_;
}

std::string Lexicon::CountsProblem() const {
  // An empty counts code means built-in counts and no counts file, so there is no problem to
  // report.
  return countsCode_.empty() ? std::string() : LanguageCountsOf(countsCode_, countsFolder_).problem;
}

const PhraseIndex& Lexicon::Phrases(const WordFrequencies& builtIn, const EnglishPhrases& english,
                                    const std::vector<std::string>& extraWords) {
  const WordFrequencies& frequencies = CountsOf(countsCode_, countsFolder_, builtIn);
  const EnglishPhrases used = frequentWords_ == FrequentWords::kAdd ? english : EnglishPhrases{};
  // A change of entries, counts object (by address), frequent-words setting, layout, used English
  // phrases or extra words rebuilds the index; two calls with the same arguments return the same
  // one.
  if (!phraseIndex_ || phraseIndexChanges_ != entries_->Changes() ||
      phraseIndexFrequencies_ != &frequencies || phraseIndexFrequentWords_ != frequentWords_ ||
      &phraseIndex_->Layout() != layout_ || !Same(phraseIndexEnglish_, used) ||
      phraseIndexExtraWords_ != extraWords) {
    phraseIndex_ =
        std::make_unique<PhraseIndex>(*entries_, frequencies, frequentWords_, *layout_, used, extraWords);
    phraseIndexChanges_ = entries_->Changes();
    phraseIndexFrequencies_ = &frequencies;
    phraseIndexFrequentWords_ = frequentWords_;
    phraseIndexEnglish_ = used;
    phraseIndexExtraWords_ = extraWords;
  }
  return *phraseIndex_;
}

}  // namespace vx
