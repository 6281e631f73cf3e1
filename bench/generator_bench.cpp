// SPDX-License-Identifier: MIT
// generator_bench.cpp - the pruned word generator against the plain
// enumeration of every combination, on the two heaviest kinds of number.
//
// Before timing, main checks that both give the same lines for each number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/word_generator.h"
#include "tests/support/exhaustive_generator.h"

namespace {

// state.range(0), 0 or 1, indexes into this array.
const char* const kNumbers[] = {"9999999999", "2222222222"};

void BM_GenerateWords(benchmark::State& state) {
  const std::string number = kNumbers[state.range(0)];
  size_t lines = 0;
  for (auto _ : state) {
    // Reset each iteration, so the label reports the line count of a single generation.
    lines = 0;
    vx::GenerateWords(number, [&](const vx::AnsiString& line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
  }
  state.SetLabel(number + " lines=" + std::to_string(lines));
}
// DenseRange(0, 1) registers one row for each number.
BENCHMARK(BM_GenerateWords)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_ExhaustiveGenerateWords(benchmark::State& state) {
  const std::string number = kNumbers[state.range(0)];
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    vx::testing::ExhaustiveGenerateWords(number, [&](const vx::AnsiString& line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
  }
  state.SetLabel(number + " lines=" + std::to_string(lines));
}
BENCHMARK(BM_ExhaustiveGenerateWords)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Takes either generator through the same signature and gathers its lines in the order they are
// emitted.
std::vector<std::string> Collect(void (*generate)(std::string_view, const vx::LineSink&),
                                 const char* number) {
  std::vector<std::string> lines;
  generate(number, [&](const vx::AnsiString& line) { lines.push_back(line); });
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* number : kNumbers) {
    const auto fast = Collect(vx::GenerateWords, number);
    const auto plain = Collect(vx::testing::ExhaustiveGenerateWords, number);
    // The vector comparison is order-sensitive: both generators must give the same lines in the
    // same order.
    if (fast != plain) {
      std::fprintf(stderr, "lines differ for %s\n", number);
      // A mismatch exits before any timing, so no speed is reported for a generator that
      // disagrees.
      return 1;
    }
    std::printf("%s: %zu identical lines\n", number, fast.size());
  }
  benchmark::Initialize(&argc, argv);
  // Unknown command-line flags end the run with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
