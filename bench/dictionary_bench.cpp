// SPDX-License-Identifier: MIT
// dictionary_bench.cpp - loading the embedded dictionary beside the floor it
// is measured against: the same plain text read, split into lines and sorted
// by bytes. The load also expands, unscrambles and sorts case-blind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "keypad/number_search.h"
#include "platform/streams.h"
#include "platform/string_list.h"

namespace vx {
namespace {

// The word list as the loader sees it once unpacked.
const std::string& PlainText() {
  static const std::string text = [] {
    TStringList entries;
    LoadDictionary(EmbeddedDictionary(), entries);
    std::string joined = "Word\r\n";
    for (const AnsiString& entry : entries.Items()) joined += entry.substr(0, entry.size() - 1) + "\r\n";
    return joined;
  }();
  return text;
}

void LoadEmbeddedDictionary(benchmark::State& state) {
  for (auto _ : state) {
    TStringList entries;
    LoadDictionary(EmbeddedDictionary(), entries);
    benchmark::DoNotOptimize(entries.Count());
  }
  state.counters["entries"] = 0;
  TStringList entries;
  LoadDictionary(EmbeddedDictionary(), entries);
  state.counters["entries"] = entries.Count();
  state.counters["packed_bytes"] = static_cast<double>(EmbeddedDictionary().size());
}

// What the main window's first showing does: the load, then the search
// index, so that the first search costs what any later one does.
void LoadEmbeddedDictionaryAndIndex(benchmark::State& state) {
  for (auto _ : state) {
    TStringList entries;
    LoadDictionary(EmbeddedDictionary(), entries);
    const DictionaryIndex index(entries);
    benchmark::DoNotOptimize(index.EntryCount());
  }
}

void ReadSplitAndSortPlainText(benchmark::State& state) {
  const std::string& text = PlainText();
  for (auto _ : state) {
    TBytesStream stream({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
    std::string copy(static_cast<size_t>(stream.Size()), '\0');
    stream.ReadBuffer(copy.data(), stream.Size());
    std::vector<AnsiString> lines = SplitLines(copy);
    std::sort(lines.begin(), lines.end());
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
}

BENCHMARK(ReadSplitAndSortPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEmbeddedDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEmbeddedDictionaryAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx

BENCHMARK_MAIN();
