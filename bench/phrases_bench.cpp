// SPDX-License-Identifier: MIT
// phrases_bench.cpp - spelling whole numbers with the program's vocabulary
// (the embedded dictionary and the often-said words of the word counts): the
// 20 best spellings of 1,000 random 10-digit numbers, and of 100 random
// numbers of 12 to 15 letter-key digits, by the dynamic program beside the
// plain enumeration, and ranking a block of numbers on one and on two
// threads, with and without words the spellings must contain, and as a
// pattern; then the same with English's word rules and word-pair model (the
// spellings the tool and the windows give for English), by words, digits or
// both, and the model's load; and the digit score alone.
//
// The spell benchmarks report the median time of one number (median_us):
// each number is timed on its own in every pass, and the median is taken
// over the numbers of each number's fastest pass. main checks that both
// forms give the same spellings before anything is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "phrases/digit_score.h"
#include "phrases/embedded_english_phrases.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"
#include "tests/support/reference_phrases.h"

namespace {

constexpr size_t kNumbers = 1000;
constexpr size_t kLongNumbers = 100;
constexpr size_t kLimit = 20;

const vx::TStringList& Entries() {
  static const vx::TStringList entries = [] {
    vx::TStringList list;
    vx::LoadDictionary(vx::EmbeddedDictionary(), list);
    return list;
  }();
  return entries;
}

const std::vector<vx::PhraseWord>& Vocabulary() {
  static const std::vector<vx::PhraseWord> words =
      vx::PhraseVocabulary(Entries(), vx::EmbeddedWordFrequencies(), vx::FrequentWords::kAdd);
  return words;
}

const vx::PhraseIndex& Index() {
  static const vx::PhraseIndex index(Entries(), vx::EmbeddedWordFrequencies(), vx::FrequentWords::kAdd);
  return index;
}

const vx::testing::ReferencePhrases& Reference() {
  static const vx::testing::ReferencePhrases reference(Vocabulary());
  return reference;
}

// English as the tool and the windows spell it: its word rules, and the
// words weighed by the word-pair model.
const std::vector<vx::PhraseWord>& EnglishVocabulary() {
  static const std::vector<vx::PhraseWord> words =
      vx::PhraseVocabulary(Entries(), vx::EmbeddedWordFrequencies(), vx::FrequentWords::kAdd, {},
                           vx::EnglishKeypad(), vx::EmbeddedEnglishPhrases().Phrases());
  return words;
}

const vx::PhraseIndex& EnglishIndex() {
  static const vx::PhraseIndex index(Entries(), vx::EmbeddedWordFrequencies(), vx::FrequentWords::kAdd,
                                     vx::EnglishKeypad(), vx::EmbeddedEnglishPhrases().Phrases());
  return index;
}

const vx::testing::ReferencePhrases& EnglishReference() {
  static const vx::testing::ReferencePhrases reference(EnglishVocabulary(),
                                                       vx::EmbeddedEnglishPhrases().model.get());
  return reference;
}

// Random numbers, the same every run. Set 0: 1,000 of 10 digits, every digit
// uniform over 0-9 (the first 2-9, as a subscriber number starts); set 1:
// 1,000 of 10 digits of the letter keys 2-9 only, where words are thickest
// and the spellings many; set 2: 100 of the letter keys, 25 each of 12, 13,
// 14 and 15 digits, where enumerating every spelling costs most.
const std::vector<std::string>& Numbers(int set) {
  static const std::vector<std::string> sets[3] = {
      [] {
        std::mt19937 random(1000);
        std::vector<std::string> list;
        for (size_t n = 0; n < kNumbers; ++n) {
          std::string number(1, static_cast<char>('2' + random() % 8));
          while (number.size() < 10) number.push_back(static_cast<char>('0' + random() % 10));
          list.push_back(number);
        }
        return list;
      }(),
      [] {
        std::mt19937 random(2000);
        std::vector<std::string> list;
        for (size_t n = 0; n < kNumbers; ++n) {
          std::string number;
          while (number.size() < 10) number.push_back(static_cast<char>('2' + random() % 8));
          list.push_back(number);
        }
        return list;
      }(),
      [] {
        std::mt19937 random(3000);
        std::vector<std::string> list;
        for (size_t n = 0; n < kLongNumbers; ++n) {
          std::string number;
          while (number.size() < 12 + n % 4) number.push_back(static_cast<char>('2' + random() % 8));
          list.push_back(number);
        }
        return list;
      }()};
  return sets[set];
}

template <typename SpellOne>
void TimeEachNumber(benchmark::State& state, SpellOne spellOne) {
  const std::vector<std::string>& numbers = Numbers(static_cast<int>(state.range(0)));
  std::vector<double> fastest(numbers.size(), 1e300);
  for (auto _ : state) {
    for (size_t n = 0; n < numbers.size(); ++n) {
      const auto start = std::chrono::steady_clock::now();
      spellOne(numbers[n]);
      const auto stop = std::chrono::steady_clock::now();
      fastest[n] = std::min(fastest[n], std::chrono::duration<double, std::micro>(stop - start).count());
    }
  }
  std::nth_element(fastest.begin(), fastest.begin() + fastest.size() / 2, fastest.end());
  state.counters["median_us"] = fastest[fastest.size() / 2];
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * numbers.size()));
}

