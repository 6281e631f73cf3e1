// SPDX-License-Identifier: MIT
// number_search.h - the search of a telephone number: dictionary matches,
// then the generated letter combinations.
//
// An entry matches when its keypad code (without surrounding blanks) equals
// the run of the stripped number (the number without its 0s and 1s) that
// starts at offset 0, 1 or 2. Each match gives the line
//   "<number> = <entry>(dictionary)  = <result>"
// where result is the number with the matched digits replaced by the word's
// letters. Entries whose code is empty (a character without a key) are never
// listed: their letters would stand over digits they do not spell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_layout.h"
#include "keypad/word_generator.h"
#include "platform/ansi_string.h"

namespace vx {

class TStringList;

// The number with every "0" and "1" removed.
AnsiString StrippedNumber(std::string_view number);

// One result of a search: a dictionary entry matched at an offset into the
// stripped number, or a letter combination of the generator; either way the
// number spelled with its letters.
struct SearchResult {
  enum class Source : unsigned char { kDictionary, kGenerator };
  Source source = Source::kGenerator;
  int offset = 0;     // where the word starts in the stripped number (dictionary only)
  AnsiString entry;   // the dictionary entry as listed (dictionary only)
  AnsiString result;  // the number with the word's letters over its digits
};

// Receives one result; it is only valid during the call: copy it to keep it.
using ResultSink = std::function<void(const SearchResult& result)>;

// The mark of a line that comes from the dictionary.
inline constexpr std::string_view kDictionaryMark = "(dictionary)";

// The line the results list shows for a result of the search for number:
//   "<number> = <entry>(dictionary)  = <result>"  or  "<number> =  <result>"
// A window in another language gives its own word for the mark.
AnsiString ResultLine(std::string_view number, const SearchResult& result,
                      std::string_view dictionaryMark = kDictionaryMark);
// The same written over line, which keeps its room from one result to the
// next (a search of thousands of lines then allocates none of them).
void WriteResultLine(AnsiString& line, std::string_view number, const SearchResult& result,
                     std::string_view dictionaryMark = kDictionaryMark);

// The number with the word of entry over the digits matched at offset
// (stripped is StrippedNumber(number)).
AnsiString SpelledResult(std::string_view number, std::string_view stripped, std::string_view entry,
                         int offset);

// The dictionary result line of entry matched at offset in the search for
// number (stripped is StrippedNumber(number)).
AnsiString AddDictionaryResult(std::string_view number, std::string_view stripped, std::string_view entry,
                               int offset);

// The keypad code of every entry, computed once and indexed by code, so a
// search looks up the at most 30 runs of the stripped number instead of
// coding every entry anew. The entries never change once loaded; the index
// copies them, so it does not depend on the list's lifetime (build a new
// index should the list ever be refilled).
class DictionaryIndex {
 public:
  // An empty dictionary.
  DictionaryIndex() = default;
  // The entries of dictionaryEntries; an entry's code is that of layout's
  // keys.
  explicit DictionaryIndex(const TStringList& dictionaryEntries,
                           const KeypadLayout& layout = EnglishKeypad());
  // count entries, entry(i) giving entry i.
  DictionaryIndex(size_t count, const std::function<std::string_view(size_t i)>& entry,
                  const KeypadLayout& layout = EnglishKeypad());

  // Hands the dictionary lines of a search for number to sink, in the order
  // of the entries and, for one entry, by offset 0, 1, 2.
  void AddDictionaryLines(std::string_view number, const LineSink& sink) const;
  // The same as results.
  void AddDictionaryResults(std::string_view number, const ResultSink& sink) const;

  // Number of entries.
  size_t EntryCount() const { return entryStarts_.empty() ? 0 : entryStarts_.size() - 1; }

 private:
  std::string_view Entry(size_t i) const;

  // All entries, back to back; entry i is [entryStarts_[i], entryStarts_[i+1]).
  std::string entryText_;
  std::vector<uint32_t> entryStarts_;
  // All non-empty codes, back to back, and per coded entry its code's place;
  // sorted by (code, entry) so that one code's entries form one run in list
  // order.
  std::string codeText_;
  static constexpr size_t kPrefixCharacters = 15;
  static uint64_t SortPrefix(std::string_view code);
  void SortByCode();
  struct CodedEntry {
    uint64_t prefix;  // the first characters, for sorting
    uint32_t codeStart;
    uint32_t codeLength;
    uint32_t entry;
  };
  std::vector<CodedEntry> byCode_;
  // byCode_'s runs by their first four characters: run b is
  // [bucketStarts_[b], bucketStarts_[b + 1]).
  static constexpr size_t kBucketCharacters = 4;
  static constexpr unsigned kBucketShift = 4 * (kPrefixCharacters - kBucketCharacters);
  static constexpr size_t kBuckets = size_t{1} << (4 * kBucketCharacters);
  std::vector<uint32_t> bucketStarts_;
};

// The whole result list of a search: the dictionary matches, then the
// letter combinations of GenerateCombinations. number is the text of the
// number field: empty (no result) or one to ten digits; raises Exception
// for anything else, before any result.
void SearchResults(const DictionaryIndex& index, std::string_view number, const ResultSink& sink);
// The same as lines: each result as ResultLine writes it with the English
// mark (the lines of GenerateWords after the dictionary's).
void SearchNumber(const DictionaryIndex& index, std::string_view number, const LineSink& sink);

}  // namespace vx
