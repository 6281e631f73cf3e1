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
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/language_dictionaries.h"
#include "phrases/phrase_index.h"

namespace vx {

class DictionaryIndex;
class EntriesByLength;
class OrderedEntries;
class TStringList;

// A dictionary made ready for the windows: its entries, its search index
// and its entries by length (the dictionary window's). Making one is the
// whole work of loading a dictionary, and none of it needs the windows'
// thread; Lexicon::Adopt then takes it at once.
struct PreparedDictionary {
  PreparedDictionary();
  PreparedDictionary(PreparedDictionary&&) noexcept;
  PreparedDictionary& operator=(PreparedDictionary&&) noexcept;
  ~PreparedDictionary();

  std::unique_ptr<TStringList> entries;
  std::unique_ptr<DictionaryIndex> searchIndex;
  std::unique_ptr<EntriesByLength> byLength;
  // The keys of its language, which its codes were made with.
  const KeypadLayout* layout = &EnglishKeypad();
  // The language whose own word counts weigh its spellings and the folder
  // they lie in; empty for English, whose counts are whatever Phrases is
  // handed. They are read only when a phrase index is first made.
  std::string countsCode;
  std::string countsFolder;
  // Made only by PreparePhrases: for a Phrases window that is to find it
  // ready. It spells with the often-said words of phraseFrequencies, added
  // or left out as phraseFrequentWords says.
  std::unique_ptr<PhraseIndex> phrases;
  const WordFrequencies* phraseFrequencies = nullptr;
  FrequentWords phraseFrequentWords = FrequentWords::kAdd;
  EnglishPhrases phraseEnglish;
};

// Whether a dictionary is prepared with its search index and its entries
// by length (for the windows, which soon need both), or with its entries
// alone, the lexicon that adopts it then making whichever index it is first
// asked for (for a tool's command, which needs one or none).
enum class DictionaryIndexes { kMade, kOnDemand };

// The entry list, the search index and the entries by length of entries,
// made side by side on two threads, with the keys of layout.
PreparedDictionary PrepareDictionary(const OrderedEntries& entries,
                                     const KeypadLayout& layout = EnglishKeypad(),
                                     DictionaryIndexes indexes = DictionaryIndexes::kMade);
// Unpacks a packed dictionary (English's keys) and prepares it; raises what
// LoadDictionary raises.
PreparedDictionary PrepareDictionary(std::span<const unsigned char> packed,
                                     DictionaryIndexes indexes = DictionaryIndexes::kMade);
// Loads an installed dictionary (dictionary/language_dictionaries.h) and
// prepares it with its language's keys; raises what LoadLanguageDictionary
// raises.
PreparedDictionary PrepareLanguageDictionary(const LanguageDictionary& dictionary);
PreparedDictionary PrepareLanguageDictionary(std::string_view code,
                                             const std::string& folder = DictionaryFolder(),
                                             DictionaryIndexes indexes = DictionaryIndexes::kMade);
// Adds the phrase speller's index (the entries and the often-said words of
// frequencies, which must outlive it; a language's own counts instead when
// it has them). For a large dictionary it takes several times the rest of
// the preparing, so it is its own step.
// english: what English adds (with kAdd, the English dictionary's).
void PreparePhrases(PreparedDictionary& prepared, const WordFrequencies& frequencies,
                    FrequentWords frequentWords = FrequentWords::kAdd, const EnglishPhrases& english = {});

class Lexicon {
 public:
  Lexicon();
  ~Lexicon();
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  // The entries (dictionary/dictionary_entries.h), the first at index 0.
  TStringList& Entries() { return *entries_; }
  const TStringList& Entries() const { return *entries_; }
  // The list indexes of the entries of the word lengths the dictionary
  // window shows, in order.
  std::vector<uint32_t>& Filtered() { return filtered_; }

  // Unpacks a packed dictionary into the entries and indexes them for the
  // search. Raises what LoadDictionary raises, the entries then as it left
  // them.
  void Load(std::span<const unsigned char> packed);
  // Takes over a prepared dictionary, with its phrase index when it has one
  // (made as Phrases would make it with this lexicon's FrequentWords). Ends
  // a load begun with BeginLoading.
  void Adopt(PreparedDictionary prepared);

  // A dictionary is being made elsewhere for this lexicon (the start's, on a
  // thread of its own) and will be adopted when ready. Meanwhile the keys
  // are already those of layout, the language to come, and the entries are
  // not to be answered from (at the start there are none): a window with a
  // request waits for the load to end. EndLoading ends it without entries
  // (a load that failed).
  void BeginLoading(const KeypadLayout& layout);
  void EndLoading() { loading_ = false; }
  bool Loading() const { return loading_; }

  // Whether the phrase speller's words are the entries and the often-said
  // words of the counts (kAdd, the default: the English dictionary) or the
  // entries alone (kLeaveOut: a dictionary of another language, whose
  // words the English counts know nothing of).
  void SetFrequentWords(FrequentWords frequentWords) { frequentWords_ = frequentWords; }
  FrequentWords PhraseFrequentWords() const { return frequentWords_; }
  // Why the language's own word counts do not weigh its spellings (a
  // missing or damaged counts file, named with the bad line); "" when they
  // do, and for English. Reads the file the first time.
  std::string CountsProblem() const;

  // The keys of the dictionary's language: English's until another
  // language's dictionary is adopted.
  const KeypadLayout& Layout() const { return *layout_; }

  // The index the search looks numbers up in.
  const DictionaryIndex& SearchIndex();
  // The entries by word length, which the dictionary window lists and
  // searches as the user types.
  const EntriesByLength& ByLength();
  // The index the phrase speller spells with: the entries and the often-said
  // words of frequencies, which weigh them and must outlive the index. For
  // the English dictionary (kAdd) english's rules and model join (they must
  // outlive the index too); another language's index never has them, and is
  // weighed by its own counts instead. extraWords join the words whatever
  // the counts and English's rules say (a tool's words to contain).
  const PhraseIndex& Phrases(const WordFrequencies& frequencies, const EnglishPhrases& english = {},
                             const std::vector<std::string>& extraWords = {});

 private:
  std::vector<uint32_t> filtered_;
  std::unique_ptr<TStringList> entries_;
  const KeypadLayout* layout_ = &EnglishKeypad();
  std::string countsCode_;
  std::string countsFolder_;
  std::unique_ptr<DictionaryIndex> searchIndex_;
  uint64_t searchIndexChanges_ = 0;
  std::unique_ptr<EntriesByLength> byLength_;
  uint64_t byLengthChanges_ = 0;
  std::unique_ptr<PhraseIndex> phraseIndex_;
  uint64_t phraseIndexChanges_ = 0;
  const WordFrequencies* phraseIndexFrequencies_ = nullptr;
  EnglishPhrases phraseIndexEnglish_;
  std::vector<std::string> phraseIndexExtraWords_;
  FrequentWords frequentWords_ = FrequentWords::kAdd;
  FrequentWords phraseIndexFrequentWords_ = FrequentWords::kAdd;
  bool loading_ = false;
};

}  // namespace vx
