// SPDX-License-Identifier: MIT
// large_pages.h - asking the system for large pages under a large buffer.
//
// A buffer of tens of megabytes, filled once, costs a page fault for every
// 4 KiB it covers, and on a virtual machine each fault is dear. Advised
// before it is first written, the whole 2 MiB pages inside it come as large
// pages, a fault for each 2 MiB. Only advice: where the system has no large
// pages, or the buffer is small, nothing changes.
#pragma once

#include <cstddef>
#include <vector>

namespace vx {

// Advises the whole large pages that lie inside [data, data + bytes).
void AdviseLargePages(void* data, size_t bytes);

// Reserves room for count items and advises it, before anything is written there.
template <typename T>
void ReserveLarge(std::vector<T>& items, size_t count) {
  items.reserve(count);
  AdviseLargePages(items.data(), items.capacity() * sizeof(T));
}

}  // namespace vx
