// SPDX-License-Identifier: MIT
// background_task.cpp - the tasks' pool and the hand-back to the windows'
// thread.
#include "gui/platform/background_task.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace vx {

namespace {

// The tasks' own threads, so that a task never waits behind another or
// behind Qt's own use of its global pool.
QThreadPool& TaskPool() {
  struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(16); }
  };
  static Pool pool;
  return pool;
}

}  // namespace

void TaskControl::Progress(double share) {
  share_.store(share);
  if (!told_.exchange(true)) tell_();
}

BackgroundTaskBase::BackgroundTaskBase() = default;

BackgroundTaskBase::~BackgroundTaskBase() {
  if (!run_) return;
  run_->live = false;
  run_->control.cancel_.store(true);
  watcher_->waitForFinished();
  // Not inside its own signal here: a task goes with its window.
  watcher_.reset();
}

void BackgroundTaskBase::StartRun(std::shared_ptr<Run> run, std::function<void(TaskControl&)> work) {
  run_ = run;
  cancelled_ = false;
  watcher_ = std::make_unique<QFutureWatcher<void>>();
  QFutureWatcher<void>* watcher = watcher_.get();
  // The reports go to the watcher, which lives until the work is over; one
  // that comes after the end (or after Stop) finds the run over and is
  // dropped.
  run->control.tell_ = [watcher, weak = std::weak_ptr<Run>(run)] {
    const std::shared_ptr<Run> told = weak.lock();
    if (!told) return;
    QMetaObject::invokeMethod(
        watcher,
        [told] {
          if (!told->live) return;
          told->control.told_.store(false);
          if (!told->progress) return;
          told->reporting = true;
          told->progress(told->control.share_.load());
          told->reporting = false;
        },
        Qt::QueuedConnection);
  };
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, run] {
    if (run->live) Deliver(true);
  });
  watcher->setFuture(QtConcurrent::run(&TaskPool(), [run, work = std::move(work)] {
    try {
      work(run->control);
    } catch (...) {
      run->failure = std::current_exception();
    }
  }));
}

void BackgroundTaskBase::Cancel() {
  if (!run_) return;
  cancelled_ = true;
  run_->control.cancel_.store(true);
}

void BackgroundTaskBase::Stop() {
  if (!run_) return;
  Cancel();
  const std::shared_ptr<Run> run = std::move(run_);
  run->live = false;
  watcher_->waitForFinished();
  DropWatcher(run->reporting);
}

void BackgroundTaskBase::Wait() {
  if (!run_) return;
  watcher_->waitForFinished();
  Deliver(false);
}

void BackgroundTaskBase::Deliver(bool fromWatcher) {
  const std::shared_ptr<Run> run = std::move(run_);
  run->live = false;
  DropWatcher(fromWatcher || run->reporting);
  // Last, as a handler may start the next work.
  run->deliver();
}

void BackgroundTaskBase::DropWatcher(bool inItsCall) {
  // Its queued calls are dropped with it; from inside one of them (its end,
  // or a report whose handler stops the task) it goes once that is over.
  if (inItsCall) {
    watcher_.release()->deleteLater();
  } else {
    watcher_.reset();
  }
}

}  // namespace vx
