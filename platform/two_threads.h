// SPDX-License-Identifier: MIT
// two_threads.h - running two pieces of work side by side.
//
// The machine the program targets has two cores; the large loads split their
// work in two and run the halves at once. When no thread can be had the
// work runs one piece after the other, with the same result.
#pragma once

#include <cstddef>
#include <functional>

namespace vx {

// Runs first and second at once, second on a thread of its own, and returns
// when both are done. An exception of either is raised here (first's when
// both raise).
void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second);

// Splits [0, count) in two halves and runs work(begin, end) on each, side
// by side; a small count runs as one piece, work(0, count).
void RunInHalves(size_t count, const std::function<void(size_t begin, size_t end)>& work);

}  // namespace vx
