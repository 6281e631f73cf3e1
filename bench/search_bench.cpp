// SPDX-License-Identifier: MIT
// search_bench.cpp - the dictionary pass of a search over 100,000 entries:
// the index of keypad codes against computing every entry's code anew.
//
// The word list is made up deterministically (random words of 2 to 10
// letters, some accented). main checks that both forms give the same lines
// before anything is timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "keypad/number_search.h"
#include "platform/string_list.h"
#include "tests/support/reference_search.h"

namespace {

constexpr size_t kEntries = 100000;
const char* const kNumbers[] = {"2255378423", "4357201968", "7777777777"};

const vx::TStringList& Dictionary() {
  static const vx::TStringList entries = [] {
    // Plain letters weighted towards the common ones, plus č, á, é, ô.
    const std::string letters = "aaabcdeeefghiijklmnooprsstuuvwyz\xE8\xE1\xE9\xF4";
    std::mt19937 random(100000);
    std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(2, 10);
    std::set<std::string> words;
    while (words.size() < kEntries) {
      std::string word;
      for (int k = length(random); k > 0; --k) word.push_back(letters[letter(random)]);
      words.insert(word);
    }
    std::string text = "Header\n";
    for (const std::string& word : words) text += word + "\n";
    vx::TStringList list;
    vx::SetEntries(list, vx::OrderedEntries(text).List());
    return list;
  }();
  return entries;
}

const vx::DictionaryIndex& Index() {
  static const vx::DictionaryIndex index(Dictionary());
  return index;
}

void BM_IndexedDictionaryLines(benchmark::State& state) {
  const vx::DictionaryIndex& index = Index();
  const std::string number = kNumbers[state.range(0)];
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    index.AddDictionaryLines(number, [&](const vx::AnsiString& line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
  }
  state.SetLabel(number + " lines=" + std::to_string(lines));
}
BENCHMARK(BM_IndexedDictionaryLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ReferenceDictionaryLines(benchmark::State& state) {
  const vx::TStringList& entries = Dictionary();
  const std::string number = kNumbers[state.range(0)];
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    vx::testing::ReferenceDictionaryLines(entries, number, [&](const vx::AnsiString& line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
  }
  state.SetLabel(number + " lines=" + std::to_string(lines));
}
BENCHMARK(BM_ReferenceDictionaryLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The one-time cost, paid once after the dictionary is loaded.
void BM_BuildIndex(benchmark::State& state) {
  const vx::TStringList& entries = Dictionary();
  for (auto _ : state) {
    vx::DictionaryIndex index(entries);
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// A whole search (dictionary lines and generated lines) with the index.
void BM_SearchNumber(benchmark::State& state) {
  const vx::DictionaryIndex& index = Index();
  const std::string number = kNumbers[state.range(0)];
  for (auto _ : state) {
    vx::SearchNumber(index, number,
                     [&](const vx::AnsiString& line) { benchmark::DoNotOptimize(line.data()); });
  }
}
BENCHMARK(BM_SearchNumber)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  std::printf("entries: %d (header included)\n", Dictionary().Count());
  for (const char* number : kNumbers) {
    std::vector<std::string> indexed, plain;
    Index().AddDictionaryLines(number, [&](const vx::AnsiString& line) { indexed.push_back(line); });
    vx::testing::ReferenceDictionaryLines(Dictionary(), number,
                                          [&](const vx::AnsiString& line) { plain.push_back(line); });
    if (indexed != plain) {
      std::fprintf(stderr, "lines differ for %s\n", number);
      return 1;
    }
    std::printf("%s: %zu identical dictionary lines\n", number, indexed.size());
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
