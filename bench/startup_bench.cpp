// SPDX-License-Identifier: MIT
// startup_bench.cpp - start-up of the real program beside two references:
// the same windows built with Qt alone (plain_qt_windows: the main window's
// controls, fonts, texts and menu bar, the other windows made but hidden,
// and nothing else), which is what a window that shows this much costs, and
// a bare Qt window of the same size. Each iteration starts all three, one
// after the other, in an order that turns round from one iteration to the
// next, and times each from the start of the process to the map of its
// first window, seen from this process as an X client watching the root
// window; beside the time passed it reports the CPU time each used until
// then. A second benchmark starts the real program twice in turns, once with
// English and once with a large language remembered (Polish, over a million
// entries, from the build's dictionaries), each with settings of its own in
// a temporary folder, never the user's. Run it under a display, with and
// without a session bus of its own:
//   xvfb-run -a dbus-run-session build/bin/startup_bench
//   xvfb-run -a build/bin/startup_bench
// Without a session bus, the accessibility bridge that the first label
// wakes makes D-Bus start one; the plain windows pay for it too, the bare
// window never does.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The programs live beside this one.
fs::path Beside(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    Drain();
  }
  ~Display() { xcb_disconnect(connection_); }
  bool Ok() const { return !xcb_connection_has_error(connection_); }

  // Everything the server has sent so far is read and dropped.
  void Drain() {
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) free(e);
  }

  // Waits for a top-level window to be mapped; false after the timeout.
  bool WaitForMap(Clock::time_point deadline) {
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
        free(e);
        if (mapped) return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || xcb_connection_has_error(connection_)) return false;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left));
    }
  }

 private:
  xcb_connection_t* connection_;
};

// One connection for both benchmarks: under dbus-run-session a second one,
// made after the first benchmark's starts, now and then failed.
Display& TheDisplay() {
  static Display display;
  return display;
}

// CPU time that all threads of a process have used so far, in milliseconds.
double CpuMilliseconds(pid_t pid) {
  double ns = 0;
  const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
  std::error_code error;
  for (const auto& task : fs::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) ns += onCpu;
  }
  return ns / 1e6;
}

// A settings folder of its own (XDG_CONFIG_HOME) remembering language, for
// as long as it lives.
class Settings {
 public:
  explicit Settings(const std::string& language) {
    char pattern[] = "/tmp/vorlandix-startup-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    fs::create_directories(folder_ / "Vorlandix");
    std::ofstream(folder_ / "Vorlandix" / "Vorlandix.conf") << "[General]\nlanguage=" << language << "\n";
  }
  ~Settings() {
    std::error_code error;
    if (!folder_.empty()) fs::remove_all(folder_, error);
  }
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  bool Ok() const { return !folder_.empty(); }
  std::string Environment() const { return "XDG_CONFIG_HOME=" + folder_.string(); }

 private:
  fs::path folder_;
};

struct StartTimes {
  double wallMs = -1;  // negative: no window within ten seconds
  double cpuMs = 0;
};

