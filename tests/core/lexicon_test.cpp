// SPDX-License-Identifier: MIT
// Tests of making a dictionary ready off the windows' thread and of the
// dictionary object taking it over.
#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_filter.h"
#include "dictionary/dictionary_store.h"
#include "keypad/number_search.h"
#include "phrases/word_frequencies.h"
#include "platform/string_list.h"
#include "platform/two_threads.h"

namespace vx {
namespace {

// Gathers every line the index hands to its callback for one number, in the order given, so two
// indexes can be compared as plain vectors.
std::vector<std::string> DictionaryLines(const DictionaryIndex& index, const std::string& number) {
  std::vector<std::string> lines;
  index.AddDictionaryLines(number, [&](const AnsiString& line) { lines.push_back(line); });
  return lines;
}

// The reference is built by hand from LoadDictionary, DictionaryIndex and EntriesByLength; the
// Lexicon fed by PrepareDictionary must match it in entries, order, search lines and length
// filter.
TEST(PrepareDictionary, GivesWhatTheLoadAndTheIndexesGive) {
  TStringList entries;
  LoadDictionary(EmbeddedDictionary(), entries);
  const DictionaryIndex index(entries);
  WordLengths lengths{};
  // Only lengths 4 and 7 are switched on, so the filter comparison checks that just the entries of
  // those lengths are picked out, and in the same order.
  lengths[4] = lengths[7] = true;

  Lexicon lexicon;
  lexicon.Adopt(PrepareDictionary(EmbeddedDictionary()));
  EXPECT_EQ(lexicon.Entries().Items(), entries.Items());
  EXPECT_FALSE(lexicon.Entries().Sorted());
  for (const std::string number : {"2255", "43556", "7283", "9675309", "22"})
    EXPECT_EQ(DictionaryLines(lexicon.SearchIndex(), number), DictionaryLines(index, number)) << number;
  EXPECT_EQ(lexicon.ByLength().Filter(lengths), EntriesByLength(entries).Filter(lengths));

  // Prepared without its indexes, it makes them when asked.
  Lexicon onDemand;
  // With kOnDemand the indexes are not built up front, so these checks pass only if SearchIndex
  // and ByLength build them on first use.
  onDemand.Adopt(PrepareDictionary(EmbeddedDictionary(), DictionaryIndexes::kOnDemand));
  EXPECT_EQ(onDemand.Entries().Items(), entries.Items());
  EXPECT_FALSE(onDemand.Entries().Sorted());
  for (const std::string number : {"2255", "9675309"})
    EXPECT_EQ(DictionaryLines(onDemand.SearchIndex(), number), DictionaryLines(index, number)) << number;
  EXPECT_EQ(onDemand.ByLength().Filter(lengths), EntriesByLength(entries).Filter(lengths));
}

TEST(PreparePhrases, TheLexiconSpellsWithTheIndexMadeBeforehand) {
  const WordFrequencies frequencies({{"CALL", 43931}, {"NOW", 163333}});
  PreparedDictionary prepared = PrepareDictionary(EmbeddedDictionary());
  PreparePhrases(prepared, frequencies);
  // The pointer is taken before the move; equality below shows Phrases hands back the adopted
  // index instead of building another for the same frequencies.
  const PhraseIndex* made = prepared.phrases.get();
  Lexicon lexicon;
  lexicon.Adopt(std::move(prepared));
  EXPECT_EQ(&lexicon.Phrases(frequencies), made);
  EXPECT_EQ(lexicon.Phrases(frequencies).WordCount(),
            PhraseIndex(lexicon.Entries(), frequencies).WordCount());
}

// English asked for by its code, as any installed language: its counts are
// the built-in ones, not a counts file.
TEST(PreparePhrases, EnglishByItsCodeSpellsWithTheBuiltInCounts) {
  const WordFrequencies frequencies({{"CALL", 43931}, {"NOW", 163333}});
  // The temporary folder stands in for the dictionaries folder; English must still load, and
  // CountsProblem must stay empty since its counts are built in.
  const std::string folder = std::filesystem::temp_directory_path().string();
  PreparedDictionary prepared = PrepareLanguageDictionary("en", folder);
  PreparePhrases(prepared, frequencies);
  const size_t words = PhraseIndex(*prepared.entries, frequencies).WordCount();
  EXPECT_EQ(prepared.phrases->WordCount(), words);
  Lexicon lexicon;
  // This second preparation skips PreparePhrases, so Phrases builds the index itself and must
  // reach the same word count as the prepared one.
  lexicon.Adopt(PrepareLanguageDictionary("en", folder));
  EXPECT_EQ(lexicon.Phrases(frequencies).WordCount(), words);
  EXPECT_EQ(lexicon.CountsProblem(), "");
}

TEST(Lexicon, ThePhraseIndexIsMadeAgainForOtherExtraWords) {
  const WordFrequencies frequencies({{"CALL", 43931}});
  Lexicon lexicon;
  lexicon.Adopt(PrepareDictionary(EmbeddedDictionary()));
  const size_t plain = lexicon.Phrases(frequencies).WordCount();
  // One extra word adds exactly one word; the call after it, without extras, must give the plain
  // count again.
  EXPECT_EQ(lexicon.Phrases(frequencies, {}, {"VORLANDIX"}).WordCount(), plain + 1);
  EXPECT_EQ(lexicon.Phrases(frequencies).WordCount(), plain);
}

TEST(PrepareDictionary, DamageIsRaisedAndTheLexiconKeepsItsEntries) {
  // XOR with 0x55 flips bits of the middle byte of a copy, so loading these bytes has to fail.
  std::vector<unsigned char> damaged(EmbeddedDictionary().begin(), EmbeddedDictionary().end());
  damaged[damaged.size() / 2] ^= 0x55;
  Lexicon lexicon;
  // The entry set before the failed Load must survive it: a throwing load leaves the old entries
  // in place.
  lexicon.Entries().Add("kept ");
  EXPECT_ANY_THROW(lexicon.Load(damaged));
  EXPECT_EQ(lexicon.Entries().Items(), (std::vector<std::string>{"kept "}));
}

TEST(RunSideBySide, RunsBothAndRaisesWhatEitherRaised) {
  int first = 0;
  int second = 0;
  // The sum is 3 only when both sides ran.
  RunSideBySide([&] { first = 1; }, [&] { second = 2; });
  EXPECT_EQ(first + second, 3);
  EXPECT_THROW(RunSideBySide([] {}, [] { throw std::runtime_error("second"); }), std::runtime_error);
  second = 0;
  EXPECT_THROW(RunSideBySide([] { throw std::logic_error("first"); }, [&] { second = 2; }), std::logic_error);
  EXPECT_EQ(second, 2);  // the other side still ran to its end

  // Each index is bumped once per range it falls in, so a count of 250000 ones proves the ranges
  // RunInHalves hands out cover every index exactly once, with no gap or overlap.
  std::vector<int> covered(250000, 0);
  RunInHalves(covered.size(), [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) ++covered[i];
  });
  EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), 250000);
}

}  // namespace
}  // namespace vx
