// SPDX-License-Identifier: MIT
// gui_bench_main.h - the main of a benchmark that drives the real windows:
// the application, the dictionary and the windows made as at start-up, on the
// offscreen platform unless another is asked for, the built-in dictionary
// loaded by the main window's first showing.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <cstdio>

#include "gui/app/main_window.h"
#include "gui/app/program_windows.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_application.h"
#include "gui/results/results_window.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"
#include "tests/support/window_controls.h"

namespace vx {

// The dictionary and the windows the benchmarks drive, while
// RunWindowBenchmarks runs them.
inline Lexicon* benchDictionary = nullptr;
inline TWindows* benchWindows = nullptr;
inline TForm1& MainWindow() { return benchWindows->Main(); }
inline TForm2& DictionaryWindow() { return benchWindows->Dictionary(); }
inline TForm3& ResultsWindow() { return benchWindows->Results(); }

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  TApplication app(argc, argv);
  TApplication::setApplicationName("Vorlandix");
  {
    Lexicon dictionary;
    TWindows windows(dictionary);
    benchDictionary = &dictionary;
    benchWindows = &windows;
    MainWindow().show();
    std::fprintf(stderr, "dictionary entries: %d\n", dictionary.Entries().Count());
    benchmark::RunSpecifiedBenchmarks();
    benchWindows = nullptr;
    benchDictionary = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace vx