// From starting program to the map of its first window: the time passed,
// and the CPU time the program used, which a busy machine inflates less.
// settings, when given, is the program's XDG_CONFIG_HOME setting.
StartTimes TimeToFirstMap(Display& display, const fs::path& program, const std::string& settings = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string variable(*e);
    if (variable.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
    if (!settings.empty() && variable.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
    env.push_back(variable);
  }
  env.emplace_back("QT_QPA_PLATFORM=xcb");
  if (!settings.empty()) env.push_back(settings);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};

  display.Drain();
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return {};
  const bool mapped = display.WaitForMap(start + std::chrono::seconds(10));
  StartTimes times;
  times.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  times.cpuMs = CpuMilliseconds(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (!mapped) times.wallMs = -1;
  return times;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Manual time is the program's; the counters give the medians of each
// program and the ratios of ours to both references, taken from the same
// iterations. "ratio" is ours to the plain windows.
void StartToFirstMap(benchmark::State& state) {
  Display& display = TheDisplay();
  if (!display.Ok()) {
    state.SkipWithError("no X display: run under xvfb-run -a");
    return;
  }
  // English, whatever the user chose or the locale says.
  const Settings english("en");
  if (!english.Ok()) {
    state.SkipWithError("no settings folder");
    return;
  }
  enum { kOurs, kPlain, kBare, kPrograms };
  const fs::path programs[kPrograms] = {Beside("vorlandix"), Beside("plain_qt_windows"),
                                        Beside("bare_qt_window")};
  std::vector<double> wall[kPrograms], cpu[kPrograms];
  int turn = 0;
  for (auto _ : state) {
    StartTimes runs[kPrograms];
    for (int i = 0; i < kPrograms; ++i) {
      const int p = (turn + i) % kPrograms;
      runs[p] = TimeToFirstMap(display, programs[p], p == kOurs ? english.Environment() : std::string());
      if (runs[p].wallMs < 0) {
        state.SkipWithError("a window did not appear");
        return;
      }
    }
    ++turn;
    for (int p = 0; p < kPrograms; ++p) {
      wall[p].push_back(runs[p].wallMs);
      cpu[p].push_back(runs[p].cpuMs);
    }
    state.SetIterationTime(runs[kOurs].wallMs / 1000);
  }
  state.counters["vorlandix_ms"] = Median(wall[kOurs]);
  state.counters["plain_windows_ms"] = Median(wall[kPlain]);
  state.counters["bare_window_ms"] = Median(wall[kBare]);
  state.counters["ratio"] = Median(wall[kOurs]) / Median(wall[kPlain]);
  state.counters["bare_ratio"] = Median(wall[kOurs]) / Median(wall[kBare]);
  state.counters["vorlandix_cpu_ms"] = Median(cpu[kOurs]);
  state.counters["plain_windows_cpu_ms"] = Median(cpu[kPlain]);
  state.counters["bare_window_cpu_ms"] = Median(cpu[kBare]);
  state.counters["cpu_ratio"] = Median(cpu[kOurs]) / Median(cpu[kPlain]);
}
BENCHMARK(StartToFirstMap)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The real program with Polish remembered beside the same with English,
// starts taking turns; "ratio" is Polish's median to English's. Manual
// time is Polish's.
void StartWithALargeLanguage(benchmark::State& state) {
  Display& display = TheDisplay();
  if (!display.Ok()) {
    state.SkipWithError("no X display: run under xvfb-run -a");
    return;
  }
  const fs::path dictionaries = Beside("..") / "share" / "vorlandix" / "dictionaries" / "pl.dict";
  if (!fs::exists(dictionaries)) {
    state.SkipWithError("no Polish dictionary in the build tree (build vorlandix_language_dictionaries)");
    return;
  }
  enum { kEnglish, kPolish, kStarts };
  const Settings settings[kStarts] = {Settings("en"), Settings("pl")};
  if (!settings[kEnglish].Ok() || !settings[kPolish].Ok()) {
    state.SkipWithError("no settings folder");
    return;
  }
  const fs::path program = Beside("vorlandix");
  std::vector<double> wall[kStarts], cpu[kStarts];
  int turn = 0;
  for (auto _ : state) {
    StartTimes runs[kStarts];
    for (int i = 0; i < kStarts; ++i) {
      const int p = (turn + i) % kStarts;
      runs[p] = TimeToFirstMap(display, program, settings[p].Environment());
      if (runs[p].wallMs < 0) {
        state.SkipWithError("a window did not appear");
        return;
      }
    }
    ++turn;
    for (int p = 0; p < kStarts; ++p) {
      wall[p].push_back(runs[p].wallMs);
      cpu[p].push_back(runs[p].cpuMs);
    }
    state.SetIterationTime(runs[kPolish].wallMs / 1000);
  }
  state.counters["english_ms"] = Median(wall[kEnglish]);
  state.counters["polish_ms"] = Median(wall[kPolish]);
  state.counters["ratio"] = Median(wall[kPolish]) / Median(wall[kEnglish]);
  state.counters["english_cpu_ms"] = Median(cpu[kEnglish]);
  state.counters["polish_cpu_ms"] = Median(cpu[kPolish]);
}
BENCHMARK(StartWithALargeLanguage)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
