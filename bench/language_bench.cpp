// SPDX-License-Identifier: MIT
// language_bench.cpp - the largest installed dictionary (Polish, 1.2 million
// entries) beside the embedded English one, in one run: loading it, the
// whole work of switching the window to it (file, entries and every index
// the windows need before they show it, on the two threads it uses; its
// time passed is the waiting), the search of a number, the dictionary
// window's length filter and type-ahead, and the best spellings of numbers.
// Arg 0 is English, arg 1 Polish; compare the two rows of each benchmark.
// The switch with the phrase index and the spellings run for every language
// (args 2-7: Slovak, Czech, Hungarian, German, Slovene, Croatian), each
// against English's row.
// The peak_rss_mb counter is the process's peak resident memory after the
// Polish dictionary and its indexes are made; BM_DictionaryMemory's
// resident_added_mb what one dictionary with all its indexes keeps.
//
// Run it from the build tree (bin/language_bench), where the packed
// dictionaries lie beside the programs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_filter.h"
#include "dictionary/language_dictionaries.h"
#include "keypad/keypad_layout.h"
#include "keypad/number_search.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/language_word_counts.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"
#include "tests/support/reference_dictionary_filter.h"

namespace {

const char* const kCodes[] = {"en", "pl", "sk", "cs", "hu", "de", "sl", "hr"};
constexpr int kLanguages = 8;

void Load(int which, vx::TStringList& entries) { vx::LoadLanguageDictionary(kCodes[which], entries); }

const vx::TStringList& Entries(int which) {
  static vx::TStringList lists[kLanguages];
  static bool loaded[kLanguages] = {};
  if (!loaded[which]) {
    Load(which, lists[which]);
    loaded[which] = true;
  }
  return lists[which];
}

const vx::DictionaryIndex& SearchIndex(int which) {
  static const vx::DictionaryIndex en(Entries(0));
  static const vx::DictionaryIndex pl(Entries(1));
  return which == 0 ? en : pl;
}

const vx::PhraseIndex& Phrases(int which) {
  // Each list as the tool spells with it: English with the often-said words
  // beside it, another language alone, weighed by its own counts.
  static std::unique_ptr<vx::PhraseIndex> indexes[kLanguages];
  if (!indexes[which]) {
    const vx::WordFrequencies* counts = vx::LanguageCountsOf(kCodes[which], vx::DictionaryFolder()).counts;
    indexes[which] = std::make_unique<vx::PhraseIndex>(
        Entries(which), counts != nullptr ? *counts : vx::EmbeddedWordFrequencies(),
        which == 0 ? vx::FrequentWords::kAdd : vx::FrequentWords::kLeaveOut,
        vx::KeypadOfLanguage(kCodes[which]));
  }
  return *indexes[which];
}

// 200 random 10-digit numbers on the letter keys, the same every run.
const std::vector<std::string>& Numbers() {
  static const std::vector<std::string> numbers = [] {
    std::mt19937 random(18);
    std::uniform_int_distribution<int> digit(2, 9);
    std::vector<std::string> list;
    for (int n = 0; n < 200; ++n) {
      std::string number;
      for (int k = 0; k < 10; ++k) number.push_back(static_cast<char>('0' + digit(random)));
      list.push_back(number);
    }
    return list;
  }();
  return numbers;
}

void BM_LoadDictionary(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    vx::TStringList entries;
    Load(which, entries);
    benchmark::DoNotOptimize(entries.Count());
  }
  state.counters["entries"] = Entries(which).Count();
}
BENCHMARK(BM_LoadDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadDictionaryAndSearchIndex(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    vx::TStringList entries;
    Load(which, entries);
    const vx::DictionaryIndex index(entries);
    benchmark::DoNotOptimize(index.EntryCount());
  }
}
BENCHMARK(BM_LoadDictionaryAndSearchIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the window's switch to a dictionary does off its thread: the file,
// the entries, the search index and the entries by length, ready for
// Lexicon::Adopt. Time passed, as the user waits for it.
void BM_PrepareDictionary(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    vx::PreparedDictionary prepared = vx::PrepareLanguageDictionary(kCodes[which]);
    benchmark::DoNotOptimize(prepared.entries.get());
  }
}
BENCHMARK(BM_PrepareDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same and the phrase speller's index (PreparePhrases), for a Phrases
// window that is to find it made.
void BM_PrepareDictionaryAndPhrases(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kCodes[which]);
  for (auto _ : state) {
    vx::PreparedDictionary prepared = vx::PrepareLanguageDictionary(kCodes[which]);
    vx::PreparePhrases(prepared, vx::EmbeddedWordFrequencies());
    benchmark::DoNotOptimize(prepared.phrases.get());
  }
}
BENCHMARK(BM_PrepareDictionaryAndPhrases)
    ->DenseRange(0, kLanguages - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Resident memory a dictionary keeps in the window program: the entries,
// the search index, the entries by length, the list of every length and the
// phrase index. Measured once, as the growth of this process's resident set.
double ResidentMb() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_DictionaryMemory(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  vx::EmbeddedWordFrequencies();
  double added = 0;
  for (auto _ : state) {
    const double before = ResidentMb();
    vx::Lexicon lexicon;
    lexicon.Adopt(vx::PrepareLanguageDictionary(kCodes[which]));
    vx::WordLengths every{};
    for (size_t length = 2; length <= 10; ++length) every[length] = true;
    lexicon.Filtered() = lexicon.ByLength().Filter(every);
    benchmark::DoNotOptimize(lexicon.Phrases(vx::EmbeddedWordFrequencies()).WordCount());
    added = ResidentMb() - before;
  }
  state.counters["resident_added_mb"] = added;
}
BENCHMARK(BM_DictionaryMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The search command's whole work for one number: dictionary lines and the
// pronounceable letter combinations.
void BM_SearchNumbers(benchmark::State& state) {
  const vx::DictionaryIndex& index = SearchIndex(static_cast<int>(state.range(0)));
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const std::string& number : Numbers())
      vx::SearchNumber(index, number.substr(0, 7), [&](const vx::AnsiString&) { ++lines; });
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Numbers().size()));
  // A bigger dictionary finds more words in a number: the time per line
  // found says whether the search itself got slower.
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["time_per_line"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchNumbers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const vx::EntriesByLength& ByLength(int which) {
  static const vx::EntriesByLength en(Entries(0));
  static const vx::EntriesByLength pl(Entries(1));
  return which == 0 ? en : pl;
}

// The dictionary window's length filter: words of 4 and of 7 letters, as
// the window lists them (from the entries by length).
void BM_FilterLengths(benchmark::State& state) {
  const vx::EntriesByLength& byLength = ByLength(static_cast<int>(state.range(0)));
  vx::WordLengths lengths{};
  lengths[4] = lengths[7] = true;
  for (auto _ : state) {
    const std::vector<uint32_t> rows = byLength.Filter(lengths);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_FilterLengths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same by walking every entry, as the window did before (the tests'
// reference).
void BM_FilterLengthsByWalk(benchmark::State& state) {
  const vx::TStringList& entries = Entries(static_cast<int>(state.range(0)));
  vx::WordLengths lengths{};
  lengths[4] = lengths[7] = true;
  for (auto _ : state) {
    vx::TStringList filtered;
    vx::testing::FilterEntries(entries, lengths, filtered);
    benchmark::DoNotOptimize(filtered.Count());
  }
}
BENCHMARK(BM_FilterLengthsByWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The type-ahead over the window's first list (lengths 6 to 10): 200 typed
// beginnings of one to three letters, the same every run.
void BM_TypeAhead(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const vx::EntriesByLength& byLength = ByLength(which);
  vx::WordLengths lengths{};
  for (size_t length = 6; length <= 10; ++length) lengths[length] = true;
  const std::vector<uint32_t> rows = byLength.Filter(lengths);
  std::vector<std::string> typed;
  std::mt19937 random(3);
  for (int n = 0; n < 200; ++n) {
    std::string buffer;
    for (int k = 0, letters = 1 + n % 3; k < letters; ++k)
      buffer.push_back(static_cast<char>('a' + random() % 26));
    typed.push_back(buffer);
  }
  for (auto _ : state) {
    long rowsFound = 0;
    for (const std::string& buffer : typed)
      rowsFound += byLength.TypeAheadMatch(Entries(which), lengths, rows, buffer);
    benchmark::DoNotOptimize(rowsFound);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * typed.size()));
}
BENCHMARK(BM_TypeAhead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Best20Spellings(benchmark::State& state) {
  state.SetLabel(kCodes[state.range(0)]);
  vx::PhraseSpeller speller(Phrases(static_cast<int>(state.range(0))));
  std::vector<vx::Spelling> out;
  for (auto _ : state) {
    for (const std::string& number : Numbers()) {
      speller.Spell(number, 20, vx::PhraseSpeller::kNoWordLimit, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Numbers().size()));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Best20Spellings)->DenseRange(0, kLanguages - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
