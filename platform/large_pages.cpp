// SPDX-License-Identifier: MIT
// large_pages.cpp - large pages under large buffers, where the system has them.
#include "platform/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace vx {

void AdviseLargePages(void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<uintptr_t>(data);
  const uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
  if (data == nullptr || last <= first) return;
  // A refusal only means small pages, as without the advice.
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace vx
