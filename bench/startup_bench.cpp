// SPDX-License-Identifier: MIT
// startup_bench.cpp - start-up of the real program beside a bare Qt window
// of the same size: each iteration starts both, one after the other, and
// times each from the start of the process to the map of its first window,
// seen from this process as an X client watching the root window; beside the
// time passed it reports the CPU time each used until then. Run it under a
// display and a session bus of its own, as a desktop has them:
//   xvfb-run -a dbus-run-session build/bin/startup_bench
// Without a session bus, the accessibility bridge that the first label
// wakes makes D-Bus start one, which the bare window never pays for.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || xcb_connection_has_error(connection_)) return false;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left));
    }
  }

 private:
  xcb_connection_t* connection_;
};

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

struct StartTimes {
  double wallMs = -1;  // negative: no window within ten seconds
  double cpuMs = 0;
};

// From starting program to the map of its first window: the time passed,
// and the CPU time the program used, which a busy machine inflates less.
StartTimes TimeToFirstMap(Display& display, const fs::path& program) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
  }
  env.emplace_back("QT_QPA_PLATFORM=xcb");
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

// Manual time is the program's; the counters give the medians of both and
// their ratio, taken from the same iterations.
void StartToFirstMap(benchmark::State& state) {
  Display display;
  if (!display.Ok()) {
    state.SkipWithError("no X display: run under xvfb-run -a");
    return;
  }
  const fs::path program = Beside("vorlandix");
  const fs::path bare = Beside("bare_qt_window");
  std::vector<double> programTimes, bareTimes, programCpu, bareCpu;
  for (auto _ : state) {
    const StartTimes bareRun = TimeToFirstMap(display, bare);
    const StartTimes programRun = TimeToFirstMap(display, program);
    if (bareRun.wallMs < 0 || programRun.wallMs < 0) {
      state.SkipWithError("a window did not appear");
      return;
    }
    bareTimes.push_back(bareRun.wallMs);
    programTimes.push_back(programRun.wallMs);
    bareCpu.push_back(bareRun.cpuMs);
    programCpu.push_back(programRun.cpuMs);
    state.SetIterationTime(programRun.wallMs / 1000);
  }
  state.counters["vorlandix_ms"] = Median(programTimes);
  state.counters["bare_window_ms"] = Median(bareTimes);
  state.counters["ratio"] = Median(programTimes) / Median(bareTimes);
  state.counters["vorlandix_cpu_ms"] = Median(programCpu);
  state.counters["bare_window_cpu_ms"] = Median(bareCpu);
  state.counters["cpu_ratio"] = Median(programCpu) / Median(bareCpu);
}
BENCHMARK(StartToFirstMap)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
