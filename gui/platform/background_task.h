// SPDX-License-Identifier: MIT
// background_task.h - work run off the windows' thread, its end handed back
// on it.
//
//   Start(work) ──> a thread of the tasks' pool (QtConcurrent::run):
//       work(control) reads control.Cancelled() and reports
//       control.Progress(share) ──> progress(share) on the windows' thread
//       (the latest share, never a queue of them)
//   work returns ──> done(result) on the windows' thread
//   work raises  ──> failed(exception) on the windows' thread
//
// Cancel only asks: the work ends when it next looks, and its end is
// delivered as any other. Stop asks, waits for the work and delivers
// nothing; so does the destructor, so a window that goes while its work runs
// (the program closing) leaves nothing running and nothing to be told. The
// handlers run on the thread that made the task, only from its event loop
// (or from Wait), never after Stop.
#pragma once

#include <QFutureWatcher>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vx {

// What the work sees of its task.
class TaskControl {
 public:
  // True once the task is cancelled: the work may stop early.
  bool Cancelled() const { return cancel_.load(); }
  // The flag itself, for loops of the core that take one (RankCancel).
  const std::atomic<bool>* CancelFlag() const { return &cancel_; }
  // The share of the work done, 0 to 1; from any thread of the work.
  void Progress(double share);

 private:
  friend class BackgroundTaskBase;
  std::atomic<bool> cancel_{false};
  std::atomic<double> share_{0.0};
  std::atomic<bool> told_{false};  // a report is on its way to the windows' thread
  std::function<void()> tell_;     // set before the work starts
};

class BackgroundTaskBase {
 public:
  BackgroundTaskBase();
  ~BackgroundTaskBase();
  BackgroundTaskBase(const BackgroundTaskBase&) = delete;
  BackgroundTaskBase& operator=(const BackgroundTaskBase&) = delete;

  // True from Start until the end is delivered (or Stop).
  bool Running() const { return run_ != nullptr; }
  // Whether the work under way, or the last one, was asked to stop.
  bool Cancelled() const { return cancelled_; }
  // Asks the work to stop; its end still comes.
  void Cancel();
  // Asks the work to stop and waits for it; nothing is delivered.
  void Stop();
  // Waits for the work and delivers its end now.
  void Wait();

 protected:
  struct Run {
    TaskControl control;
    std::exception_ptr failure;
    std::function<void()> deliver;  // on the windows' thread, the end
    std::function<void(double)> progress;
    // On the windows' thread: false once delivered or stopped; whether a
    // report is being handled.
    bool live = true;
    bool reporting = false;
  };
  // Runs work on the pool; run->deliver is called at its end.
  void StartRun(std::shared_ptr<Run> run, std::function<void(TaskControl&)> work);

 private:
  // Hands the end over; fromWatcher: in the watcher's own call.
  void Deliver(bool fromWatcher);
  void DropWatcher(bool inItsCall);
  std::shared_ptr<Run> run_;
  std::unique_ptr<QFutureWatcher<void>> watcher_;
  bool cancelled_ = false;
};

// A task whose work returns a T.
template <typename T>
class BackgroundTask : public BackgroundTaskBase {
 public:
  using Work = std::function<T(TaskControl&)>;
  using Progress = std::function<void(double share)>;
  using Done = std::function<void(T result)>;
  using Failed = std::function<void(std::exception_ptr failure)>;

  // Starts work; done or failed gets its end, progress (if any) its reports.
  // A task runs one work at a time: Start while Running() is a mistake.
  void Start(Work work, Done done, Failed failed, Progress progress = nullptr) {
    auto run = std::make_shared<TypedRun>();
    TypedRun* typed = run.get();
    run->progress = std::move(progress);
    run->deliver = [typed, done = std::move(done), failed = std::move(failed)] {
      if (typed->failure) {
        failed(typed->failure);
      } else {
        done(std::move(*typed->result));
      }
    };
    StartRun(run,
             [typed, work = std::move(work)](TaskControl& control) { typed->result.emplace(work(control)); });
  }

 private:
  struct TypedRun : Run {
    std::optional<T> result;
  };
};

}  // namespace vx
