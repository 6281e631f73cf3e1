// SPDX-License-Identifier: MIT
// gui_dictionary_bench.cpp - opening the dictionary window with every length
// ticked, up to the first screen of the grid painted, on the offscreen
// platform, beside the plain rebuild of the list without a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <cstdio>

#include "dictionary/dictionary_filter.h"
#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_application.h"
#include "gui/results/results_window.h"
#include "platform/string_list.h"
#include "support/gui_bench_main.h"
#include "tests/support/reference_dictionary_filter.h"

namespace vx {
namespace {

void TickEveryLength() {
  const testing::DictionaryControls ui(DictionaryWindow());
  for (int n = 2; n <= 10; ++n) ui.CheckBoxes[static_cast<size_t>(n)]->setChecked(true);
}

void OpenDictionaryWindow(benchmark::State& state) {
  TickEveryLength();
  QPushButton& dictionaryButton = *testing::MainControls(MainWindow()).Button3;
  for (auto _ : state) {
    dictionaryButton.click();
    QApplication::processEvents();  // lays out and paints the first screen
    state.PauseTiming();
    DictionaryWindow().hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = DictionaryWindow().GridModel().rowCount();
  state.counters["digit_cells_computed"] = DictionaryWindow().GridModel().ComputedDigitCells();
}

void FilterWithoutWindow(benchmark::State& state) {
  WordLengths every{};
  for (int n = 2; n <= 10; ++n) every[static_cast<size_t>(n)] = true;
  TStringList filtered;
  for (auto _ : state) {
    testing::FilterEntries(benchDictionary->Entries(), every, filtered);
    benchmark::DoNotOptimize(filtered.Count());
  }
}

BENCHMARK(FilterWithoutWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDictionaryWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx

int main(int argc, char** argv) { return vx::RunWindowBenchmarks(argc, argv); }