void BM_Best20Spellings(benchmark::State& state) {
  vx::PhraseSpeller speller(Index());
  std::vector<vx::Spelling> out;
  TimeEachNumber(state, [&](const std::string& number) {
    speller.Spell(number, kLimit, vx::PhraseSpeller::kNoWordLimit, out);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_Best20Spellings)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Best20SpellingsModel(benchmark::State& state) {
  vx::PhraseSpeller speller(EnglishIndex());
  std::vector<vx::Spelling> out;
  double reranked = 0;
  double spelled = 0;
  TimeEachNumber(state, [&](const std::string& number) {
    speller.Spell(number, kLimit, vx::PhraseSpeller::kNoWordLimit, out);
    benchmark::DoNotOptimize(out.data());
    reranked += static_cast<double>(speller.Reranked());
    ++spelled;
  });
  // How many spellings a number's 20 best took to score truly, on average.
  state.counters["reranked"] = reranked / spelled;
}
BENCHMARK(BM_Best20SpellingsModel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Best20SpellingsReference(benchmark::State& state) {
  TimeEachNumber(state, [&](const std::string& number) {
    std::vector<vx::Spelling> out = Reference().Spell(number, kLimit);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_Best20SpellingsReference)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Times rank(jobs) on a block of count numbers, with range(0) threads.
template <typename Rank>
void TimeRanking(benchmark::State& state, uint64_t count, Rank rank) {
  const size_t jobs = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    std::vector<vx::RankedNumber> best = rank(jobs);
    benchmark::DoNotOptimize(best.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

// The best numbers of a block of 10^6 10-digit numbers; range(0) threads.
// range(1): 0 any spelling; 1 only spellings with HELP as a group (4357:
// every number of the block may have it, at its start); 2 only spellings
// with HOME or GOOD (4663: few numbers of the block can have them).
void BM_RankBlock(benchmark::State& state) {
  vx::NumberRange range;
  vx::Fault fault;
  vx::NumberRange::Parse("4357000000-4357999999", range, fault, 1000000000);
  const std::vector<std::string> required[3] = {{}, {"HELP"}, {"HOME", "GOOD"}};
  const std::vector<std::string>& words = required[state.range(1)];
  TimeRanking(state, range.Count(),
              [&](size_t jobs) { return vx::RankRange(Index(), range, 100, jobs, nullptr, words); });
}
BENCHMARK(BM_RankBlock)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 2})
    ->ArgNames({"jobs", "contains"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The block of BM_RankBlock spelled with the model; range(0) threads.
void BM_RankBlockModel(benchmark::State& state) {
  vx::NumberRange range;
  vx::Fault fault;
  vx::NumberRange::Parse("4357000000-4357999999", range, fault, 1000000000);
  TimeRanking(state, range.Count(),
              [&](size_t jobs) { return vx::RankRange(EnglishIndex(), range, 100, jobs); });
}
BENCHMARK(BM_RankBlockModel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The block of BM_RankBlockModel on one thread, scored by range(0): 0
// words, 1 digits, 2 the better of both.
void BM_RankBlockScore(benchmark::State& state) {
  vx::NumberRange range;
  vx::Fault fault;
  vx::NumberRange::Parse("4357000000-4357999999", range, fault, 1000000000);
  const auto scoring = static_cast<vx::RankScore>(state.range(0));
  TimeRanking(state, range.Count(), [&](size_t jobs) {
    return vx::RankRange(EnglishIndex(), range, 100, jobs, nullptr, {}, nullptr, scoring);
  });
}
BENCHMARK(BM_RankBlockScore)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int scoring = 0; scoring < 3; ++scoring) b->Args({1, scoring});
    })
    ->ArgNames({"jobs", "score"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The digit score alone, of the 10^6 numbers 1-800-5xx-xxxx, one after
// the other on one thread.
void BM_DigitScore(benchmark::State& state) {
  for (auto _ : state) {
    std::string digits = "18005550000";
    long sum = 0;
    for (int i = 0; i < 1000000; ++i) {
      sum += vx::DigitScore(digits);
      for (size_t k = digits.size(); k-- > 5 && ++digits[k] > '9';) digits[k] = '0';
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000000);
}
BENCHMARK(BM_DigitScore)->Unit(benchmark::kMillisecond);

// Unpacking and reading the built-in word-pair model: what a program's first
// spelling waits for, once.
void BM_LoadWordPairModel(benchmark::State& state) {
  for (auto _ : state) {
    vx::WordPairModel model = vx::WordPairModel::Unpack(vx::PackedWordPairModel());
    benchmark::DoNotOptimize(model.PairCount());
  }
  state.counters["packed_bytes"] = static_cast<double>(vx::PackedWordPairModel().size());
}
BENCHMARK(BM_LoadWordPairModel)->Unit(benchmark::kMillisecond);

// The same 10^6 numbers as the pattern 4357******: a pattern's numbers come
// as fast as a range's.
void BM_RankPattern(benchmark::State& state) {
  vx::NumberPattern pattern;
  vx::WrittenNumberError error;
  vx::NumberPattern::Parse("4357******", pattern, error, 1000000000);
  TimeRanking(state, pattern.Count(),
              [&](size_t jobs) { return vx::RankPattern(Index(), pattern, 100, jobs); });
}
BENCHMARK(BM_RankPattern)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  vx::PhraseSpeller speller(Index());
  size_t same = 0;
  for (int set = 0; set < 3; ++set) {
    for (const std::string& number : Numbers(set)) {
      if (speller.Spell(number, kLimit) != Reference().Spell(number, kLimit)) {
        std::fprintf(stderr, "phrases_bench: %s spells differently from the reference\n", number.c_str());
        return 1;
      }
      ++same;
    }
  }
  std::printf("%zu numbers: identical 20 best spellings\n", same);
  // With the model, the first 200 of the two sets of 10 digits.
  vx::PhraseSpeller english(EnglishIndex());
  same = 0;
  for (int set = 0; set < 2; ++set) {
    for (size_t n = 0; n < 200; ++n) {
      const std::string& number = Numbers(set)[n];
      if (english.Spell(number, kLimit) != EnglishReference().Spell(number, kLimit)) {
        std::fprintf(stderr, "phrases_bench: %s spells differently from the reference with the model\n",
                     number.c_str());
        return 1;
      }
      ++same;
    }
  }
  std::printf("%zu numbers: identical 20 best spellings with the word-pair model\n", same);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
