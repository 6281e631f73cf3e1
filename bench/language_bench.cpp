// SPDX-License-Identifier: MIT
// language_bench.cpp - the largest installed dictionary (Polish, 1.2 million
// entries) beside the embedded English one, in one run: loading it, the
// search of a number, the dictionary window's length filter, and the best
// spellings of numbers. Arg 0 is English, arg 1 Polish; compare the two rows
// of each benchmark. The peak_rss_mb counter is the process's peak resident
// memory after the Polish dictionary and its indexes are made.
//
// Run it from the build tree (bin/language_bench), where the packed
// dictionaries lie beside the programs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_filter.h"
#include "dictionary/language_dictionaries.h"
#include "keypad/number_search.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"

namespace {

const char* const kCodes[] = {"en", "pl"};

void Load(int which, vx::TStringList& entries) { vx::LoadLanguageDictionary(kCodes[which], entries); }

const vx::TStringList& Entries(int which) {
  static vx::TStringList lists[2];
  static bool loaded[2] = {};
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
  // beside it, Polish alone.
  static const vx::PhraseIndex en(Entries(0), vx::EmbeddedWordFrequencies());
  static const vx::PhraseIndex pl(
      vx::PhraseVocabulary(Entries(1), vx::EmbeddedWordFrequencies(), vx::FrequentWords::kLeaveOut));
  return which == 0 ? en : pl;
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
  state.counters["entries"] = Entries(which).Count() - 1;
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

// The search command's whole work for one number: dictionary lines and the
// pronounceable letter combinations.
void BM_SearchNumbers(benchmark::State& state) {
  const vx::DictionaryIndex& index = SearchIndex(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    size_t lines = 0;
    for (const std::string& number : Numbers())
      vx::SearchNumber(index, number.substr(0, 7), [&](const vx::AnsiString&) { ++lines; });
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Numbers().size()));
}
BENCHMARK(BM_SearchNumbers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The dictionary window's length filter: words of 4 and of 7 letters.
void BM_FilterLengths(benchmark::State& state) {
  const vx::TStringList& entries = Entries(static_cast<int>(state.range(0)));
  vx::WordLengths lengths{};
  lengths[4] = lengths[7] = true;
  for (auto _ : state) {
    vx::TStringList filtered;
    vx::FilterEntries(entries, lengths, filtered);
    benchmark::DoNotOptimize(filtered.Count());
  }
}
BENCHMARK(BM_FilterLengths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Best20Spellings(benchmark::State& state) {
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
BENCHMARK(BM_Best20Spellings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
