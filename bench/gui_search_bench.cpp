// SPDX-License-Identifier: MIT
// gui_search_bench.cpp - the Search click in the real windows on the
// offscreen platform, from the click to the results window shown and painted
// with every line of 9999999999, beside the same search without windows, so
// that the ratio of the two is the windows' share.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <vector>

#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_application.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "keypad/number_search.h"
#include "platform/string_list.h"
#include "support/gui_bench_main.h"

namespace vx {
namespace {

constexpr const char* kNumber = "9999999999";
// One of the numbers with the most generated lines (22,112 without a dictionary).
constexpr const char* kBusyNumber = "2626262626";

void SearchFromTheWindow(benchmark::State& state, const char* number) {
  const testing::MainControls ui(MainWindow());
  ui.Edit4->setText(number);
  for (auto _ : state) {
    QTest::mouseClick(ui.Button4, Qt::LeftButton);
    // Lay out and paint what the click showed, as the event loop would next.
    QApplication::processEvents();
    if (!ResultsWindow().isVisible()) state.SkipWithError("the results window did not open");
  }
  state.counters["lines"] = ResultsWindow().Lines().Count();
}

void SearchWithoutWindows(benchmark::State& state, const char* number) {
  const DictionaryIndex index(benchDictionary->Entries());
  std::vector<AnsiString> lines;
  for (auto _ : state) {
    lines.clear();
    SearchNumber(index, number, [&lines](const AnsiString& line) { lines.push_back(line); });
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

// The next click after a search: a line chosen in the full list.
void ChooseAResultLine(benchmark::State& state) {
  const testing::MainControls ui(MainWindow());
  ui.Edit4->setText(kNumber);
  QTest::mouseClick(ui.Button4, Qt::LeftButton);
  QApplication::processEvents();
  QListView& list = *testing::ResultsControls(ResultsWindow()).lbHladam;
  const QModelIndex last = ResultsWindow().Lines().index(ResultsWindow().Lines().Count() - 1);
  list.scrollTo(last);
  QApplication::processEvents();
  const QPoint lastLine = list.visualRect(last).center();
  const QPoint firstVisible = list.visualRect(list.indexAt(QPoint(1, 1))).center();
  bool toggle = false;
  for (auto _ : state) {
    // Alternate two lines so that each click is a change of selection.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, (toggle = !toggle) ? lastLine : firstVisible);
    QApplication::processEvents();
  }
}

BENCHMARK_CAPTURE(SearchWithoutWindows, nines, kNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFromTheWindow, nines, kNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithoutWindows, busiest, kBusyNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFromTheWindow, busiest, kBusyNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseAResultLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vx

int main(int argc, char** argv) { return vx::RunWindowBenchmarks(argc, argv); }
