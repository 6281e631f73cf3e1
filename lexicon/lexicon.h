// SPDX-License-Identifier: MIT
// lexicon.h - the program's one dictionary object: the entries, the view of
// them the dictionary window lists, and the two indexes made from them (the
// search's and the phrase speller's).
//
// Start-up makes one and hands it by reference to each window that needs
// it. The indexes are made when first asked for and made again whenever the
// entries have changed since (TStringList::Changes tells), so whoever edits
// the entries needs to tell nobody.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "phrases/phrase_index.h"

namespace vx {

class DictionaryIndex;
class TStringList;

class Lexicon {
 public:
  Lexicon();
  ~Lexicon();
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  // The entries, header "Word" first (dictionary/dictionary_entries.h).
  TStringList& Entries() { return *entries_; }
  const TStringList& Entries() const { return *entries_; }
  // The entries of the word lengths the dictionary window shows.
  TStringList& Filtered() { return *filtered_; }

  // Unpacks a packed dictionary into the entries and indexes them for the
  // search. Raises what LoadDictionary raises, the entries then as it left
  // them.
  void Load(std::span<const unsigned char> packed);
  // Takes over entries unpacked elsewhere, with their search index.
  void Adopt(TStringList& entries, std::unique_ptr<DictionaryIndex> searchIndex);
  // Takes over the phrase index of the entries just adopted, made elsewhere
  // as Phrases(frequencies) would make it now.
  void AdoptPhrases(std::unique_ptr<PhraseIndex> phraseIndex, const WordFrequencies& frequencies);

  // Whether the phrase speller's words are the entries and the often-said
  // words of the counts (kAdd, the default: the English dictionary) or the
  // entries alone (kLeaveOut: a dictionary of another language, whose
  // words the English counts know nothing of).
  void SetFrequentWords(FrequentWords frequentWords) { frequentWords_ = frequentWords; }
  FrequentWords PhraseFrequentWords() const { return frequentWords_; }

  // The index the search looks numbers up in.
  const DictionaryIndex& SearchIndex();
  // The index the phrase speller spells with: the entries and the often-said
  // words of frequencies, which weigh them and must outlive the index.
  const PhraseIndex& Phrases(const WordFrequencies& frequencies);

 private:
  std::unique_ptr<TStringList> filtered_;
  std::unique_ptr<TStringList> entries_;
  std::unique_ptr<DictionaryIndex> searchIndex_;
  uint64_t searchIndexChanges_ = 0;
  std::unique_ptr<PhraseIndex> phraseIndex_;
  uint64_t phraseIndexChanges_ = 0;
  const WordFrequencies* phraseIndexFrequencies_ = nullptr;
  FrequentWords frequentWords_ = FrequentWords::kAdd;
  FrequentWords phraseIndexFrequentWords_ = FrequentWords::kAdd;
};

}  // namespace vx
