// SPDX-License-Identifier: MIT
// gui_language_bench.cpp - Tools > Language on the real windows (offscreen):
// the time from choosing a dictionary to the windows showing it, with the
// dictionary window open, for the largest one (Polish, pl:1) beside the
// English one (pl:0), each chosen while the other is in use; with the
// Phrases window open too (phrases:1), the phrase index is made as well. Time passed
// (the load runs on a thread of its own). longest_stall_ms is the longest
// the window's thread was kept from its events meanwhile (a 1 ms timer's
// largest gap): what the user waits for with the window unresponsive.
//
// Run it from the build tree (bin/gui_language_bench), where the packed
// dictionaries lie beside the programs. It keeps its settings in a
// temporary folder, never the user's.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gui/app/language_menu.h"
#include "gui/phrases/phrases_window.h"
#include "support/gui_bench_main.h"

namespace vx {
namespace {

const char* const kCodes[] = {"en", "pl"};

// Chooses code from the menu and runs the event loop until the switch has
// ended; the longest gap between two ticks of a 1 ms timer meanwhile, in ms.
double Switch(const char* code) {
  TLanguageMenu& languages = benchWindows->Languages();
  if (languages.Current().code == code) return 0;
  languages.Entries();  // as the Tools menu's first opening makes them
  QAction* entry = MainWindow().findChild<QAction*>(QString("ActionLanguage_") + code);
  if (entry == nullptr) {
    std::fprintf(stderr, "no dictionary '%s' installed\n", code);
    std::exit(1);
  }
  bool finished = false;
  const QMetaObject::Connection done =
      QObject::connect(&languages, &TLanguageMenu::switchFinished, [&finished] { finished = true; });
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start();
  clock.start();
  entry->trigger();
  longest = std::max(longest, clock.nsecsElapsed());
  last = clock.nsecsElapsed();
  while (!finished) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  longest = std::max(longest, clock.nsecsElapsed() - last);
  QObject::disconnect(done);
  return static_cast<double>(longest) / 1e6;
}

void SwitchDictionary(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  double stall = 0;
  DictionaryWindow().show();
  // With the Phrases window open, its index is made on the worker too, and
  // the open window spells its number again.
  if (state.range(1) != 0) benchWindows->Phrases().ShowPhrases("4672");
  for (auto _ : state) {
    state.PauseTiming();
    Switch(kCodes[1 - which]);
    state.ResumeTiming();
    stall = std::max(stall, Switch(kCodes[which]));
  }
  state.counters["entries"] = benchDictionary->Entries().Count();
  state.counters["longest_stall_ms"] = stall;
}

BENCHMARK(SwitchDictionary)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"pl", "phrases"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
}  // namespace vx

int main(int argc, char** argv) {
  const QTemporaryDir settings;
  if (!settings.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  return vx::RunWindowBenchmarks(argc, argv);
}
