// SPDX-License-Identifier: MIT
// background_task_test.cpp - work off the windows' thread: its result,
// progress and exception handed back on the windows' thread, Cancel, and a
// task that goes (Stop, the destructor) while its work runs.
#include "gui/platform/background_task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vx {
namespace {

// Whether the caller runs on the windows' thread.
bool OnWindowsThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

TEST(BackgroundTask, TheResultAndTheProgressComeOnTheWindowsThreadTheWorkRunsOffIt) {
  BackgroundTask<std::string> task;
  std::atomic<bool> workOffThread{false};
  std::atomic<bool> mayEnd{false};
  std::vector<double> shares;
  bool reportsOnThread = true;
  std::string result;
  bool done = false;
  task.Start(
      [&](TaskControl& control) {
        workOffThread = !OnWindowsThread();
        for (int i = 1; i <= 100; ++i) control.Progress(i / 100.0);
        while (!mayEnd) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        control.Progress(1.0);
        return std::string("ranked");
      },
      [&](std::string value) {
        reportsOnThread = reportsOnThread && OnWindowsThread();
        result = std::move(value);
        done = true;
      },
      [](std::exception_ptr) { FAIL() << "no failure expected"; },
      [&](double share) {
        reportsOnThread = reportsOnThread && OnWindowsThread();
        shares.push_back(share);
      });
  ASSERT_TRUE(task.Running());
  // Nothing is delivered but through the windows' event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shares.empty() && shares.back() == 1.0; }, 10000));
  EXPECT_FALSE(done);
  EXPECT_TRUE(task.Running());
  // Reports not yet read are not queued up: the windows hear the latest.
  EXPECT_LT(shares.size(), 100u);
  mayEnd = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_TRUE(workOffThread);
  EXPECT_TRUE(reportsOnThread);
  EXPECT_EQ(result, "ranked");
  EXPECT_FALSE(task.Running());
  EXPECT_FALSE(task.Cancelled());
}

TEST(BackgroundTask, CancelIsReadByTheWorkWhoseEndStillComes) {
  BackgroundTask<int> task;
  int result = -1;
  bool done = false;
  task.Start(
      [](TaskControl& control) {
        int turns = 0;
        while (!control.CancelFlag()->load()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          ++turns;
        }
        return control.Cancelled() ? turns : -2;
      },
      [&](int value) {
        result = value;
        done = true;
      },
      [](std::exception_ptr) {});
  QTest::qWait(20);
  task.Cancel();
  EXPECT_TRUE(task.Cancelled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_GE(result, 0);
  EXPECT_TRUE(task.Cancelled());
  EXPECT_FALSE(task.Running());
}

TEST(BackgroundTask, AnExceptionOfTheWorkComesToFailedOnTheWindowsThread) {
  BackgroundTask<std::unique_ptr<int>> task;
  std::string message;
  bool onThread = false;
  bool done = false;
  task.Start([](TaskControl&) -> std::unique_ptr<int> { throw std::runtime_error("damaged file"); },
             [&](std::unique_ptr<int>) { done = true; },
             [&](std::exception_ptr failure) {
               onThread = OnWindowsThread();
               try {
                 std::rethrow_exception(failure);
               } catch (const std::runtime_error& e) {
                 message = e.what();
               }
             });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !message.empty(); }, 10000));
  EXPECT_EQ(message, "damaged file");
  EXPECT_TRUE(onThread);
  EXPECT_FALSE(done);
  EXPECT_FALSE(task.Running());

  // Wait delivers the end at once, and nothing comes again through the loop.
  int delivered = 0;
  task.Start([](TaskControl&) { return std::make_unique<int>(7); },
             [&](std::unique_ptr<int> value) { delivered += *value; }, [](std::exception_ptr) {});
  task.Wait();
  EXPECT_EQ(delivered, 7);
  QTest::qWait(50);
  EXPECT_EQ(delivered, 7);
}

TEST(BackgroundTask, StopAndTheDestructorWaitForTheWorkAndDeliverNothing) {
  std::atomic<int> ended{0};
  bool told = false;
  const auto work = [&ended](TaskControl& control) {
    while (!control.Cancelled()) {
      control.Progress(0.5);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ++ended;
    return 0;
  };
  const auto done = [&told](int) { told = true; };
  const auto failed = [&told](std::exception_ptr) { told = true; };
  const auto progress = [&told](double) { told = true; };
  {
    BackgroundTask<int> task;
    task.Start(work, done, failed, progress);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    task.Stop();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(task.Cancelled());
    // A task may start again after Stop.
    task.Start(work, done, failed, progress);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }  // the window goes while its work runs
  EXPECT_EQ(ended, 2);
  QTest::qWait(50);
  EXPECT_FALSE(told);

  // A report's handler may stop its own task.
  BackgroundTask<int> task;
  int reports = 0;
  task.Start(work, done, failed, [&](double) {
    ++reports;
    task.Stop();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !task.Running(); }, 10000));
  QTest::qWait(50);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ended, 3);
  EXPECT_FALSE(told);
}

}  // namespace
}  // namespace vx
