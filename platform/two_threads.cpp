// SPDX-License-Identifier: MIT
// two_threads.cpp - two pieces of work side by side.
#include "platform/two_threads.h"

#include <exception>
#include <future>
#include <system_error>

namespace vx {

void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second) {
  std::future<void> beside;
  try {
    beside = std::async(std::launch::async, second);
  } catch (const std::system_error&) {
    // No thread to be had: one after the other.
    first();
    second();
    return;
  }
  std::exception_ptr failure;
  try {
    first();
  } catch (...) {
    failure = std::current_exception();
  }
  // The second piece is always waited for: it may use what the caller owns.
  try {
    beside.get();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
}

void RunInHalves(size_t count, const std::function<void(size_t begin, size_t end)>& work) {
  const size_t half = count / 2;
  // Small work is not worth a thread: starting one, and waiting for it on a
  // busy machine, costs more than a list of some ten thousand items.
  constexpr size_t kWorthAThread = 100000;
  if (count < kWorthAThread) {
    work(0, count);
    return;
  }
  RunSideBySide([&] { work(0, half); }, [&] { work(half, count); });
}

}  // namespace vx
