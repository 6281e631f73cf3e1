// SPDX-License-Identifier: MIT
// gui_find_bench.cpp - the Find a Number window ranking 10^7 numbers, from
// the Find click to its table filled, beside the core's ranking of the same
// range on two threads (as "rank --jobs 2" ranks it), so that the ratio of
// the two is the window's share; with how often its progress moved, how long
// Cancel takes to stop it, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <thread>
#include <vector>

#include "gui/find/find_window.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/phrase_ranking.h"
#include "support/gui_bench_main.h"

namespace vx {
namespace {

constexpr const char* kFirst = "4350000000";
constexpr const char* kLast = "4359999999";

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

TFormFindNumber& FindWindow() {
  TFormFindNumber& find = benchWindows->FindNumber();
  find.show();
  testing::FindControl<QTabWidget>(find, "TabsNumbers")->setCurrentIndex(TFormFindNumber::kRange);
  testing::FindControl<QLineEdit>(find, "EditFirst")->setText(kFirst);
  testing::FindControl<QLineEdit>(find, "EditLast")->setText(kLast);
  testing::FindControl<QSpinBox>(find, "SpinTop")->setValue(100);
  return find;
}

void RankWithoutWindow(benchmark::State& state) {
  NumberRange range{kFirst, kLast};
  const PhraseIndex& index = benchDictionary->Phrases(EmbeddedWordFrequencies());
  for (auto _ : state) {
    std::vector<RankedNumber> best = RankRange(index, range, 100, 2);
    benchmark::DoNotOptimize(best.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * range.Count()));
  state.counters["peak_MB"] = PeakMegabytes();
}

void RankFromTheFindWindow(benchmark::State& state) {
  TFormFindNumber& find = FindWindow();
  auto* find_button = testing::FindControl<QPushButton>(find, "ButtonFind");
  auto* progress = testing::FindControl<QProgressBar>(find, "ProgressFind");
  double updatesPerSecond = 0;
  for (auto _ : state) {
    QSignalSpy finished(&find, &TFormFindNumber::rankingFinished);
    QSignalSpy moved(progress, &QProgressBar::valueChanged);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(find_button, Qt::LeftButton);
    if (!finished.wait(600000)) state.SkipWithError("the ranking did not finish");
    updatesPerSecond = static_cast<double>(moved.size()) * 1000.0 / static_cast<double>(clock.elapsed());
    if (find.Ranked().size() != 100) state.SkipWithError("the table is not full");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * NumberRange{kFirst, kLast}.Count()));
  state.counters["progress_updates_per_s"] = updatesPerSecond;
  state.counters["peak_MB"] = PeakMegabytes();
}

// From the Cancel click to the window ready again.
void CancelTheFindWindow(benchmark::State& state) {
  TFormFindNumber& find = FindWindow();
  auto* find_button = testing::FindControl<QPushButton>(find, "ButtonFind");
  auto* cancel = testing::FindControl<QPushButton>(find, "ButtonCancel");
  for (auto _ : state) {
    state.PauseTiming();
    QSignalSpy finished(&find, &TFormFindNumber::rankingFinished);
    QTest::mouseClick(find_button, Qt::LeftButton);
    QTest::qWait(300);
    state.ResumeTiming();
    QTest::mouseClick(cancel, Qt::LeftButton);
    if (!finished.wait(10000)) state.SkipWithError("Cancel did not stop the ranking");
  }
}

BENCHMARK(RankWithoutWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RankFromTheFindWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(CancelTheFindWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace vx

int main(int argc, char** argv) { return vx::RunWindowBenchmarks(argc, argv); }
